#pragma once

#include "window/win32/win32_api.h"

namespace orvante::win32 {

// Passes one message on: through IsDialogMessageW first, which gives frmCalc Tab order and its
// Alt access keys, then to its window. Enter presses the focused button; a letter without Alt
// is no access key.
void RouteMessage(HWND dialog, MSG& message);

// Runs until WM_QUIT; returns its exit code.
int RunMessageLoop(HWND dialog);

} // namespace orvante::win32
