#pragma once

// frmCalc's controls as native child windows, one per layout row, and the clicks that Win32
// edits and statics do not report by themselves.

#include "window/control_id.h"
#include "window/frm_calc_layout.h"
#include "window/win32/colours_and_fonts.h"
#include "window/win32/win32_api.h"

#include <array>
#include <functional>
#include <optional>

namespace orvante::win32 {

// Child window ids. They stay clear of IDOK and IDCANCEL, which the dialog manager sends for
// Enter and Esc: no control of frmCalc is a default or cancel button.
inline constexpr int kFirstControlCommandId = 1000;
// The menu bar's entries count up from here, in kFrmCalcMenuBar's order.
inline constexpr int kFirstMenuCommandId = 900;

constexpr int CommandIdOf(ControlId control) {
    return kFirstControlCommandId + static_cast<int>(control);
}

constexpr std::optional<ControlId> ControlOfCommandId(int commandId) {
    const int index = commandId - kFirstControlCommandId;
    if (index < 0 || index >= static_cast<int>(kFrmCalcControls.size()))
        return std::nullopt;
    return static_cast<ControlId>(index);
}

using ControlHandles = std::array<HWND, kFrmCalcControls.size()>;

// Creates every row's control in tab order, at no size yet; throws std::system_error when
// Windows refuses.
ControlHandles CreateControls(HWND parent);

// The tooltip window holding each row's tooltip, or null: the window works without them.
HWND CreateTooltips(HWND parent, const ControlHandles& controls);

// Moves each control to its rectangle at dpi and gives it its font.
void PlaceControls(const ControlHandles& controls, const ControlFonts& fonts, UINT dpi);

// The menu bar with its entries, which have no menus and no handlers.
HMENU CreateMenuBar();

// Calls onClick for a left press and release inside the control, after the control has had
// them (so an edit has taken the focus first).
void NotifyClicks(HWND control, std::function<void()> onClick);

} // namespace orvante::win32
