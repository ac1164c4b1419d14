#pragma once

// The real frmCalc, shown and active, with everything its handlers do written to a log: the
// messages they show (through the presenter seam, so no modal box ever opens), every change of
// the three boxes, and the presses and clicks of the buttons that run handlers.

#include "tests/monkey/event_log.h"
#include "window/qt/qt_calculator_window.h"

#include <memory>

class QLineEdit;

namespace orvante::monkey {

class WatchedWindow {
public:
    WatchedWindow();

    QtCalculatorWindow& window() const { return *window_; }
    QWidget& control(ControlId id) const;
    QLineEdit& box(ControlId id) const;
    Boxes boxes() const;

    // What happened since the last call.
    EventLog takeLog();

    // Whether a button's click is still under way, as after an access key.
    bool buttonDown() const;

private:
    void watch();

    std::shared_ptr<EventLog> log_ = std::make_shared<EventLog>();
    std::unique_ptr<QtCalculatorWindow> window_;
};

} // namespace orvante::monkey
