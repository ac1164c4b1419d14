#pragma once

#include "window/frm_calc_layout.h"
#include "window/win32/win32_api.h"

#include <array>
#include <memory>
#include <type_traits>

namespace orvante::win32 {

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
