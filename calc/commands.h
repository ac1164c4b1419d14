#pragma once

#include "calc/window_operations.h"

#include <string_view>

namespace orvante {

// The event handlers of the calculation. They keep no state: the boxes' texts are the whole
// state, reached only through the window operations. A Failure stops a handler at the failing
// step and is left for dispatch to report.

// Operations: read txtNum2, then txtNum1, then write the result into txtResult.
void cmdPlus_Click(WindowOperations& window, std::u16string_view decimalSeparator);
void cmdMinus_Click(WindowOperations& window, std::u16string_view decimalSeparator);
void cmdMult_Click(WindowOperations& window, std::u16string_view decimalSeparator);
void cmdDiv_Click(WindowOperations& window, std::u16string_view decimalSeparator);
void cmdExp_Click(WindowOperations& window, std::u16string_view decimalSeparator);
void cmdAVG_Click(WindowOperations& window, std::u16string_view decimalSeparator);

// Housekeeping.
void cmdClear_Click(WindowOperations& window);
void txtResult_Click(WindowOperations& window);
void txtNum2_Change(WindowOperations& window);

} // namespace orvante
