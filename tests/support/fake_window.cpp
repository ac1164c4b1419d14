/*
 * Keeps a window's state in memory: box texts live in a map, and reads, sets, focus moves and
 * messages are logged as they are asked for. User typing goes past the log but still raises
 * txtNum2's Change, so typed and programmed changes reach the same handlers.
 */
#include "tests/support/fake_window.h"

#include "tests/support/printable_text.h"
#include "window/control_of_box.h"

#include <stdexcept>

namespace orvante::test {

FakeWindow::FakeWindow(std::u16string num1, std::u16string num2, std::u16string result) {
    boxes[ControlId::txtNum1] = std::move(num1);
    boxes[ControlId::txtNum2] = std::move(num2);
    boxes[ControlId::txtResult] = std::move(result);
}

std::u16string FakeWindow::text(Box box) const {
    log.push_back("read " + std::string(LayoutOf(ControlOf(box)).name));
    return CalculatorWindow::text(box);
}

void FakeWindow::setText(Box box, std::u16string_view text) {
    log.push_back("set " + std::string(LayoutOf(ControlOf(box)).name) + " " + PrintableText(text));
    CalculatorWindow::setText(box, text);
}

std::u16string FakeWindow::boxText(Box box) const {
    return boxes.at(ControlOf(box));
}

void FakeWindow::replaceText(Box box, std::u16string_view text) {
    boxes.at(ControlOf(box)) = text;
    if (box == Box::txtNum2) {
        // Typing is what the user does, not a window operation, so it goes unlogged.
        if (!typing_)
            log.push_back("change txtNum2");
        // The text is stored first, so a handler that reads the box during this synchronous call
        // finds the new value.
        dispatch(ControlId::txtNum2, Event::Change);
    }
}

void FakeWindow::focusFirstNumber() {
    log.push_back("focus txtNum1");
    focus = ControlId::txtNum1;
}

void FakeWindow::presentMessage(std::u16string_view /*title*/, std::u16string_view message) {
    log.push_back("message " + PrintableText(message));
    messages_.emplace_back(message);
}

void FakeWindow::type(ControlId box, std::u16string_view text) {
    if (box != ControlId::txtNum1 && box != ControlId::txtNum2)
        throw std::logic_error("only the two entry boxes take typed input");
    typing_ = true;
    // Named on the base class to skip the override's "set" entry; typing_ likewise holds back the
    // "change" entry.
    CalculatorWindow::setText(box == ControlId::txtNum1 ? Box::txtNum1 : Box::txtNum2, text);
    typing_ = false;
}

void FakeWindow::typeKeys(ControlId box, std::u16string_view keys) {
    // Typing "12" after "7" gives "71", then "712", with a Change for each key when the box is
    // txtNum2.
    for (const char16_t key : keys)
        type(box, boxes.at(box) + key);
}

std::vector<std::u16string> FakeWindow::messages() const {
    return messages_;
}

} // namespace orvante::test
