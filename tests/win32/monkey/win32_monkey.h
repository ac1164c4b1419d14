#pragma once

// The monkey's run (tests/monkey/monkey_run.h) on the Win32 window: its events sent as input
// messages, and its own checks of the window's and the message loop's life, modal loops and the
// focus.

#include "tests/monkey/monkey_run.h"
#include "tests/win32/monkey/watched_frm_calc.h"
#include "tests/win32/monkey/win32_events.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvante::win32::test {

using monkey::MonkeyOutcome;

// The monkey's hooks into the Win32 window; sabotage, if any, is applied to every window it
// opens.
class Win32FrontEnd {
public:
    using Window = WatchedFrmCalc;

    explicit Win32FrontEnd(std::uint64_t seed, WatchedFrmCalc::Sabotage sabotage = {});

    std::unique_ptr<WatchedFrmCalc> open() const;
    monkey::SentEvent send(WatchedFrmCalc& shown, long number);
    void checkWindow(const WatchedFrmCalc& shown, const monkey::EventLog& log,
                     const monkey::SentEvent& sent, std::vector<std::string>& violations) const;

private:
    Win32Events events_;
    WatchedFrmCalc::Sabotage sabotage_;
    // Whether the last event was still running when the modal-loop watch fired.
    bool stuck_ = false;
};

// The test's own reading of the user's decimal separator, not the window's.
std::u16string LocaleDecimalSeparator();

// sabotage, if any, is applied to every window the run opens.
MonkeyOutcome RunWin32Monkey(const monkey::RunSettings& settings,
                             const WatchedFrmCalc::Sabotage& sabotage = {});

} // namespace orvante::win32::test
