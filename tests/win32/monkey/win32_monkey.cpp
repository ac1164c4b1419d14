/*
 * Connects the shared monkey run to a real Win32 window. Each event is sent under a timer, and the
 * window is then checked against what the event and the log call for. Sending records whether the
 * timer fired and the check reads that record, so a check speaks for the send before it.
 */
#include "tests/win32/monkey/win32_monkey.h"

#include "tests/win32/monkey/win32_events.h"
#include "window/win32/native_text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
    // With no window given, SetTimer picks the id that KillTimer needs later, and whatever loop
    // this thread is in dispatches the timer, a menu's own loop included. Fire runs only from such
    // a loop, so clearing fired_ after the timer is set loses nothing.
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

    // Static because a timer callback is given no pointer to its object. Each new watch clears it,
    // so two must not live at once.
    static inline bool fired_ = false;
    UINT_PTR timer_;
};

// The invariants the log cannot show: the window's and the loop's life, modal loops, and the
// focus.
void CheckWindow(const WatchedFrmCalc& shown, const EventLog& log, const SentEvent& sent,
                 bool stuck, std::vector<std::string>& violations) {
    const HWND mainWindow = shown.handle();
    const bool exited = monkey::EndsApplication(log, sent);
    if (exited && IsWindow(mainWindow))
        violations.emplace_back("Exit or closing left the window open");
    if (exited && !shown.quitSeen())
        violations.emplace_back("Exit or closing did not end the message loop");
    // A window that is hidden or disabled counts as gone too, not only a destroyed one.
    if (!exited &&
        !(IsWindow(mainWindow) && IsWindowVisible(mainWindow) && IsWindowEnabled(mainWindow)))
        violations.emplace_back("the window went away without Exit or closing");
    if (!exited && shown.quitSeen())
        violations.emplace_back("the message loop was ended without Exit or closing");
    if (stuck)
        violations.emplace_back("the event was still running after " + std::to_string(kStuckMs) +
                                " ms: slow, or caught in a modal loop");
    const bool focusesFirstNumber =
        Clicked(log, ControlId::cmdClear) || sent.clicked == ControlId::txtResult;
    // GetFocus sees only the calling thread's focus, so this has to run on the window's own
    // thread.
    if (!exited && focusesFirstNumber && GetFocus() != shown.controlWindow(ControlId::txtNum1))
        violations.emplace_back("the focus did not go to txtNum1");
}

} // namespace

Win32FrontEnd::Win32FrontEnd(std::uint64_t seed, WatchedFrmCalc::Sabotage sabotage)
    : events_(seed), sabotage_(std::move(sabotage)) {}

std::unique_ptr<WatchedFrmCalc> Win32FrontEnd::open() const {
    return std::make_unique<WatchedFrmCalc>(sabotage_);
}

SentEvent Win32FrontEnd::send(WatchedFrmCalc& shown, long /*number*/) {
    stuck_ = false;
    // Made before the send so that the timer covers all of it; its destructor kills the timer on
    // every way out.
    const ModalLoopWatch watch;
    SentEvent sent = events_.sendNext(shown);
    stuck_ = watch.fired();
    return sent;
}

void Win32FrontEnd::checkWindow(const WatchedFrmCalc& shown, const EventLog& log,
                                const SentEvent& sent, std::vector<std::string>& violations) const {
    CheckWindow(shown, log, sent, stuck_, violations);
}

std::u16string LocaleDecimalSeparator() {
    wchar_t separator[8]{};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                                       static_cast<int>(std::size(separator)));
    // The length counts the closing null: a point gives 2, and 1 character is kept. 0 is a failure
    // and 1 an empty separator, and both fall back to a point.
    return length > 1
               ? Utf16Text(std::wstring_view(separator, static_cast<std::size_t>(length - 1)))
               : u".";
}

MonkeyOutcome RunWin32Monkey(const monkey::RunSettings& settings,
                             const WatchedFrmCalc::Sabotage& sabotage) {
    Win32FrontEnd frontEnd(settings.seed, sabotage);
    return monkey::RunMonkey(frontEnd, settings, LocaleDecimalSeparator());
}

} // namespace orvante::win32::test
