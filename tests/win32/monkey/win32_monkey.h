#pragma once

// The monkey's run on the Win32 window: seeded random events, each checked by the shared
// invariant checker and by the window's own checks, a fresh window after each Exit or close.

#include "tests/monkey/run_record.h"
#include "tests/win32/monkey/watched_frm_calc.h"

#include <string>

namespace orvante::win32::test {

struct MonkeyOutcome {
    long sent = 0;
    int windows = 0;
    monkey::Tally tally;
    // The report of the first event that broke an invariant, or of the events never sent, seed
    // first; empty when every event was sent and none broke one.
    std::string failure;
};

// Stops at the first broken invariant, after settings.events events, or when its time budget is
// spent, which is a failure too.
// sabotage, if any, is applied to every window the run opens.
MonkeyOutcome RunWin32Monkey(const monkey::RunSettings& settings,
                             const WatchedFrmCalc::Sabotage& sabotage = {});

} // namespace orvante::win32::test
