#include "tests/support/fake_window.h"

#include <stdexcept>

namespace orvante::testing {

std::string Utf8(std::u16string_view text) {
    // The tests only log ASCII; anything else shows as "?".
    std::string out;
    for (const char16_t c : text)
        out += c < 0x80 ? static_cast<char>(c) : '?';
    return out;
}

FakeWindow::FakeWindow(std::u16string num1, std::u16string num2, std::u16string result) {
    boxes[ControlId::txtNum1] = std::move(num1);
    boxes[ControlId::txtNum2] = std::move(num2);
    boxes[ControlId::txtResult] = std::move(result);
}

std::u16string FakeWindow::text(ControlId box) const {
    log.push_back("read " + std::string(LayoutOf(box).name));
    return boxes.at(box);
}

void FakeWindow::setText(ControlId box, std::u16string_view text) {
    log.push_back("set " + std::string(LayoutOf(box).name) + " " + Utf8(text));
    std::u16string& held = boxes.at(box);
    if (held == text)
        return;
    held = text;
    if (box == ControlId::txtNum2) {
        log.push_back("change txtNum2");
        dispatch(ControlId::txtNum2, Event::Change);
    }
}

void FakeWindow::focusFirstNumber() {
    log.push_back("focus txtNum1");
    focus = ControlId::txtNum1;
}

void FakeWindow::showMessage(std::u16string_view message) {
    log.push_back("message " + Utf8(message));
    messages_.emplace_back(message);
}

void FakeWindow::type(ControlId box, std::u16string_view text) {
    if (box == ControlId::txtResult)
        throw std::logic_error("the result box takes no typed input");
    std::u16string& held = boxes.at(box);
    if (held == text)
        return;
    held = text;
    if (box == ControlId::txtNum2)
        dispatch(ControlId::txtNum2, Event::Change);
}

void FakeWindow::typeKeys(ControlId box, std::u16string_view keys) {
    for (const char16_t key : keys)
        type(box, boxes.at(box) + key);
}

std::vector<std::u16string> FakeWindow::messages() const {
    return messages_;
}

} // namespace orvante::testing
