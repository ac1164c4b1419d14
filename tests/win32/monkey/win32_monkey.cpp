#include "tests/win32/monkey/win32_monkey.h"

#include "tests/monkey/invariant_checker.h"
#include "tests/win32/monkey/win32_events.h"
#include "window/win32/native_text.h"

#include <chrono>
#include <exception>
#include <memory>

namespace orvante::win32::test {
namespace {

using monkey::Clicked;
using monkey::EventLog;
using monkey::SentEvent;

// No event of a user's takes this long; one still running is caught in a modal loop that no
// further input will end, such as a menu's.
constexpr UINT kStuckMs = 5000;

// Ends the modal loop an event is caught in, and says so.
class ModalLoopWatch {
public:
    ModalLoopWatch() : timer_(SetTimer(nullptr, 0, kStuckMs, Fire)) { fired_ = false; }
    ~ModalLoopWatch() { KillTimer(nullptr, timer_); }
    ModalLoopWatch(const ModalLoopWatch&) = delete;
    ModalLoopWatch& operator=(const ModalLoopWatch&) = delete;

    bool fired() const { return fired_; }

private:
    static void CALLBACK Fire(HWND, UINT, UINT_PTR, DWORD) {
        fired_ = true;
        EndMenu();
    }

    static inline bool fired_ = false;
    UINT_PTR timer_;
};

std::u16string LocaleDecimalSeparator() {
    // The test's own reading of the user's locale, not the window's.
    wchar_t separator[8]{};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                                       static_cast<int>(std::size(separator)));
    return length > 1
               ? Utf16Text(std::wstring_view(separator, static_cast<std::size_t>(length - 1)))
               : u".";
}

// The invariants the log cannot show: which handler the event reached, the window's and the
// loop's life, modal loops, and the focus.
void CheckWindow(const WatchedFrmCalc& shown, const EventLog& log, const SentEvent& sent,
                 bool stuck, std::vector<std::string>& violations) {
    const HWND frame = shown.frameWindow();
    const bool exited = Clicked(log, ControlId::cmdExit) || sent.closedWindow;
    if (exited && IsWindow(frame))
        violations.emplace_back("Exit or closing left the window open");
    if (exited && !shown.quitSeen())
        violations.emplace_back("Exit or closing did not end the message loop");
    if (!exited && !(IsWindow(frame) && IsWindowVisible(frame) && IsWindowEnabled(frame)))
        violations.emplace_back("the window went away without Exit or closing");
    if (!exited && shown.quitSeen())
        violations.emplace_back("the message loop was ended without Exit or closing");
    monkey::CheckActivation(log, sent, violations);
    if (stuck)
        violations.emplace_back("the event was still running after " + std::to_string(kStuckMs) +
                                " ms: slow, or caught in a modal loop");
    const bool focusesFirstNumber =
        Clicked(log, ControlId::cmdClear) || sent.clicked == ControlId::txtResult;
    if (!exited && focusesFirstNumber && GetFocus() != shown.controlWindow(ControlId::txtNum1))
        violations.emplace_back("the focus did not go to txtNum1");
}

} // namespace

MonkeyOutcome RunWin32Monkey(const monkey::RunSettings& settings,
                             const WatchedFrmCalc::Sabotage& sabotage) {
    const std::u16string separator = LocaleDecimalSeparator();
    const auto start = std::chrono::steady_clock::now();
    MonkeyOutcome outcome;
    auto shown = std::make_unique<WatchedFrmCalc>(sabotage);
    outcome.windows = 1;
    Win32Events events(settings.seed);
    monkey::RecentEvents recent;
    for (; outcome.sent < settings.events &&
           std::chrono::steady_clock::now() - start < settings.timeBudget();
         ++outcome.sent) {
        const monkey::Boxes before = shown->boxes();
        std::vector<std::string> violations;
        SentEvent event;
        bool stuck = false;
        try {
            const ModalLoopWatch watch;
            event = events.sendNext(*shown);
            stuck = watch.fired();
        } catch (const std::exception& escaped) {
            violations.push_back(std::string("an exception escaped: ") + escaped.what());
        }
        recent.add(event.description);

        const EventLog log = shown->takeLog();
        outcome.tally.count(log);
        for (std::string& violation : monkey::CheckEvent(before, log, shown->boxes(), separator))
            violations.push_back(std::move(violation));
        CheckWindow(*shown, log, event, stuck, violations);
        if (!violations.empty()) {
            outcome.failure = recent.report(settings.seed, outcome.sent, violations);
            ++outcome.sent;
            return outcome;
        }
        if (!IsWindow(shown->frameWindow())) {
            // That application has ended; the next one starts with a fresh window.
            shown.reset();
            shown = std::make_unique<WatchedFrmCalc>(sabotage);
            ++outcome.windows;
        }
    }
    outcome.failure = settings.shortfall(outcome.sent);
    return outcome;
}

} // namespace orvante::win32::test
