#include "window/win32/colours_and_fonts.h"

#include "window/win32/native_text.h"
#include "window/win32/twips_geometry.h"

#include <algorithm>
#include <cmath>

namespace orvante::win32 {
namespace {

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
    const OwnedFont& own = rowFonts_[static_cast<std::size_t>(control)];
    return own ? own.get() : dialogFont_.get();
}

} // namespace orvante::win32
