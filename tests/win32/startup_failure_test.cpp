// frmCalc that Windows refuses to make: the constructor throws, and nothing is left in the
// queue that would close the start-up error box the moment it opens.

#include "tests/win32/recording_presenter.h"
#include "window/win32/win32_calculator_window.h"

#include <functional>
#include <gtest/gtest.h>
#include <system_error>

namespace orvante::win32::test {
namespace {

// While it lives, the thread can make no child window, so frmCalc's WM_CREATE fails at its first
// control.
class RefusedChildWindows {
public:
    RefusedChildWindows()
        : hook_(SetWindowsHookExW(WH_CBT, Refuse, nullptr, GetCurrentThreadId())) {}
    ~RefusedChildWindows() {
        if (hook_ != nullptr)
            UnhookWindowsHookEx(hook_);
    }
    RefusedChildWindows(const RefusedChildWindows&) = delete;
    RefusedChildWindows& operator=(const RefusedChildWindows&) = delete;

    bool active() const { return hook_ != nullptr; }

private:
    static LRESULT CALLBACK Refuse(int code, WPARAM wParam, LPARAM lParam) noexcept {
        if (code == HCBT_CREATEWND &&
            (reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs->style & WS_CHILD) != 0)
            return 1;
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    HHOOK hook_;
};

TEST(StartUp, AWindowThatCannotBeMadeLeavesNoQuitToCloseTheErrorBox) {
    RecordingPresenter messages;
    {
        const RefusedChildWindows refused;
        ASSERT_TRUE(refused.active());
        EXPECT_THROW(Win32CalculatorWindow(GetModuleHandleW(nullptr), std::ref(messages)),
                     std::system_error);
    }
    MSG quit{};
    EXPECT_FALSE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        << "a queued WM_QUIT ends the error box's own message loop at once";

    // The failure leaves nothing behind: the next window is made and ends the loop as usual.
    Win32CalculatorWindow frmCalc(GetModuleHandleW(nullptr), std::ref(messages));
    ASSERT_NE(frmCalc.handle(), nullptr);
    DestroyWindow(frmCalc.handle());
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace orvante::win32::test
