#pragma once

// The real frmCalc, shown and active, with everything its handlers do written to a log: the
// messages they show (through the presenter seam, so no modal box ever opens), every change of
// the three boxes, and the presses and clicks of the buttons that run handlers.

#include "tests/monkey/event_log.h"
#include "tests/qt/support/shown_window.h"

#include <memory>

namespace orvante::monkey {

class WatchedWindow {
public:
    WatchedWindow();

    QtCalculatorWindow& window() const { return shown_.window(); }
    QWidget& control(ControlId id) const { return shown_.widget(id); }
    QLineEdit& box(ControlId id) const { return shown_.box(id); }
    Boxes boxes() const;

    // What happened since the last call.
    EventLog takeLog();

    // Whether a button's click is still under way, as after an access key.
    bool buttonDown() const;

private:
    void watch();

    std::shared_ptr<EventLog> log_ = std::make_shared<EventLog>(); // before the presenter
    qt::test::ShownWindow shown_;
};

} // namespace orvante::monkey
