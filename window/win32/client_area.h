#pragma once

// frmCalc's client area: the background in its colour and the two lines drawn on it.

#include "window/win32/win32_api.h"

namespace orvante::win32 {

void EraseClientArea(HWND window, HDC dc);

// Widths are pixels at 96 DPI, scaled to dpi.
void DrawLines(HDC dc, UINT dpi);

} // namespace orvante::win32
