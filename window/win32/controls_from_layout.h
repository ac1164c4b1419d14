#pragma once

#include "window/control_id.h"
#include "window/frm_calc_layout.h"

#include <optional>

namespace orvante::win32 {

// Child window ids. They stay clear of IDOK and IDCANCEL, which the dialog manager sends for
// Enter and Esc: no control of frmCalc is a default or cancel button.
inline constexpr int kFirstControlCommandId = 1000;
inline constexpr int kFileMenuCommandId = 900;

constexpr int CommandIdOf(ControlId control) {
    return kFirstControlCommandId + static_cast<int>(control);
}

constexpr std::optional<ControlId> ControlOfCommandId(int commandId) {
    const int index = commandId - kFirstControlCommandId;
    if (index < 0 || index >= static_cast<int>(kFrmCalcControls.size()))
        return std::nullopt;
    return static_cast<ControlId>(index);
}

} // namespace orvante::win32
