#pragma once

// A control's MSAA client object with a name of our choosing: it answers get_accName, and
// get_accDescription where it has one, and hands every other question to the standard object
// that CreateStdAccessibleObject makes for the control, so role, state and location stay
// those of an edit, a button or a label.

#include "window/win32/win32_api.h"

#include <oleacc.h>
#include <string_view>
#include <wrl/client.h>

namespace orvante::win32 {

// Null when there is no standard object to wrap or no memory. An empty description leaves
// the standard object's.
Microsoft::WRL::ComPtr<IAccessible> NamedClientObject(HWND control, std::u16string_view name,
                                                      std::u16string_view description);

} // namespace orvante::win32
