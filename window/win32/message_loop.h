#pragma once

#include "window/win32/win32_api.h"

namespace orvante::win32 {

// Passes one message on: through IsDialogMessageW first, which gives frmCalc Tab order and its
// access keys, then to its window.
void RouteMessage(HWND dialog, MSG& message);

// Runs until WM_QUIT; returns its exit code.
int RunMessageLoop(HWND dialog);

} // namespace orvante::win32
