#pragma once

// What every front end's monkey shares around its events: the seed and the count from the
// environment, the checks that need no toolkit, the tally of what a run exercised and the
// report that lets a failure be replayed.

#include "tests/monkey/event_choice.h"
#include "tests/monkey/event_log.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace orvante::monkey {

// What a run may take per event, on average, before it stops: a stuck or crawling run ends with
// a report instead of at ctest's timeout. An event takes about 3 ms on Qt's offscreen platform
// and 20 ms under wine64 on a quiet machine, 65 ms with other builds on both cores.
inline constexpr std::chrono::milliseconds kTimePerEvent{200};

struct RunSettings {
    std::uint64_t seed;
    long events;

    // ORVANTE_MONKEY_SEED (decimal) replays a run; ORVANTE_MONKEY_EVENTS sets its length. The
    // default seed is fixed so that every CI run sends the same events.
    static RunSettings FromEnvironment();

    std::chrono::milliseconds timeBudget() const { return kTimePerEvent * events; }

    // Empty when every event was sent. A run cut short fails: a fault the seed reaches after
    // the cut would otherwise pass unseen.
    std::string shortfall(long sent) const;
};

bool Clicked(const EventLog& log, ControlId button);

// Exit's handler ran or the window was closed, either of which ends the application.
bool EndsApplication(const EventLog& log, const SentEvent& sent);

// Exactly the handler the event owes ran, or none.
void CheckActivation(const EventLog& log, const SentEvent& sent,
                     std::vector<std::string>& violations);

// What a run exercised, so a pass that checked little shows it.
struct Tally {
    long clicks = 0;
    long changes = 0;
    long messages = 0;
    long errors = 0;

    void count(const EventLog& log);
    std::string summary() const;
};

// The last events sent, for the report of a failure.
class RecentEvents {
public:
    void add(std::string description);

    // The seed and the event's number first, so a finding can be replayed.
    std::string report(std::uint64_t seed, long event,
                       const std::vector<std::string>& violations) const;

private:
    std::deque<std::string> recent_;
};

} // namespace orvante::monkey
