/*
 * Turns the layout's colours and fonts into what GDI draws with. ControlFonts makes its fonts
 * once, for one DPI: the dialog font, then one for each row that names its own. fontOf chooses
 * between the two, and the handles it returns still belong to the ControlFonts object, so they are
 * good only while it lives.
 */
#include "window/win32/colours_and_fonts.h"

#include "window/win32/native_text.h"
#include "window/win32/twips_geometry.h"

#include <algorithm>
#include <cmath>

namespace orvante::win32 {
namespace {

// A 9-point font at 144 DPI gets an lfHeight of -18 (9 * 144 / 72).
LOGFONTW LogicalFontOf(const ControlFont& font, UINT dpi) {
    LOGFONTW logical{};
    // Negative: the character height, which is what a point size measures.
    logical.lfHeight = -static_cast<LONG>(std::lround(font.points * dpi / 72.0));
    logical.lfWeight = font.weight;
    logical.lfCharSet = DEFAULT_CHARSET;
    logical.lfQuality = DEFAULT_QUALITY;
    const std::wstring face = WideText(font.face);
    std::copy_n(face.c_str(), std::min(face.size() + 1, std::size(logical.lfFaceName)),
                logical.lfFaceName);
    return logical;
}

} // namespace

HBRUSH ApplyControlColours(HDC dc, const ControlLayout& row, HBRUSH platformBrush) {
    if (row.foreground)
        SetTextColor(dc, ColorRefOf(*row.foreground));
    if (!row.background)
        return platformBrush;
    // Opaque text is drawn on this colour, so it has to match the brush that fills the rest of the
    // control.
    SetBkColor(dc, ColorRefOf(*row.background));
    return BrushOf(dc, *row.background);
}

LOGFONTW DialogFontAtDpi(UINT dpi) {
    using ParametersForDpiFunction = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);
    static const auto parametersForDpi =
        User32Function<ParametersForDpiFunction>("SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (parametersForDpi != nullptr &&
        parametersForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
        return metrics.lfMessageFont;
    // This call knows nothing of dpi: a height of -12 on a 96 DPI screen is scaled to -18 for a
    // window at 144.
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
        // Reported at the screen's DPI; scale to the window's.
        metrics.lfMessageFont.lfHeight = MulDiv(
            metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), static_cast<int>(ScreenDpi()));
        return metrics.lfMessageFont;
    }
    // The last resort comes at the stock font's own size, not scaled to dpi.
    LOGFONTW fallback{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof fallback, &fallback);
    return fallback;
}

ControlFonts::ControlFonts(UINT dpi) {
    const LOGFONTW dialog = DialogFontAtDpi(dpi);
    dialogFont_.reset(CreateFontIndirectW(&dialog));
    for (const ControlLayout& row : kFrmCalcControls) {
        if (row.font) {
            const LOGFONTW logical = LogicalFontOf(*row.font, dpi);
            rowFonts_[static_cast<std::size_t>(row.id)].reset(CreateFontIndirectW(&logical));
        }
    }
}

HFONT ControlFonts::fontOf(ControlId control) const {
    // The id is the index. An empty slot means that the row names no font or that its font could
    // not be created; the dialog font serves for both.
    const OwnedFont& own = rowFonts_[static_cast<std::size_t>(control)];
    return own ? own.get() : dialogFont_.get();
}

} // namespace orvante::win32
