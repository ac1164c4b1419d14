// The monkey on the Win32 frmCalc: thousands of seeded random user events delivered as input
// messages through the application's RouteMessage, with every invariant checked after each one.
//
// The seed is fixed so every CI run sends the same events. To replay a failure, or to try
// other events, set ORVANTE_MONKEY_SEED (decimal) before running the test; ORVANTE_MONKEY_EVENTS
// sets how many events to send. Under Wine both pass from the Unix environment. The seed is
// printed at the start and with every failure.

#include "tests/win32/monkey/win32_monkey.h"

#include <gtest/gtest.h>

namespace orvante::win32::test {
namespace {

TEST(Win32Monkey, RandomEventsKeepEveryInvariant) {
    const monkey::RunSettings settings = monkey::RunSettings::FromEnvironment();
    Win32FrontEnd frontEnd(settings.seed);
    const MonkeyOutcome outcome = monkey::RunReported(frontEnd, settings, LocaleDecimalSeparator());
    EXPECT_TRUE(outcome.failure.empty()) << outcome.failure;
    EXPECT_EQ(outcome.sent, settings.events);
}

// A printed seed is only worth having if it brings back the same events.
TEST(Win32Monkey, TheSameSeedSendsTheSameEvents) {
    Win32FrontEnd first(monkey::kReplayedSeed);
    Win32FrontEnd second(monkey::kReplayedSeed);
    EXPECT_EQ(monkey::EventsSent(first, monkey::kReplayedEvents),
              monkey::EventsSent(second, monkey::kReplayedEvents));
}

} // namespace
} // namespace orvante::win32::test
