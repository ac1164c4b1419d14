/*
 * Shows the window and records its messages, box changes and button steps in one log, in the order
 * they happen. The presenter and the connected slots each hold a shared pointer to that log. After
 * an event has finished, takeLog hands over its steps and leaves the log empty for the next.
 */
#include "tests/monkey/watched_window.h"

#include "tests/monkey/invariant_checker.h"
#include "window/frm_calc_layout.h"
#include "window/qt/native_text.h"

#include <QLineEdit>
#include <QPushButton>

#include <utility>

namespace orvante::monkey {

WatchedWindow::WatchedWindow()
    : shown_([log = log_](QWidget&, std::u16string_view /*title*/, std::u16string_view text) {
          // The control is txtNum2 for every message; Clicked and CheckActivation test the step
          // first, so it is not taken for a button.
          log->push_back({Step::MessageShown, ControlId::txtNum2, std::u16string(text)});
      }) {
    // Nothing the log watches happens while the window is shown and activated.
    watch();
}

void WatchedWindow::watch() {
    // Connected after the window's own slots, so these run after its handlers.
    for (const ControlLayout& layout : kFrmCalcControls) {
        const ControlId id = layout.id;
        if (auto* lineEdit = qobject_cast<QLineEdit*>(&control(id))) {
            QObject::connect(lineEdit, &QLineEdit::textChanged, &window(),
                             [log = log_, id](const QString& text) {
                                 log->push_back({Step::TextChanged, id, TextFromQString(text)});
                             });
        } else if (IsLoggedButton(id)) {
            auto* button = qobject_cast<QPushButton*>(&control(id));
            const auto pressed = [log = log_, id] { log->push_back({Step::Pressed, id, {}}); };
            const auto clicked = [log = log_, id] { log->push_back({Step::Clicked, id, {}}); };
            QObject::connect(button, &QPushButton::pressed, &window(), pressed);
            QObject::connect(button, &QPushButton::clicked, &window(), clicked);
        }
    }
}

Boxes WatchedWindow::boxes() const {
    return {TextFromQString(box(ControlId::txtNum1).text()),
            TextFromQString(box(ControlId::txtNum2).text()),
            TextFromQString(box(ControlId::txtResult).text())};
}

EventLog WatchedWindow::takeLog() {
    // Empties the log object in place. Pointing log_ at a new one would leave the presenter and
    // the slots writing to the old.
    return std::exchange(*log_, {});
}

bool WatchedWindow::buttonDown() const {
    for (const ControlLayout& layout : kFrmCalcControls)
        if (auto* button = qobject_cast<QPushButton*>(&control(layout.id));
            button && button->isDown())
            return true;
    return false;
}

} // namespace orvante::monkey
