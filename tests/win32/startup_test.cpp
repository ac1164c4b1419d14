// Start-up, the window's frame and its end: frmCalc as it opens, its size, caption and place,
// the menu bar, closing, and a frmCalc that Windows refuses to make.

#include "tests/win32/frm_calc_fixture.h"
#include "tests/win32/recording_presenter.h"
#include "window/frm_calc_layout.h"
#include "window/win32/message_loop.h"
#include "window/win32/win32_calculator_window.h"

#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <system_error>

namespace orvante::win32::test {
namespace {

class Win32Startup : public FrmCalcFixture, public ::testing::Test {};

TEST_F(Win32Startup, StartsWithEmptyBoxesFocusInFirstNumberAndNoMessage) {
    EXPECT_TRUE(IsWindowVisible(mainWindow));
    for (const ControlId box : {ControlId::txtNum1, ControlId::txtNum2, ControlId::txtResult})
        EXPECT_EQ(PrintableText(textOf(box)), "");
    EXPECT_EQ(focused(), ControlId::txtNum1);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Win32Startup, HasTheTableClientSizeCaptionAndIsCentred) {
    RECT client{};
    GetClientRect(mainWindow, &client);
    EXPECT_EQ(client.right, pixels(kFrmCalc.clientWidth));
    EXPECT_EQ(client.bottom, pixels(kFrmCalc.clientHeight));
    wchar_t caption[32]{};
    GetWindowTextW(mainWindow, caption, static_cast<int>(std::size(caption)));
    EXPECT_EQ(PrintableText(Utf16Text(caption)), PrintableText(kFrmCalc.caption));

    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(mainWindow, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT outer{};
    GetWindowRect(mainWindow, &outer);
    EXPECT_NEAR(outer.left + outer.right, monitor.rcWork.left + monitor.rcWork.right, 1);
    EXPECT_NEAR(outer.top + outer.bottom, monitor.rcWork.top + monitor.rcWork.bottom, 1);
}

// The title bar and the taskbar show the application's icon in colour, at both sizes.
TEST_F(Win32Startup, CarriesTheApplicationIconInColourInBothSizes) {
    for (const int which : {GCLP_HICON, GCLP_HICONSM}) {
        SCOPED_TRACE(which == GCLP_HICON ? "large" : "small");
        const auto icon = reinterpret_cast<HICON>(GetClassLongPtrW(mainWindow, which));
        ASSERT_NE(icon, nullptr);
        ICONINFO info{};
        ASSERT_TRUE(GetIconInfo(icon, &info));
        // A monochrome icon has only its mask.
        EXPECT_NE(info.hbmColor, nullptr);
        if (info.hbmColor != nullptr)
            DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

TEST_F(Win32Startup, MenuBarHasFileAndAboutThatDoNothing) {
    const HMENU menuBar = GetMenu(mainWindow);
    ASSERT_EQ(GetMenuItemCount(menuBar), static_cast<int>(kFrmCalcMenuBar.size()));
    for (int i = 0; i < GetMenuItemCount(menuBar); ++i) {
        wchar_t caption[16]{};
        GetMenuStringW(menuBar, static_cast<UINT>(i), caption, static_cast<int>(std::size(caption)),
                       MF_BYPOSITION);
        EXPECT_EQ(PrintableText(Utf16Text(caption)),
                  PrintableText(kFrmCalcMenuBar[static_cast<std::size_t>(i)].caption));
        EXPECT_EQ(GetSubMenu(menuBar, i), nullptr);
        SendMessageW(mainWindow, WM_COMMAND, GetMenuItemID(menuBar, i), 0);
    }
    pump();
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_NE(frmCalc->handle(), nullptr);
}

TEST_F(Win32Startup, ClosingWithNumbersEndsWithoutMessage) {
    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"2");
    closeWindow();
    EXPECT_FALSE(IsWindow(mainWindow));
    EXPECT_TRUE(quitPosted);
    EXPECT_EQ(exitCode, 0u) << "closing is a normal end, and the program reports success";
    EXPECT_TRUE(messages.shown.empty());
}

// ORVANTE.exe's own loop: what the user typed before the program was told to end still reaches
// the window, and the program ends with the code its WM_QUIT carries.
TEST_F(Win32Startup, TheMessageLoopDeliversEverythingBeforeQuitAndEndsWithItsCode) {
    constexpr int kExitCode = 3;
    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"2");
    focus(ControlId::cmdMult);
    PostMessageW(control(ControlId::cmdMult), WM_KEYDOWN, VK_RETURN, 1);
    PostQuitMessage(kExitCode);
    EXPECT_EQ(RunMessageLoop(mainWindow), kExitCode);
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "14");
    EXPECT_TRUE(IsWindow(mainWindow));
}

// While it lives, the thread can make no child window, so frmCalc's WM_CREATE fails at its first
// control. Windows then destroys the half-made frame, and its WM_DESTROY must not end the loop;
// Wine sends that window no WM_DESTROY at all. So the hook can destroy the frame itself, before
// it refuses the child: the frame then gets its WM_DESTROY half made, wherever the test runs.
class RefusedChildWindows {
public:
    enum class Frame { DestroyedByTheHook, LeftToCreateWindowEx };

    explicit RefusedChildWindows(Frame frame)
        : hook_(SetWindowsHookExW(WH_CBT, Refuse, nullptr, GetCurrentThreadId())) {
        destroyFrame_ = frame == Frame::DestroyedByTheHook;
        framesDestroyed_ = 0;
        frame_ = nullptr;
    }
    ~RefusedChildWindows() {
        if (hook_ != nullptr)
            UnhookWindowsHookEx(hook_);
    }
    RefusedChildWindows(const RefusedChildWindows&) = delete;
    RefusedChildWindows& operator=(const RefusedChildWindows&) = delete;

    bool active() const { return hook_ != nullptr; }
    int framesDestroyed() const { return framesDestroyed_; }
    // The last window made that is no child.
    HWND frame() const { return frame_; }

private:
    static LRESULT CALLBACK Refuse(int code, WPARAM wParam, LPARAM lParam) noexcept {
        if (code != HCBT_CREATEWND)
            return CallNextHookEx(nullptr, code, wParam, lParam);
        const CREATESTRUCTW& created = *reinterpret_cast<const CBT_CREATEWNDW*>(lParam)->lpcs;
        if ((created.style & WS_CHILD) == 0) {
            frame_ = reinterpret_cast<HWND>(wParam);
            return CallNextHookEx(nullptr, code, wParam, lParam);
        }
        if (destroyFrame_ && IsWindow(created.hwndParent) && DestroyWindow(created.hwndParent))
            ++framesDestroyed_;
        return 1;
    }

    static inline bool destroyFrame_ = true;
    static inline int framesDestroyed_ = 0;
    static inline HWND frame_ = nullptr;
    HHOOK hook_;
};

// The constructor throws, and nothing is left in the queue that would close the start-up error
// box the moment it opens.
TEST(Win32StartupFailure, AWindowThatCannotBeMadeLeavesNoQuitToCloseTheErrorBox) {
    RecordingPresenter messages;
    {
        const RefusedChildWindows refused(RefusedChildWindows::Frame::DestroyedByTheHook);
        ASSERT_TRUE(refused.active());
        EXPECT_THROW(Win32CalculatorWindow(GetModuleHandleW(nullptr), std::ref(messages)),
                     std::system_error);
        EXPECT_EQ(refused.framesDestroyed(), 1) << "the half-made mainWindow got no WM_DESTROY";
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

// Here only the answer to WM_CREATE stops the half-made frame: CreateWindowExW must refuse it,
// not hand back a window without its controls.
TEST(Win32StartupFailure, AFrameWithoutItsControlsIsNotMade) {
    RecordingPresenter messages;
    const RefusedChildWindows refused(RefusedChildWindows::Frame::LeftToCreateWindowEx);
    ASSERT_TRUE(refused.active());
    EXPECT_THROW(Win32CalculatorWindow(GetModuleHandleW(nullptr), std::ref(messages)),
                 std::system_error);
    ASSERT_NE(refused.frame(), nullptr) << "no frame was made";
    EXPECT_FALSE(IsWindow(refused.frame())) << "the half-made frame outlived the failure";
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace orvante::win32::test
