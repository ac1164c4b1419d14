#pragma once

// A window with no toolkit: it keeps the three box texts, logs every operation in order, and
// dispatches txtNum2's Change synchronously when its text is set to a different text, as the
// real toolkits do.

#include "window/calculator_window.h"

#include <map>
#include <string>
#include <vector>

namespace orvante::test {

class FakeWindow : public CalculatorWindow {
public:
    FakeWindow() = default;
    FakeWindow(std::u16string num1, std::u16string num2, std::u16string result = u"");

    // Logged, then left to CalculatorWindow.
    std::u16string text(Box box) const override;
    void setText(Box box, std::u16string_view text) override;
    void focusFirstNumber() override;
    std::u16string decimalSeparator() const override { return separator; }
    void endApplication() override { ended = true; }

    // What the user does: types a new text into a box, which is a change when it differs.
    void type(ControlId box, std::u16string_view text);
    // Types text one character at a time, appending to what the box holds.
    void typeKeys(ControlId box, std::u16string_view keys);

    std::vector<std::u16string> messages() const;

    // Every window operation, in order, e.g. "read txtNum2", "set txtResult 3.5",
    // "focus txtNum1", "message error", "change txtNum2".
    mutable std::vector<std::string> log;
    // What a screen reader was given to speak, in order; apart from the log, which holds what
    // the handlers asked of the window.
    std::vector<std::u16string> announcements;
    std::map<ControlId, std::u16string> boxes{
        {ControlId::txtNum1, u""}, {ControlId::txtNum2, u""}, {ControlId::txtResult, u""}};
    ControlId focus = ControlId::txtNum1;
    std::u16string separator = u".";
    bool ended = false;

protected:
    std::u16string boxText(Box box) const override;
    void replaceText(Box box, std::u16string_view text) override;
    void presentMessage(std::u16string_view title, std::u16string_view message) override;
    void announce(Box /*box*/, std::u16string_view text) override {
        announcements.emplace_back(text);
    }

private:
    std::vector<std::u16string> messages_;
    bool typing_ = false;
};

} // namespace orvante::test
