#pragma once

// Screen readers ask a control what it is through MSAA (WM_GETOBJECT for OBJID_CLIENT). Left
// alone, an edit answers with no name and a button with its caption, "+" or "*"; the layout
// table has a name that says what the control is for.

#include "window/win32/win32_api.h"

#include <string_view>

namespace orvante::win32 {

// Once per control. From now until the control is destroyed, its MSAA client object answers with
// this name and, when one is given, this description; role, state, location and the rest stay the
// control's own. A live control is also a polite live region to UI Automation (live_region.h).
// Answers go through COM, so the control's thread must have COM initialised (see
// com_apartment.h); where it has not, the control answers as if it had no name.
void AttachAccessibleName(HWND control, std::u16string_view name, std::u16string_view description,
                          bool live);

} // namespace orvante::win32
