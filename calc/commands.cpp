#include "calc/commands.h"

#include "calc/arithmetic.h"
#include "calc/failure.h"
#include "calc/number_text.h"

#include <cmath>

namespace orvante {
namespace {

using Formula = double (*)(double a, double b);

// The one place where a result that is no finite number becomes a failure, so that a formula
// throws only for what is its own.
void RunOperation(WindowOperations& window, std::u16string_view decimalSeparator, Formula formula) {
    const double b = NumberFromText(window.text(Box::txtNum2));
    const double a = NumberFromText(window.text(Box::txtNum1));
    const double result = formula(a, b);
    if (!std::isfinite(result))
        throw Failure(FailureKind::Overflow);
    window.setText(Box::txtResult, TextFromNumber(result, decimalSeparator));
}

} // namespace

void cmdPlus_Click(WindowOperations& window, std::u16string_view decimalSeparator) {
    RunOperation(window, decimalSeparator, Sum);
}

void cmdMinus_Click(WindowOperations& window, std::u16string_view decimalSeparator) {
    RunOperation(window, decimalSeparator, Difference);
}

void cmdMult_Click(WindowOperations& window, std::u16string_view decimalSeparator) {
    RunOperation(window, decimalSeparator, Product);
}

void cmdDiv_Click(WindowOperations& window, std::u16string_view decimalSeparator) {
    RunOperation(window, decimalSeparator, Quotient);
}

void cmdExp_Click(WindowOperations& window, std::u16string_view decimalSeparator) {
    RunOperation(window, decimalSeparator, Power);
}

void cmdAVG_Click(WindowOperations& window, std::u16string_view decimalSeparator) {
    RunOperation(window, decimalSeparator, Average);
}

void cmdClear_Click(WindowOperations& window) {
    window.setText(Box::txtResult, u"");
    window.setText(Box::txtNum1, u"");
    // Runs txtNum2_Change when the box held text; with txtNum1 already empty it shows "error".
    window.setText(Box::txtNum2, u"");
    window.focusFirstNumber();
}

void txtResult_Click(WindowOperations& window) {
    window.focusFirstNumber();
}

void txtNum2_Change(WindowOperations& window) {
    const double b = NumberFromText(window.text(Box::txtNum2));
    const double a = NumberFromText(window.text(Box::txtNum1));
    if (b == 0.0 && a == 0.0)
        window.showMessage(u"error");
}

} // namespace orvante
