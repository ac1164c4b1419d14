/*
 * Turns what the main window does into an ordered event log that the caller collects with takeLog.
 * Watch receives the window's messages first and hands each WM_COMMAND to watchCommand, which runs
 * the rest of the subclass chain and writes entries around that call. Messages shown are pulled in
 * from the presenter's list at those points, so they land in the log in the order they happened.
 * The box texts are read live until the window is destroyed, then from a snapshot.
 */
#include "tests/win32/monkey/watched_frm_calc.h"

#include "tests/monkey/invariant_checker.h"
#include "window/win32/controls_from_layout.h"
#include "window/win32/native_text.h"

#include <utility>

namespace orvante::win32::test {
namespace {

constexpr UINT_PTR kWatchSubclassId = 0x4D4F4E4B; // "MONK"

} // namespace

WatchedFrmCalc::WatchedFrmCalc(const Sabotage& sabotage) {
    // An empty std::function tests false here; calling it would throw.
    if (sabotage)
        sabotage(mainWindow);
    // Installed last, so it sees each notification before any planted fault does.
    SetWindowSubclass(mainWindow, Watch, kWatchSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

// The subclass holds a raw pointer to this object, so it must go before the window can send
// another message. If the window has already been destroyed, Watch removed it at WM_NCDESTROY.
WatchedFrmCalc::~WatchedFrmCalc() {
    if (mainWindow != nullptr && IsWindow(mainWindow))
        RemoveWindowSubclass(mainWindow, Watch, kWatchSubclassId);
}

monkey::Boxes WatchedFrmCalc::boxes() const {
    if (frmCalc->handle() == nullptr)
        return boxesAtClose_;
    return {textOf(ControlId::txtNum1), textOf(ControlId::txtNum2), textOf(ControlId::txtResult)};
}

monkey::EventLog WatchedFrmCalc::takeLog() {
    logMessagesShown();
    return std::exchange(log_, {});
}

// messagesLogged_ counts the entries already copied and isn't reset by takeLog: with 3 shown and 2
// logged, only shown[2] is added, and a second call adds nothing.
void WatchedFrmCalc::logMessagesShown() {
    for (; messagesLogged_ < messages.shown.size(); ++messagesLogged_)
        log_.push_back({monkey::Step::MessageShown, ControlId::txtNum2,
                        messages.shown[messagesLogged_].message});
}

LRESULT CALLBACK WatchedFrmCalc::Watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                       UINT_PTR subclassId, DWORD_PTR self) noexcept {
    auto* const watched = reinterpret_cast<WatchedFrmCalc*>(self);
    if (message == WM_DESTROY) // the controls still stand
        watched->boxesAtClose_ = watched->boxes();
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(window, Watch, subclassId);
    if (message == WM_COMMAND)
        return watched->watchCommand(window, wParam, lParam);
    return DefSubclassProc(window, message, wParam, lParam);
}

LRESULT WatchedFrmCalc::watchCommand(HWND window, WPARAM wParam, LPARAM lParam) {
    const auto sender = reinterpret_cast<HWND>(lParam);
    const std::optional<ControlId> id = ControlOfCommandId(LOWORD(wParam));
    // A menu command has a null lParam and a high word of 0, which equals BN_CLICKED, so only the
    // sender tells it from a real click. Such commands pass on unlogged.
    if (sender == nullptr || !id || sender != control(*id))
        return DefSubclassProc(window, WM_COMMAND, wParam, lParam);
    const UINT notification = HIWORD(wParam);
    if (notification == BN_CLICKED && monkey::IsLoggedButton(*id)) {
        logMessagesShown();
        log_.push_back({monkey::Step::Pressed, *id, {}});
        // Text changes made by the handler re-enter watchCommand during this call, so they are
        // logged between Pressed and Clicked.
        const LRESULT result = DefSubclassProc(window, WM_COMMAND, wParam, lParam);
        logMessagesShown();
        log_.push_back({monkey::Step::Clicked, *id, {}});
        return result;
    }
    if (notification == EN_CHANGE) {
        // The text as it changed; the window's own handler runs next, and what it shows
        // belongs before this change in the log.
        std::u16string text = WindowText(sender);
        // If the handler changes a box itself, that inner change is logged before the one that
        // caused it.
        const LRESULT result = DefSubclassProc(window, WM_COMMAND, wParam, lParam);
        logMessagesShown();
        log_.push_back({monkey::Step::TextChanged, *id, std::move(text)});
        return result;
    }
    return DefSubclassProc(window, WM_COMMAND, wParam, lParam);
}

} // namespace orvante::win32::test
