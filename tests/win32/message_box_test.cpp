// The real message box, MessageBoxW behind the window's seam: its title, text, buttons and
// icon, and where the focus is once the user has dismissed it.

#include "tests/win32/frm_calc_fixture.h"
#include "window/win32/message_box.h"
#include "window/win32/message_loop.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvante::win32::test {
namespace {

// Filled in by InspectAndDismiss and RecordChild while the box is open, and read by the test once
// it has closed. ownerEnabled starts as true, so the test's check for false fails if no box was
// ever inspected.
struct SeenMessageBox {
    std::wstring title;
    std::wstring text;
    std::vector<std::wstring> buttons;
    bool hasIcon = false;
    bool ownerEnabled = true;
    int count = 0;
};

// A timer procedure has no context of its own.
SeenMessageBox seen;
// The fixture sets this before the timer starts; InspectAndDismiss can reach the main window only
// through it.
HWND owner = nullptr;

std::wstring TextOf(HWND window) {
    // The extra character is room for the terminating NUL, which GetWindowTextW counts in the
    // buffer size but not in its result: for "OK" the buffer holds 3, the call returns 2, and the
    // resize drops the NUL.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    wchar_t name[16]{};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    // FALSE ends the enumeration at the first visible dialog, so a later window can't overwrite
    // the handle.
    return FALSE;
}

BOOL CALLBACK RecordChild(HWND child, LPARAM) {
    wchar_t name[16]{};
    GetClassNameW(child, name, static_cast<int>(std::size(name)));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
    if (!IsWindowVisible(child))
        return TRUE;
    // Window class names ignore case, hence the case-blind comparison.
    if (CompareStringOrdinal(name, -1, L"Button", -1, TRUE) == CSTR_EQUAL)
        seen.buttons.push_back(TextOf(child));
    else if ((style & SS_TYPEMASK) == SS_ICON && SendMessageW(child, STM_GETICON, 0, 0) != 0)
        seen.hasIcon = true; // Wine keeps an empty icon control in every box
    return TRUE;
}

// Runs inside MessageBoxW's own modal loop: looks at the box, then presses its OK.
void CALLBACK InspectAndDismiss(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&box));
    if (box == nullptr)
        return;
    // The timer repeats until it is killed, so a tick that finds no box yet simply leaves the next
    // one to try again.
    KillTimer(nullptr, timer);
    ++seen.count;
    seen.title = TextOf(box);
    seen.text = TextOf(GetDlgItem(box, 0xFFFF));
    seen.ownerEnabled = IsWindowEnabled(owner);
    EnumChildWindows(box, RecordChild, 0);
    // Posted rather than sent, and last: the box closes only after this procedure has returned,
    // when everything has been read from it.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

class RealMessageBox : public ::testing::Test {
protected:
    // seen outlives each test, so it is cleared before the window is shown.
    RealMessageBox() {
        seen = {};
        frmCalc.show(SW_SHOWNORMAL);
        owner = frmCalc.handle();
        pump();
    }

    void pump() {
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message != WM_QUIT)
                RouteMessage(owner, message);
        }
    }

    Win32CalculatorWindow frmCalc{GetModuleHandleW(nullptr), ShowMessageBox};
};

TEST_F(RealMessageBox, ShowsErrorWithOkOnlyNoIconAndTheTitleThenTypingGoesOn) {
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_TAB, 1);
    pump();
    ASSERT_EQ(GetFocus(), frmCalc.control(ControlId::txtNum2));

    // The timer must be running before the character is delivered, because pump() then stays
    // inside the box's modal loop until a tick dismisses it.
    SetTimer(nullptr, 0, 20, InspectAndDismiss);
    PostMessageW(GetFocus(), WM_CHAR, u'0', 1);
    pump();

    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(seen.title, L"ORVANTE");
    EXPECT_EQ(seen.text, L"error");
    EXPECT_EQ(seen.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_FALSE(seen.hasIcon);
    EXPECT_FALSE(seen.ownerEnabled) << "modal to frmCalc";
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetFocus(), frmCalc.control(ControlId::txtNum2)) << "the caret is back where it was";
    EXPECT_EQ(PrintableText(frmCalc.text(Box::txtNum2)), "0");
}

} // namespace
} // namespace orvante::win32::test
