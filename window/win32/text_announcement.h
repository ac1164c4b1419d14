#pragma once

// Has a Windows screen reader speak a live control's new text once, politely, wherever the
// focus is. From Windows 10 version 1709 on, UI Automation's notification carries the text
// itself, and Narrator, NVDA and JAWS speak it as given. Before that there is only the live
// region's event, after which a reader reads the control: NVDA speaks its name ("Result"),
// not the text.
//
// Never both: Narrator would speak one result twice.

#include "window/win32/win32_api.h"

#include <oleauto.h>
#include <string_view>
#include <uiautomationcore.h>

namespace orvante::win32 {

// The two functions of uiautomationcore.dll the notification needs. MinGW-w64 has no import
// library for it, and before Windows 10 version 1709 it has no UiaRaiseNotificationEvent, so
// they are looked up at run time; null where missing.
struct UiaNotification {
    HRESULT(WINAPI* hostProviderFromHwnd)(HWND, IRawElementProviderSimple**) = nullptr;
    // The kind and processing are the SDK's enumerations, int-sized.
    HRESULT(WINAPI* raiseNotificationEvent)
    (IRawElementProviderSimple*, int kind, int processing, BSTR displayString,
     BSTR activityId) = nullptr;
};

// This system's, looked up once.
const UiaNotification& SystemUiaNotification();

// UI Automation's notification with text where uia has one and it is raised; otherwise the
// live region event (EVENT_OBJECT_LIVEREGIONCHANGED) of control, whose client object is a live
// region (live_region.h).
void AnnounceNewText(HWND control, std::u16string_view text, const UiaNotification& uia);

} // namespace orvante::win32
