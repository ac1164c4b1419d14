#pragma once

// The monkey's run (tests/monkey/monkey_run.h) on the Win32 window: its events sent as input
// messages, and its own checks of the window's and the message loop's life, modal loops and the
// focus.

#include "tests/monkey/monkey_run.h"
#include "tests/win32/monkey/watched_frm_calc.h"

namespace orvante::win32::test {

using monkey::MonkeyOutcome;

// sabotage, if any, is applied to every window the run opens.
MonkeyOutcome RunWin32Monkey(const monkey::RunSettings& settings,
                             const WatchedFrmCalc::Sabotage& sabotage = {});

} // namespace orvante::win32::test
