#pragma once

// The layout's OLE colours as GDI colours and brushes, and the fonts of frmCalc's controls.

#include "window/frm_calc_layout.h"
#include "window/ole_color.h"
#include "window/win32/win32_api.h"

#include <array>
#include <memory>
#include <type_traits>

namespace orvante::win32 {

// System colours are looked up when drawn, so a change of colour scheme shows at once.
inline COLORREF ColorRefOf(OleColor ole) {
    if (IsSystemColor(ole))
        return GetSysColor(SystemColorIndex(ole));
    const Rgb rgb = RgbOf(ole);
    return RGB(rgb.red, rgb.green, rgb.blue);
}

// A brush for painting on dc that nobody has to delete.
inline HBRUSH BrushOf(HDC dc, OleColor ole) {
    if (IsSystemColor(ole))
        return GetSysColorBrush(SystemColorIndex(ole));
    SetDCBrushColor(dc, ColorRefOf(ole));
    return static_cast<HBRUSH>(GetStockObject(DC_BRUSH));
}

// For WM_CTLCOLOR*: sets the row's own colours on dc and returns the brush of its background,
// or the platform's brush when the row has none.
HBRUSH ApplyControlColours(HDC dc, const ControlLayout& row, HBRUSH platformBrush);

// The message font (the platform's dialog font) at the given DPI.
LOGFONTW DialogFontAtDpi(UINT dpi);

// The fonts of frmCalc's controls at one DPI: each row's own font, or the dialog font.
class ControlFonts {
public:
    explicit ControlFonts(UINT dpi);

    HFONT fontOf(ControlId control) const;

private:
    struct FontDeleter {
        void operator()(HFONT font) const { DeleteObject(font); }
    };
    using OwnedFont = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

    OwnedFont dialogFont_;
    std::array<OwnedFont, kFrmCalcControls.size()> rowFonts_;
};

} // namespace orvante::win32
