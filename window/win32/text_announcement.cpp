/*
 * AnnounceNewText first hands the text to RaiseNotification, and a false result from there leads
 * to the live region event instead. The functions to call arrive as a parameter;
 * SystemUiaNotification supplies the system's own, looked up on first use and kept for the life of
 * the process.
 */
#include "window/win32/text_announcement.h"

#include "window/win32/native_text.h"

#include <string>
#include <wrl/client.h>

namespace orvante::win32 {
namespace {

using Microsoft::WRL::ComPtr;

// NotificationKind_ActionCompleted and NotificationProcessing_MostRecent in the SDK: a result
// answers the press, and of several results waiting to be spoken only the newest matters.
constexpr int kActionCompleted = 2;
constexpr int kMostRecent = 3;
// Groups the results, so that MostRecent drops only older results.
constexpr wchar_t kActivityId[] = L"ORVANTE.Result";

UiaNotification LookUpUiaNotification() {
    // From System32 only; stays loaded for the life of the process.
    const HMODULE core =
        LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Both pointers stay null, which RaiseNotification answers with false.
    if (core == nullptr)
        return {};
    UiaNotification uia;
    uia.hostProviderFromHwnd =
        ExportedFunction<decltype(uia.hostProviderFromHwnd)>(core, "UiaHostProviderFromHwnd");
    uia.raiseNotificationEvent =
        ExportedFunction<decltype(uia.raiseNotificationEvent)>(core, "UiaRaiseNotificationEvent");
    return uia;
}

// Frees its string when it goes out of scope. Copying is off because two owners would free the
// same string. Without memory get() returns null, so it is tested before use.
class OwnedBstr {
public:
    explicit OwnedBstr(std::wstring_view text)
        : text_(SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))) {}
    ~OwnedBstr() { SysFreeString(text_); }
    OwnedBstr(const OwnedBstr&) = delete;
    OwnedBstr& operator=(const OwnedBstr&) = delete;

    BSTR get() const { return text_; }

private:
    BSTR text_;
};

bool RaiseNotification(HWND control, std::u16string_view text, const UiaNotification& uia) {
    if (uia.hostProviderFromHwnd == nullptr || uia.raiseNotificationEvent == nullptr)
        return false;
    ComPtr<IRawElementProviderSimple> provider;
    // Success alone is not enough: the provider is used below, so it must also be non-null.
    if (FAILED(uia.hostProviderFromHwnd(control, provider.GetAddressOf())) || !provider)
        return false;
    // The temporary from WideText ends with this statement; SysAllocStringLen has made its own
    // copy by then.
    const OwnedBstr displayString(WideText(text));
    const OwnedBstr activityId(kActivityId);
    if (displayString.get() == nullptr || activityId.get() == nullptr)
        return false;
    return SUCCEEDED(uia.raiseNotificationEvent(provider.Get(), kActionCompleted, kMostRecent,
                                                displayString.get(), activityId.get()));
}

} // namespace

const UiaNotification& SystemUiaNotification() {
    // A failed lookup is kept as well, and is not tried again.
    static const UiaNotification system = LookUpUiaNotification();
    return system;
}

void AnnounceNewText(HWND control, std::u16string_view text, const UiaNotification& uia) {
    // The order matters: a null control returns before either route is tried, and a raised
    // notification returns before the event.
    if (control == nullptr || RaiseNotification(control, text, uia))
        return;
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace orvante::win32
