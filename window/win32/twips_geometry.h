#pragma once

#include "window/twips.h"
#include "window/win32/win32_api.h"

namespace orvante::win32 {

inline constexpr UINT kDefaultDpi = 96;

// The window's own DPI where Windows knows it (10 and later), else the screen's.
UINT DpiOfWindow(HWND window);
UINT ScreenDpi();

// The outer size for a client area, menu bar included, at the given DPI.
SIZE WindowSizeForClient(SIZE client, DWORD style, DWORD exStyle, UINT dpi);

int PixelsFromTwipsAt(int twips, UINT dpi);
POINT PointFromTwips(TwipsPoint point, UINT dpi);
RECT RectFromTwips(TwipsRect rect, UINT dpi);

// frmCalc's client area at dpi.
SIZE ClientSizeAt(UINT dpi);

// Moves a top-level window to the middle of its screen's work area.
void CentreOnScreen(HWND window);

} // namespace orvante::win32
