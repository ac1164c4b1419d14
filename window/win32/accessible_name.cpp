#include "window/win32/accessible_name.h"

#include "window/win32/named_client_object.h"

#include <string>

namespace orvante::win32 {
namespace {

// Distinct from every other subclass of the same controls.
constexpr UINT_PTR kAccessibleNameSubclassId = 0x4D534141; // "MSAA"

struct NamedControl {
    std::u16string name;
    std::u16string description;
    // One object for every question, so clients can compare what they get; made when first
    // asked for and cut off from its clients with the control.
    Microsoft::WRL::ComPtr<IAccessible> clientObject;
};

LRESULT CALLBACK AnswerWithName(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR subclassId, DWORD_PTR data) noexcept {
    auto* const named = reinterpret_cast<NamedControl*>(data);
    switch (message) {
    case WM_GETOBJECT:
        // The object id is a 32-bit value however wide lParam is.
        if (static_cast<DWORD>(lParam) == static_cast<DWORD>(OBJID_CLIENT)) {
            if (!named->clientObject)
                named->clientObject = NamedClientObject(control, named->name, named->description);
            if (named->clientObject) {
                const LRESULT answer =
                    LresultFromObject(__uuidof(IAccessible), wParam, named->clientObject.Get());
                if (static_cast<HRESULT>(answer) >= 0)
                    return answer;
            }
        }
        break;
    case WM_NCDESTROY:
        if (named->clientObject) {
            // COM's stub holds the object for clients in other processes: cut them off, so the
            // object goes with the control.
            CoDisconnectObject(named->clientObject.Get(), 0);
        }
        RemoveWindowSubclass(control, AnswerWithName, subclassId);
        delete named;
        break;
    default:
        break;
    }
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace

void AttachAccessibleName(HWND control, std::u16string_view name, std::u16string_view description) {
    auto* const named = new NamedControl{std::u16string(name), std::u16string(description), {}};
    if (!SetWindowSubclass(control, AnswerWithName, kAccessibleNameSubclassId,
                           reinterpret_cast<DWORD_PTR>(named)))
        delete named;
}

} // namespace orvante::win32
