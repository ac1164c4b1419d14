#pragma once

// UI Automation reads a Win32 control through its MSAA client object, and asks that object
// through IServiceProvider for an IAccessibleEx to learn what MSAA cannot say. A live region
// is one such thing: its LiveSetting tells Narrator to speak a LiveRegionChanged event from the
// control even where the focus is elsewhere.

#include "window/win32/win32_api.h"

#include <oleacc.h>
#include <uiautomationcore.h>
#include <wrl/client.h>

namespace orvante::win32 {

// LiveSetting's values, from the Windows SDK's UIAutomationCore.h; MinGW-w64 does not declare
// them.
enum class LiveSetting : long {
    Off = 0,
    Polite = 1,
};

// The IAccessibleEx of clientObject, the control's own client object: it answers LiveSetting
// Polite and leaves every other property to MSAA, which UI Automation then asks. Null without
// memory.
Microsoft::WRL::ComPtr<IAccessibleEx> PoliteLiveRegion(IAccessible* clientObject);

} // namespace orvante::win32
