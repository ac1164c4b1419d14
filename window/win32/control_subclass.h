#pragma once

// A subclass of a control that owns its own state. comctl32 keeps one word of data with each
// subclass and frees nothing; here that word is the subclass object, destroyed with the control.

#include "window/win32/win32_api.h"

#include <memory>

namespace orvante::win32 {

class ControlSubclass {
public:
    ControlSubclass() = default;
    virtual ~ControlSubclass() = default;

    ControlSubclass(const ControlSubclass&) = delete;
    ControlSubclass& operator=(const ControlSubclass&) = delete;

    // Every message but WM_NCDESTROY, which destroys this object instead; DefSubclassProc passes
    // one on. A message can destroy the control, and this object with it, before it returns.
    virtual LRESULT onMessage(HWND control, UINT message, WPARAM wParam,
                              LPARAM lParam) noexcept = 0;
};

// Puts subclass between Windows and the control's own procedure until the control is destroyed;
// where Windows refuses, subclass is destroyed at once and the control goes on without it. Each
// use needs its own subclassId: Windows would give a second subclass by the same id the first
// one's place, and the first would never be freed.
void SubclassControl(HWND control, UINT_PTR subclassId, std::unique_ptr<ControlSubclass> subclass);

} // namespace orvante::win32
