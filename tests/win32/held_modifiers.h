#pragma once

#include "window/win32/win32_api.h"

#include <array>
#include <cstddef>

namespace orvante::win32::test {

enum Modifier : unsigned {
    kNone = 0,
    kShift = 1,
    kControl = 2,
    kAlt = 4,
};

// Shift, Ctrl and Alt held in this thread's keyboard state, where TranslateMessage, the dialog
// manager and the edits look for them, for as long as the object lives.
class HeldModifiers {
public:
    explicit HeldModifiers(unsigned modifiers) {
        GetKeyboardState(before_.data());
        std::array<BYTE, 256> held = before_;
        const auto hold = [&held](int key) { held[static_cast<std::size_t>(key)] = 0x80; };
        if ((modifiers & kShift) != 0) {
            hold(VK_SHIFT);
            hold(VK_LSHIFT);
        }
        if ((modifiers & kControl) != 0) {
            hold(VK_CONTROL);
            hold(VK_LCONTROL);
        }
        if ((modifiers & kAlt) != 0) {
            hold(VK_MENU);
            hold(VK_LMENU);
        }
        SetKeyboardState(held.data());
    }
    ~HeldModifiers() { SetKeyboardState(before_.data()); }
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;

private:
    std::array<BYTE, 256> before_{};
};

} // namespace orvante::win32::test
