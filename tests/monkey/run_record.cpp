/*
 * Does the toolkit-independent work around a run: reads its settings, checks the handlers that
 * ran, counts what was exercised and words the failure report. CheckActivation appends to the
 * violations instead of stopping, so one event can report several. Tally and RecentEvents build up
 * across events, while the log passed to them covers the steps being counted or checked.
 */
#include "tests/monkey/run_record.h"

#include "window/frm_calc_layout.h"

#include <algorithm>
#include <cstdlib>

namespace orvante::monkey {
namespace {

constexpr std::uint64_t kDefaultSeed = 20261213;
constexpr long kDefaultEvents = 3000;
constexpr std::size_t kRecentShown = 25;

std::uint64_t NumberFromEnvironment(const char* name, std::uint64_t fallback) {
    // Unset and empty both give the fallback. Otherwise strtoull takes the leading digits, so
    // "12x" gives 12 and "abc" gives 0, not the fallback.
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : fallback;
}

std::string Names(const std::vector<ControlId>& controls) {
    // The size is 1 while only the bracket is there, so the comma starts with the second name; no
    // controls give "[]".
    std::string out = "[";
    for (ControlId control : controls)
        out += (out.size() > 1 ? ", " : "") + std::string(LayoutOf(control).name);
    return out + "]";
}

} // namespace

RunSettings RunSettings::FromEnvironment() {
    return {NumberFromEnvironment("ORVANTE_MONKEY_SEED", kDefaultSeed),
            static_cast<long>(NumberFromEnvironment("ORVANTE_MONKEY_EVENTS", kDefaultEvents))};
}

// For the default 3000 events the budget named in the text is 3000 * 200 = 600000 ms.
std::string RunSettings::shortfall(long sent) const {
    if (sent >= events)
        return {};
    return "ORVANTE_MONKEY_SEED=" + std::to_string(seed) + ": sent " + std::to_string(sent) +
           " of " + std::to_string(events) + " events in the time budget of " +
           std::to_string(timeBudget().count()) + " ms (" + std::to_string(kTimePerEvent.count()) +
           " ms per event); the rest were never checked\n";
}

bool Clicked(const EventLog& log, ControlId button) {
    return std::any_of(log.begin(), log.end(), [button](const LoggedStep& logged) {
        return logged.step == Step::Clicked && logged.control == button;
    });
}

bool EndsApplication(const EventLog& log, const SentEvent& sent) {
    return Clicked(log, ControlId::cmdExit) || sent.closedWindow;
}

// Compares whole sequences, so a handler that runs twice is caught as well as a missing or wrong
// one: ran [cmdPlus, cmdPlus] against owed [cmdPlus] is a violation.
void CheckActivation(const EventLog& log, const SentEvent& sent,
                     std::vector<std::string>& violations) {
    std::vector<ControlId> ran;
    for (const LoggedStep& logged : log)
        if (logged.step == Step::Clicked)
            ran.push_back(logged.control);
    const std::vector<ControlId> owed =
        sent.activates ? std::vector{*sent.activates} : std::vector<ControlId>{};
    if (ran != owed)
        violations.push_back("buttons clicked: " + Names(ran) + ", owed " + Names(owed));
}

void Tally::count(const EventLog& log) {
    for (const LoggedStep& logged : log) {
        clicks += logged.step == Step::Clicked ? 1 : 0;
        changes += logged.step == Step::TextChanged ? 1 : 0;
        messages += logged.step == Step::MessageShown ? 1 : 0;
        // An "error" message has already been counted in messages, so errors is a part of that
        // number and not an addition to it.
        errors += logged.step == Step::MessageShown && logged.text == u"error" ? 1 : 0;
    }
}

std::string Tally::summary() const {
    return std::to_string(clicks) + " handler clicks, " + std::to_string(changes) +
           " box changes, " + std::to_string(messages) + " messages of which " +
           std::to_string(errors) + " \"error\"";
}

// Trims after adding, so the 26th description pushes out the first and the newest is always kept.
void RecentEvents::add(std::string description) {
    recent_.push_back(std::move(description));
    if (recent_.size() > kRecentShown)
        recent_.pop_front();
}

std::string RecentEvents::report(std::uint64_t seed, long event,
                                 const std::vector<std::string>& violations) const {
    std::string out = "ORVANTE_MONKEY_SEED=" + std::to_string(seed) + ", event " +
                      std::to_string(event) + "\nlast events:\n";
    for (const std::string& sent : recent_)
        out += "  " + sent + "\n";
    out += "broken:\n";
    for (const std::string& violation : violations)
        out += "  " + violation + "\n";
    return out;
}

} // namespace orvante::monkey
