// Focus and keys: the tab order both ways, the access keys, Enter and the arrows, letters on a
// button; and the tooltips.

#include "tests/support/row_name.h"
#include "tests/support/tab_order.h"
#include "tests/win32/frm_calc_fixture.h"
#include "window/frm_calc_layout.h"
#include "window/win32/controls_from_layout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <string_view>
#include <vector>

namespace orvante::win32::test {
namespace {

// Rows print as their names.
using orvante::test::PrintTo;

// Each test gets a new window with the focus in txtNum1, the point from which the Tab tests count.
class Win32Keyboard : public FrmCalcFixture, public ::testing::Test {};

TEST_F(Win32Keyboard, TabFollowsTheTableOrderPassingOverTheLabel) {
    // From txtNum1, once round and back to it.
    std::vector<ControlId> expected = orvante::test::TabOrder();
    // The list starts at the focused control, which Tab reaches last, so the first entry is moved
    // to the end.
    std::rotate(expected.begin(), expected.begin() + 1, expected.end());
    std::vector<ControlId> visited;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        pressKey(VK_TAB);
        // Read after each key, because pressKey returns once the dialog manager has moved the
        // focus.
        visited.push_back(focused());
    }
    EXPECT_EQ(visited, expected);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Win32Keyboard, ShiftTabWalksTheTabOrderBackwards) {
    const std::vector<ControlId> expected = orvante::test::BackwardTabOrder();
    std::vector<ControlId> visited;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Shift is held for this one key and released again before the focus is read.
        pressShifted(VK_TAB);
        visited.push_back(focused());
    }
    EXPECT_EQ(visited, expected);
    EXPECT_TRUE(messages.shown.empty());
}

// Records the menu commands frmCalc receives, for as long as it lives.
class MenuCommandLog {
public:
    // Hands the window the address of this object, which Record casts back, so the log may not
    // move while it is attached.
    explicit MenuCommandLog(HWND window) : window_(window) {
        SetWindowSubclass(window_, Record, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    }
    // Detaches before the object goes, or the window would go on calling Record with a dangling
    // pointer. A window that is already gone needs nothing.
    ~MenuCommandLog() {
        if (IsWindow(window_))
            RemoveWindowSubclass(window_, Record, kSubclassId);
    }
    MenuCommandLog(const MenuCommandLog&) = delete;
    MenuCommandLog& operator=(const MenuCommandLog&) = delete;

    std::vector<UINT> commands;

private:
    // Has to be the same value when attaching and detaching, as the id is half of the key by which
    // Windows finds the subclass.
    static constexpr UINT_PTR kSubclassId = 0x4D454E55; // "MENU"

    static LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR subclassId, DWORD_PTR self) noexcept {
        // Keeps menu choices and drops button and edit notifications, whose lParam holds the
        // control's handle.
        if (message == WM_COMMAND && lParam == 0 && HIWORD(wParam) == 0)
            reinterpret_cast<MenuCommandLog*>(self)->commands.push_back(LOWORD(wParam));
        if (message == WM_NCDESTROY)
            RemoveWindowSubclass(window, Record, subclassId);
        // Hands the message on to frmCalc's own procedure; without this the window would stop
        // working while it is logged.
        return DefSubclassProc(window, message, wParam, lParam);
    }

    HWND window_;
};

struct MenuKeyRow {
    std::string_view name;
    char16_t letter;
    UINT command;
};

class MenuAccessKey : public FrmCalcFixture, public ::testing::TestWithParam<MenuKeyRow> {};

TEST_P(MenuAccessKey, ChoosesItsEmptyEntryAndNothingRuns) {
    paste(ControlId::txtNum1, u"0");
    paste(ControlId::txtNum2, u"8");
    click(ControlId::cmdPlus);
    focus(ControlId::txtNum2);
    // Attached just before the key and detached at the end of the test, while the window still
    // exists.
    MenuCommandLog log(mainWindow);

    pressAlt(GetParam().letter);

    // One command with the row's id. A missing command, a second one or the other entry's id would
    // each fail.
    EXPECT_EQ(log.commands, std::vector<UINT>{GetParam().command}) << "the entry was chosen";
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum1)), "0");
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum2)), "8");
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "8");
    // Choosing from the menu must hand the keyboard back to the box the user was in.
    EXPECT_EQ(focused(), ControlId::txtNum2);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(IsWindow(mainWindow));
    EXPECT_FALSE(quitPosted);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Win32Keyboard, MenuAccessKey, ::testing::Values(
    MenuKeyRow{"AltFChoosesFile",  u'f', kFirstMenuCommandId},
    MenuKeyRow{"AltAChoosesAbout", u'a', kFirstMenuCommandId + 1}),
    orvante::test::RowName{});
// clang-format on

class AccessKeyFrom : public FrmCalcFixture, public ::testing::TestWithParam<ControlLayout> {};

// Clear has to leave the focus in txtNum1 from each starting control, including txtNum1 itself.
TEST_P(AccessKeyFrom, AltCClears) {
    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"2");
    focus(GetParam().id);
    pressAlt(u'c');
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(PrintableText(messages.shown.front().message), "error");
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum1)), "");
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum2)), "");
    EXPECT_EQ(focused(), ControlId::txtNum1);
}

TEST_P(AccessKeyFrom, AltXEndsTheApplicationWithoutMessage) {
    paste(ControlId::txtNum1, u"7");
    focus(GetParam().id);
    pressAlt(u'x');
    EXPECT_FALSE(IsWindow(mainWindow));
    // The C++ object is still alive at this point, so its handle can be asked for and must be
    // null.
    EXPECT_EQ(frmCalc->handle(), nullptr);
    EXPECT_TRUE(quitPosted);
    // The fixture starts exitCode with all bits set, so 0 here can come only from a WM_QUIT that
    // was received.
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(messages.shown.empty());
}

// Follows the tab order and not the layout table, which also holds the label that cannot take the
// focus.
std::vector<ControlLayout> FocusableControls() {
    std::vector<ControlLayout> rows;
    for (const ControlId id : orvante::test::TabOrder())
        rows.push_back(LayoutOf(id));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Win32Keyboard, AccessKeyFrom, ::testing::ValuesIn(FocusableControls()),
                         orvante::test::RowName{});

// Chooses by kind, so the set of buttons is stated in the layout table alone.
std::vector<ControlLayout> PushButtons() {
    std::vector<ControlLayout> rows;
    std::copy_if(kFrmCalcControls.begin(), kFrmCalcControls.end(), std::back_inserter(rows),
                 [](const ControlLayout& row) { return row.kind == ControlKind::PushButton; });
    return rows;
}

class LetterWithoutAlt : public FrmCalcFixture, public ::testing::TestWithParam<ControlLayout> {};

// Only Alt makes an access key: a letter typed on a focused button runs neither Exit nor Clear.
TEST_P(LetterWithoutAlt, OnAButtonRunsNothing) {
    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"2");
    focus(GetParam().id);
    for (const char16_t letter : {u'x', u'X', u'c', u'C'})
        typeKey(letter);
    EXPECT_TRUE(IsWindow(mainWindow));
    EXPECT_FALSE(quitPosted);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum1)), "7");
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum2)), "2");
    // 7 and 2 are waiting in the boxes, so a letter that pressed the button of an operation would
    // have filled the result.
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "");
    EXPECT_EQ(focused(), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(Win32Keyboard, LetterWithoutAlt, ::testing::ValuesIn(PushButtons()),
                         orvante::test::RowName{});

// As in a Windows dialog, Enter presses the button that has the focus (in a box it presses
// none: EnterAndEscapeInABoxPressNoButton).
TEST_F(Win32Keyboard, EnterPressesTheFocusedButton) {
    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"2");
    // Puts the focus on the button without pressing it, so 7 * 2 = 14 is the work of Enter.
    focus(ControlId::cmdMult);
    pressKey(VK_RETURN);
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "14");
    EXPECT_EQ(focused(), ControlId::cmdMult);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Win32Keyboard, EnterAndEscapeInABoxPressNoButton) {
    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"2");
    // Both boxes are tried, with numbers that any operation could use, so a default button would
    // show itself in the result.
    for (const ControlId box : {ControlId::txtNum1, ControlId::txtNum2}) {
        focus(box);
        pressKey(VK_RETURN);
        pressKey(VK_ESCAPE);
    }
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "");
    EXPECT_TRUE(IsWindow(mainWindow));
    EXPECT_TRUE(messages.shown.empty());
}

struct ArrowRow {
    std::string_view name;
    ControlId from;
    UINT key;
};

class ArrowKey : public FrmCalcFixture, public ::testing::TestWithParam<ArrowRow> {};

// frmCalc is a window, not a dialog: Tab walks its controls, and the arrows move no focus, on a
// button as in a box (where they move the caret), as on every other front end.
TEST_P(ArrowKey, LeavesTheFocusWhereItIs) {
    // Gives the caret in txtNum1 a text to move in.
    paste(ControlId::txtNum1, u"7");
    focus(GetParam().from);
    pressKey(GetParam().key);
    EXPECT_EQ(focused(), GetParam().from);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Win32Keyboard, ArrowKey, ::testing::Values(
    ArrowRow{"DownOnPlus",       ControlId::cmdPlus,  VK_DOWN},
    ArrowRow{"RightOnPlus",      ControlId::cmdPlus,  VK_RIGHT},
    ArrowRow{"UpOnPlus",         ControlId::cmdPlus,  VK_UP},
    ArrowRow{"LeftOnExp",        ControlId::cmdExp,   VK_LEFT},
    ArrowRow{"DownInFirstBox",   ControlId::txtNum1,  VK_DOWN},
    ArrowRow{"UpInSecondBox",    ControlId::txtNum2,  VK_UP}),
    orvante::test::RowName{});
// clang-format on

class Tooltips : public FrmCalcFixture, public ::testing::TestWithParam<ControlLayout> {};

// Asks the tooltip control itself what it holds for each layout row, instead of hovering and
// waiting for a tip to appear.
TEST_P(Tooltips, CarryTheRowsTextAndNoneWhereItIsEmpty) {
    const ControlLayout& row = GetParam();
    // With no parent given, the search runs over top-level windows, where tooltips live, so it can
    // also meet those of other programs.
    const HWND tooltip = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr);
    HWND ours = tooltip;
    // Steps to the next tooltip window until one is owned by this test's window. The loop ends
    // with null when there is none, which the assertion below turns into a failure.
    while (ours != nullptr && GetWindow(ours, GW_OWNER) != mainWindow)
        ours = FindWindowExW(nullptr, ours, TOOLTIPS_CLASSW, nullptr);
    ASSERT_NE(ours, nullptr);
    // Both tooltip messages write through lpszText into this buffer. It has room for 79 characters
    // and the terminator, so longer texts in the table would need a larger one.
    wchar_t text[80]{};
    TTTOOLINFOW tool{};
    // The size of the structure without its last reserved member, a form that older common
    // controls accept as well.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = mainWindow;
    // A tool is looked up by owner window and id together, and the id used here is the control's
    // own handle.
    tool.uId = reinterpret_cast<UINT_PTR>(control(row.id));
    tool.lpszText = text;
    const bool found = SendMessageW(ours, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool));
    // Checks both directions: a row with text must have a tool, and a row with an empty text must
    // have none registered.
    EXPECT_EQ(found, !row.tooltip.empty());
    if (found) {
        // Runs only for a tool that exists, as there is no text to compare for the others.
        SendMessageW(ours, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
        EXPECT_EQ(PrintableText(Utf16Text(text)), PrintableText(row.tooltip));
    }
}

// Every row: an empty tooltip in the table means the control has none.
INSTANTIATE_TEST_SUITE_P(Win32Keyboard, Tooltips, ::testing::ValuesIn(kFrmCalcControls),
                         orvante::test::RowName{});

} // namespace
} // namespace orvante::win32::test
