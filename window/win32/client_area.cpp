/*
 * Paints directly from the layout's values with GDI. The background covers the whole client
 * rectangle, and each line gets its own pen, made for the given DPI and deleted after use.
 */
#include "window/win32/client_area.h"

#include "window/frm_calc_layout.h"
#include "window/win32/colours_and_fonts.h"
#include "window/win32/twips_geometry.h"

namespace orvante::win32 {

void EraseClientArea(HWND window, HDC dc) {
    RECT client{};
    GetClientRect(window, &client);
    FillRect(dc, &client, BrushOf(dc, kFrmCalc.background));
}

void DrawLines(HDC dc, UINT dpi) {
    for (const LineLayout& line : kFrmCalcLines) {
        // A geometric pen takes its colour from a brush description. Its width scales with the
        // DPI: 2 pixels at 96 DPI become 3 at 144.
        const LOGBRUSH stroke{BS_SOLID, ColorRefOf(line.colour), 0};
        // Flat ends, so that a line stops where the table says.
        const HPEN pen =
            ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT,
                         static_cast<DWORD>(MulDiv(line.widthPixels, static_cast<int>(dpi),
                                                   static_cast<int>(kDefaultDpi))),
                         &stroke, 0, nullptr);
        if (pen == nullptr)
            continue;
        const HGDIOBJ previous = SelectObject(dc, pen);
        const POINT from = PointFromTwips(line.from, dpi);
        const POINT to = PointFromTwips(line.to, dpi);
        MoveToEx(dc, from.x, from.y, nullptr);
        LineTo(dc, to.x, to.y);
        // A pen must be out of the DC before it can be deleted.
        SelectObject(dc, previous);
        DeleteObject(pen);
    }
}

} // namespace orvante::win32
