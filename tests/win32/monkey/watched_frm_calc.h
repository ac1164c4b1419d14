#pragma once

// The real Win32 frmCalc of the GUI tests' fixture, shown and active, with everything its
// handlers do written to the monkey's log: the messages they show (through the recording
// presenter, so no modal box ever opens), every change of the three boxes, and the presses and
// clicks of the buttons that run handlers. A subclass of the main window sees each EN_CHANGE and
// BN_CLICKED on its way to the window's own procedure, so the log follows the notifications
// Windows sends, not the window's own account of them.

#include "tests/monkey/event_log.h"
#include "tests/win32/frm_calc_fixture.h"

#include <functional>
#include <string>

namespace orvante::win32::test {

class WatchedFrmCalc : public FrmCalcFixture {
public:
    // Runs on the shown window before the log is attached, as a planted fault would.
    using Sabotage = std::function<void(HWND mainWindow)>;

    explicit WatchedFrmCalc(const Sabotage& sabotage = {});
    ~WatchedFrmCalc();

    WatchedFrmCalc(const WatchedFrmCalc&) = delete;
    WatchedFrmCalc& operator=(const WatchedFrmCalc&) = delete;

    HWND handle() const { return mainWindow; }
    HWND controlWindow(ControlId id) const { return control(id); }
    // Once the window is gone, as they were when it closed.
    monkey::Boxes boxes() const;

    // Whether WM_QUIT has reached the loop: Exit and closing end the application.
    bool quitSeen() const { return quitPosted; }

    // Delivers everything posted so far through the application's RouteMessage.
    void deliver() { pump(); }

    // What happened since the last call.
    monkey::EventLog takeLog();

private:
    static LRESULT CALLBACK Watch(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                  UINT_PTR subclassId, DWORD_PTR self) noexcept;
    LRESULT watchCommand(HWND window, WPARAM wParam, LPARAM lParam);
    void logMessagesShown();

    monkey::Boxes boxesAtClose_;
    monkey::EventLog log_;
    std::size_t messagesLogged_ = 0;
};

} // namespace orvante::win32::test
