#pragma once

// The monkey's run, written once for every front end: each event sent, every invariant checked
// after it, the first broken one reported with the seed, and a fresh window after each Exit or
// close. A front end brings only what its toolkit must do: open a watched window, send one event
// and let it settle, and check what its window alone can show. An invariant added here holds for
// both windows.

#include "tests/monkey/invariant_checker.h"
#include "tests/monkey/run_record.h"
#include "tests/support/printable_text.h"

#include <chrono>
#include <concepts>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace orvante::monkey {

// The window hooks: Window is the watched window, which tells its boxes and the log of what
// happened since the last takeLog. send is given the event's number as the report counts it.
// clang-format 14 and 19 indent a requires-expression each its own way.
// clang-format off
template <typename FrontEnd>
concept MonkeyFrontEnd =
    requires(FrontEnd& frontEnd, typename FrontEnd::Window& window,
             const typename FrontEnd::Window& shown, long number, const EventLog& log,
             const SentEvent& sent, std::vector<std::string>& violations) {
        { frontEnd.open() } -> std::same_as<std::unique_ptr<typename FrontEnd::Window>>;
        { frontEnd.send(window, number) } -> std::same_as<SentEvent>;
        frontEnd.checkWindow(shown, log, sent, violations);
        { shown.boxes() } -> std::same_as<Boxes>;
        { window.takeLog() } -> std::same_as<EventLog>;
    };
// clang-format on

struct MonkeyOutcome {
    long sent = 0;
    int windows = 0;
    Tally tally;
    // The report of the first event that broke an invariant, or of the events never sent, seed
    // first; empty when every event was sent and none broke one.
    std::string failure;
};

// Stops at the first broken invariant, after settings.events events, or when its time budget is
// spent, which is a failure too. decimalSeparator is the test's own reading of the locale.
template <MonkeyFrontEnd FrontEnd>
MonkeyOutcome RunMonkey(FrontEnd& frontEnd, const RunSettings& settings,
                        std::u16string_view decimalSeparator) {
    const auto start = std::chrono::steady_clock::now();
    MonkeyOutcome outcome;
    auto shown = frontEnd.open();
    outcome.windows = 1;
    RecentEvents recent;
    for (; outcome.sent < settings.events &&
           std::chrono::steady_clock::now() - start < settings.timeBudget();
         ++outcome.sent) {
        const Boxes before = shown->boxes();
        std::vector<std::string> violations;
        SentEvent event;
        try {
            event = frontEnd.send(*shown, outcome.sent);
        } catch (const std::exception& escaped) {
            violations.push_back(std::string("an exception escaped: ") + escaped.what());
        }
        recent.add(event.description);

        const EventLog log = shown->takeLog();
        outcome.tally.count(log);
        for (std::string& violation : CheckEvent(before, log, shown->boxes(), decimalSeparator))
            violations.push_back(std::move(violation));
        CheckActivation(log, event, violations);
        frontEnd.checkWindow(std::as_const(*shown), log, event, violations);
        if (!violations.empty()) {
            outcome.failure = recent.report(settings.seed, outcome.sent, violations);
            ++outcome.sent;
            return outcome;
        }
        if (EndsApplication(log, event)) {
            // That application has ended; the next one starts with a fresh window.
            shown.reset();
            shown = frontEnd.open();
            ++outcome.windows;
        }
    }
    outcome.failure = settings.shortfall(outcome.sent);
    return outcome;
}

// The seed the replay tests send their events from, twice each.
inline constexpr std::uint64_t kReplayedSeed = 20261214;
inline constexpr long kReplayedEvents = 200;

// The descriptions of the first count events a front end sends, with a fresh window after each
// Exit or close as in RunMonkey, and no checks. Two front ends made from one seed must send the
// same, or a printed seed would not bring back the run it reports.
template <MonkeyFrontEnd FrontEnd>
std::vector<std::string> EventsSent(FrontEnd& frontEnd, long count) {
    std::vector<std::string> sent;
    auto shown = frontEnd.open();
    for (long number = 0; number < count; ++number) {
        const SentEvent event = frontEnd.send(*shown, number);
        sent.push_back(event.description);
        if (EndsApplication(shown->takeLog(), event)) {
            shown.reset();
            shown = frontEnd.open();
        }
    }
    return sent;
}

// RunMonkey as the test runs it, between two lines on stdout: the seed, the number of events and
// the decimal separator first, so that even a crash can be replayed, then how far the run got,
// how long it took and what it exercised. The failure's report goes to stderr as well.
template <MonkeyFrontEnd FrontEnd>
MonkeyOutcome RunReported(FrontEnd& frontEnd, const RunSettings& settings,
                          std::u16string_view decimalSeparator) {
    const auto seed = static_cast<unsigned long long>(settings.seed);
    std::printf("monkey: ORVANTE_MONKEY_SEED=%llu, %ld events, results written with '%s'\n", seed,
                settings.events, test::PrintableText(decimalSeparator).c_str());
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    const MonkeyOutcome outcome = RunMonkey(frontEnd, settings, decimalSeparator);
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start);
    std::printf("monkey: %ld events on %d windows in %lld ms (ORVANTE_MONKEY_SEED=%llu): %s\n",
                outcome.sent, outcome.windows, static_cast<long long>(elapsed.count()), seed,
                outcome.tally.summary().c_str());
    std::fflush(stdout);
    if (!outcome.failure.empty())
        std::fprintf(stderr, "%s", outcome.failure.c_str());
    return outcome;
}

} // namespace orvante::monkey
