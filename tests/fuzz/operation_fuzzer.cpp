// Fuzzer: an operation button pressed with any two box texts, through dispatch as a front end
// does it. Either txtResult gets the result the rules give for the numbers read (the power as
// MPFR rounds it), or exactly the expected failure is reported and all three boxes keep their
// texts.

#include "calc/failure.h"
#include "calc/number_text.h"
#include "tests/fuzz/fuzz_text.h"
#include "tests/fuzz/number_reading_oracle.h"
#include "tests/power/reference_power.h"
#include "tests/support/fake_window.h"
#include "tests/support/operation_buttons.h"
#include "tests/support/printable_text.h"
#include "window/frm_calc_layout.h"
#include "window/report_failure.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <variant>

namespace {

using orvante::ControlId;
using orvante::FailureKind;

using orvante::test::kOperationButtons;

using Outcome = std::variant<double, FailureKind>;

Outcome Finite(double result) {
    return std::isfinite(result) ? Outcome(result) : Outcome(FailureKind::Overflow);
}

// What each button must give, or how it must fail: zero over zero overflows, zero to a negative
// power is a division by zero, and the average of two numbers in range never fails, even where
// their sum would overflow.
Outcome Expected(ControlId button, double a, double b) {
    switch (button) {
    case ControlId::cmdPlus:
        return Finite(a + b);
    case ControlId::cmdMinus:
        return Finite(a - b);
    case ControlId::cmdMult:
        return Finite(a * b);
    case ControlId::cmdDiv:
        if (b == 0)
            return a == 0 ? FailureKind::Overflow : FailureKind::DivisionByZero;
        return Finite(a / b);
    case ControlId::cmdExp: {
        // MPFR's correctly rounded power, after the same failure rules in the same order.
        const orvante::test::PowerOutcome power = orvante::test::ReferencePower(a, b);
        return power.failure ? Outcome(*power.failure) : Outcome(power.value);
    }
    case ControlId::cmdAVG:
        return std::isfinite(a + b) ? (a + b) / 2 : a * 0.5 + b * 0.5;
    default:
        // A new operation button needs its own rule here, from what the button must do rather
        // than from its formula in calc/, or the fuzzer would only compare the code with itself.
        std::fprintf(stderr,
                     "the fuzzer has no rule for operation button %s: add its case to Expected "
                     "(tests/fuzz/operation_fuzzer.cpp)\n",
                     std::string(orvante::LayoutOf(button).name).c_str());
        std::abort();
    }
}

[[noreturn]] void Report(const std::u16string& num1, const std::u16string& num2, int button,
                         const char* what) {
    std::fprintf(stderr, "button %d with \"%s\" and \"%s\": %s\n", button,
                 orvante::test::PrintableText(num1).c_str(),
                 orvante::test::PrintableText(num2).c_str(), what);
    std::abort();
}

} // namespace

// The first byte picks the button, by its place in kOperationButtons; the rest is the two box
// texts, split at the first "|".
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace orvante;
    if (size == 0)
        return -1;
    const int buttonIndex = data[0] % static_cast<int>(kOperationButtons.size());
    const ControlId button = kOperationButtons[static_cast<std::size_t>(buttonIndex)].button;
    const std::u16string texts = fuzz::TextFromFuzzBytes(data + 1, size - 1);
    const std::size_t split = std::min(texts.find(u'|'), texts.size());
    const std::u16string num1 = texts.substr(0, split);
    const std::u16string num2 = split < texts.size() ? texts.substr(split + 1) : u"";
    if (num1.size() > fuzz::kOracleLongestText || num2.size() > fuzz::kOracleLongestText)
        return -1;

    test::FakeWindow window(num1, num2, u"earlier");
    if (!window.dispatch(button, Event::Click))
        Report(num1, num2, buttonIndex, "the button is not wired");
    if (window.boxes[ControlId::txtNum1] != num1 || window.boxes[ControlId::txtNum2] != num2)
        Report(num1, num2, buttonIndex, "an entry box changed");
    if (window.ended)
        Report(num1, num2, buttonIndex, "the application ended");

    // The second box is read first, so its overflow is the one reported.
    const std::optional<double> b = fuzz::NumberByTheRules(num2);
    const std::optional<double> a = fuzz::NumberByTheRules(num1);
    const Outcome expected = !b || !a ? Outcome(FailureKind::Overflow) : Expected(button, *a, *b);

    const std::vector<std::u16string> messages = window.messages();
    if (const auto* kind = std::get_if<FailureKind>(&expected)) {
        if (messages.size() != 1 || messages.front() != FailureMessage(*kind))
            Report(num1, num2, buttonIndex, "not the expected failure message");
        if (window.boxes[ControlId::txtResult] != u"earlier")
            Report(num1, num2, buttonIndex, "the result box changed on a failure");
    } else {
        if (!messages.empty())
            Report(num1, num2, buttonIndex, "a message on success");
        if (window.boxes[ControlId::txtResult] != TextFromNumber(std::get<double>(expected)))
            Report(num1, num2, buttonIndex, "not the result of the numbers read");
    }
    return 0;
}
