#pragma once

#include "tests/monkey/event_choice.h"
#include "window/win32/win32_api.h"

#include <cstdint>

namespace orvante::win32::test {

class WatchedFrmCalc;

// The chosen events sent to the Win32 window as the input messages a keyboard and a mouse
// produce, posted to the control they reach and delivered through the application's
// RouteMessage: key downs and ups (TranslateMessage makes the characters, with Shift, Ctrl and
// Alt held in the thread's keyboard state), button downs and ups on the control under the
// point, pastes from the clipboard by Ctrl+V or the box's own Paste, and WM_SYSCOMMAND
// SC_CLOSE from the title bar.
class Win32Events {
public:
    explicit Win32Events(std::uint64_t seed) : chooser_(seed) {}

    // Sends one event, delivers what it posted, and says what it was.
    monkey::SentEvent sendNext(WatchedFrmCalc& shown);

private:
    monkey::EventChooser chooser_;
};

} // namespace orvante::win32::test
