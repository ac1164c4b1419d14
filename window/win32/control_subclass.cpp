/*
 * Hands a heap-allocated subclass object to comctl32 as a plain pointer and takes it back for
 * deletion at WM_NCDESTROY, the last message a window gets.
 */
#include "window/win32/control_subclass.h"

namespace orvante::win32 {
namespace {

LRESULT CALLBACK ForwardToSubclass(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR subclassId, DWORD_PTR data) noexcept {
    auto* const subclass = reinterpret_cast<ControlSubclass*>(data);
    if (message != WM_NCDESTROY)
        return subclass->onMessage(control, message, wParam, lParam);
    RemoveWindowSubclass(control, ForwardToSubclass, subclassId);
    delete subclass;
    // Comes after the delete because it needs only the control and the message, nothing from the
    // object.
    return DefSubclassProc(control, message, wParam, lParam);
}

} // namespace

void SubclassControl(HWND control, UINT_PTR subclassId, std::unique_ptr<ControlSubclass> subclass) {
    if (SetWindowSubclass(control, ForwardToSubclass, subclassId,
                          reinterpret_cast<DWORD_PTR>(subclass.get())))
        subclass.release(); // deleted at WM_NCDESTROY
}

} // namespace orvante::win32
