#pragma once

#include "window/ole_color.h"
#include "window/win32/win32_api.h"

namespace orvante::win32 {

// System colours are looked up when drawn, so a change of colour scheme shows at once.
inline COLORREF ColorRefOf(OleColor color) {
    if (IsSystemColor(color))
        return GetSysColor(SystemColorIndex(color));
    const Rgb rgb = RgbOf(color);
    return RGB(rgb.red, rgb.green, rgb.blue);
}

// A brush for painting on dc that nobody has to delete.
inline HBRUSH BrushOf(HDC dc, OleColor color) {
    if (IsSystemColor(color))
        return GetSysColorBrush(SystemColorIndex(color));
    SetDCBrushColor(dc, ColorRefOf(color));
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

} // namespace orvante::win32
