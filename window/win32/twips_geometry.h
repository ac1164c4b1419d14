#pragma once

#include "window/win32/win32_api.h"

namespace orvante::win32 {

inline constexpr UINT kDefaultDpi = 96;

// The window's own DPI where Windows knows it (10 and later), else the screen's.
UINT DpiOfWindow(HWND window);

// The outer size for a client area, menu bar included, at the given DPI.
SIZE WindowSizeForClient(SIZE client, DWORD style, DWORD exStyle, UINT dpi);

// The message font (the platform's dialog font) at the given DPI.
LOGFONTW DialogFontAtDpi(UINT dpi);

} // namespace orvante::win32
