// frmCalc driven as the user drives it: keystrokes through the dialog manager, button clicks,
// the click in the result box, Tab, the access keys, failures and closing.

#include "tests/support/operation_rows.h"
#include "tests/support/row_name.h"
#include "tests/support/tab_order.h"
#include "tests/win32/frm_calc_fixture.h"
#include "window/report_failure.h"
#include "window/win32/controls_from_layout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

namespace orvante::win32::test {
namespace {

// Rows print as their names.
using orvante::test::PrintTo;

// FrmCalcFixture has no googletest base of its own, so each suite pairs it with Test or
// TestWithParam. Googletest builds a new object per test, so each test starts with a new window
// and an empty message record.
class FrmCalc : public FrmCalcFixture, public ::testing::Test {};

// Other tests lean on this starting state: the Tab tests count their steps from txtNum1, and the
// typing tests append keys to an empty txtNum2.
TEST_F(FrmCalc, StartsWithEmptyBoxesFocusInFirstNumberAndNoMessage) {
    EXPECT_TRUE(IsWindowVisible(frame));
    for (const ControlId box : {ControlId::txtNum1, ControlId::txtNum2, ControlId::txtResult})
        EXPECT_EQ(PrintableText(textOf(box)), "");
    EXPECT_EQ(focused(), ControlId::txtNum1);
    EXPECT_TRUE(messages.shown.empty());
}

using orvante::test::OperationCase;

// Each row gets its own window, so a result left by one row cannot make the next one pass.
class Operation : public FrmCalcFixture, public ::testing::TestWithParam<OperationCase> {};

TEST_P(Operation, WritesItsResultAndLeavesTheEntriesAlone) {
    const OperationCase& row = GetParam();
    paste(ControlId::txtNum1, row.num1);
    paste(ControlId::txtNum2, row.num2);
    click(row.button);
    // Results use the locale's separator; the table writes them with a point.
    std::u16string expected;
    // The result is rebuilt character by character: 3.5 in the table becomes 3,5 where the
    // separator is a comma. The entries need no such step, since they are compared with the text
    // that was pasted.
    for (const char16_t c : row.expected) {
        if (c == u'.')
            expected += frmCalc->decimalSeparator();
        else
            expected += c;
    }
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), PrintableText(expected));
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum1)), PrintableText(row.num1));
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum2)), PrintableText(row.num2));
    // The record spans the pastes as well as the click, so a message raised by the check on the
    // second number fails the row too.
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(SevenAndTwo, Operation, ::testing::ValuesIn(orvante::test::kSevenAndTwo),
                         orvante::test::RowName{});
INSTANTIATE_TEST_SUITE_P(Edges, Operation, ::testing::ValuesIn(orvante::test::kOperationEdges),
                         orvante::test::RowName{});

// One operation that must fail: the two entries, the button that is clicked and the failure whose
// text must be shown.
struct FailureRow {
    std::string_view name;
    std::u16string_view num1;
    std::u16string_view num2;
    ControlId button;
    // 5 / 0 expects DivisionByZero, but 0 / 0, written as two empty boxes, expects Overflow. The
    // two cases must not be merged.
    FailureKind kind;
};

class FailingOperation : public FrmCalcFixture, public ::testing::TestWithParam<FailureRow> {};

TEST_P(FailingOperation, ReportsOnceAndKeepsWindowAndResult) {
    const FailureRow& row = GetParam();
    // A successful 40 + 1 puts 41 in the result box first. Without it an empty box could not tell
    // a kept result from an erased one.
    paste(ControlId::txtNum1, u"40");
    paste(ControlId::txtNum2, u"1");
    click(ControlId::cmdPlus);
    paste(ControlId::txtNum1, row.num1);
    paste(ControlId::txtNum2, row.num2);
    // Counted after the pastes, because changing the second number can itself raise a message: in
    // ZeroOverZero, txtNum2 goes from 1 to empty while txtNum1 is empty. Only what the click adds
    // is measured below.
    const std::size_t before = messages.shown.size();

    click(row.button);

    // An assertion that stops the test, because back() on an empty vector is undefined.
    ASSERT_EQ(messages.shown.size(), before + 1);
    EXPECT_EQ(PrintableText(messages.shown.back().message),
              PrintableText(FailureMessage(row.kind)));
    EXPECT_EQ(PrintableText(messages.shown.back().title), "ORVANTE");
    // Still the 41 from the setup, so the failing click wrote nothing to the result box.
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "41");
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_FALSE(quitPosted);

    // A second calculation in the same window, 7 * 2 = 14, shows that the failure left no state
    // behind that blocks later clicks.
    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"2");
    click(ControlId::cmdMult);
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "14") << "the window goes on working";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FrmCalc, FailingOperation, ::testing::Values(
    FailureRow{"DivisionByZero",      u"5",    u"0",    ControlId::cmdDiv,  FailureKind::DivisionByZero},
    FailureRow{"ZeroOverZero",        u"",     u"",     ControlId::cmdDiv,  FailureKind::Overflow},
    FailureRow{"NegativeRoot",        u"-8",   u"0.5",  ControlId::cmdExp,  FailureKind::InvalidArgument},
    FailureRow{"FirstOutOfRange",     u"1E999", u"1",   ControlId::cmdPlus, FailureKind::Overflow}),
    orvante::test::RowName{});
// clang-format on

struct TypingRow {
    // Taken together, the rows expect "error" when both numbers read as zero, and an empty box, a
    // lone minus sign or a letter counts as zero. A number out of range in either box gives the
    // overflow message instead.
    std::string_view name;
    std::u16string_view num1;
    std::u16string_view keys;   // typed into txtNum2, which starts empty; \b deletes
    // Has one character per key, so its length must equal that of keys, with \b counted as a key:
    // "5\b" pairs with "-e".
    std::string_view afterEach; // per key: e "error", o the overflow message, - nothing
};

class TypingIntoSecondNumber : public FrmCalcFixture, public ::testing::TestWithParam<TypingRow> {};

// Builds a string with one letter per keystroke and compares it whole, so a mismatch shows at
// which key the check went wrong. For 0.5 with the first box empty, "0" and "0." still read as
// zero and give e, then "0.5" gives -, which makes "ee-".
TEST_P(TypingIntoSecondNumber, ChecksAtEachKeystroke) {
    const TypingRow& row = GetParam();
    paste(ControlId::txtNum1, row.num1);
    // Pasting leaves the focus in txtNum1, so one Tab reaches txtNum2. The assertion below guards
    // the loop, because typeKey sends to whichever control has the focus.
    pressKey(VK_TAB);
    ASSERT_EQ(focused(), ControlId::txtNum2);

    std::string seen;
    for (const char16_t key : row.keys) {
        // Taken anew for each key, so that a message is charged to the key that caused it.
        const std::size_t before = messages.shown.size();
        typeKey(key);
        if (messages.shown.size() == before) {
            seen += '-';
        } else {
            ASSERT_EQ(messages.shown.size(), before + 1) << "one message per keystroke";
            const std::u16string& message = messages.shown.back().message;
            // No row contains ?, so a message with some other text makes the final comparison fail
            // instead of passing as a known one.
            seen += message == u"error"                                ? 'e'
                    : message == FailureMessage(FailureKind::Overflow) ? 'o'
                                                                       : '?';
        }
    }
    EXPECT_EQ(seen, row.afterEach);
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_EQ(focused(), ControlId::txtNum2) << "typing goes on where it was";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FrmCalc, TypingIntoSecondNumber, ::testing::Values(
    TypingRow{"ZeroWithFirstEmpty",   u"",  u"0",       "e"},
    TypingRow{"FiveThenDeleted",      u"",  u"5\b",     "-e"},
    TypingRow{"ZeroPointFive",        u"",  u"0.5",     "ee-"},
    TypingRow{"MinusSign",            u"",  u"-",       "e"},
    TypingRow{"Letter",               u"0", u"x",       "e"},
    TypingRow{"ZeroWithThreeFirst",   u"3", u"0",       "-"},
    TypingRow{"OutOfRangeAtLastKey",  u"",  u"1E999",   "----o"},
    TypingRow{"FirstOutOfRange",      u"1E999", u"7",   "o"}),
    orvante::test::RowName{});
// clang-format on

TEST_F(FrmCalc, ClearShowsErrorOnceInsideItThenEmptiesAndFocusesFirstNumber) {
    // 7 + 2 fills the result box with 9, so all three boxes hold text that Clear has to remove.
    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"2");
    click(ControlId::cmdPlus);

    click(ControlId::cmdClear);

    // Emptying txtNum2 is a change made while txtNum1 is already empty, so the check sees two
    // zeros and reports once. The 7 + 2 before it must have added no message.
    ASSERT_EQ(messages.shown.size(), 1u);
    // The recorder's entry holds the boxes and the focus as they were while the message was up.
    // That shows the order of the steps inside Clear, which the final state cannot.
    const RecordingPresenter::Shown& during = messages.shown.front();
    EXPECT_EQ(PrintableText(during.message), "error");
    EXPECT_EQ(PrintableText(during.result), "") << "result emptied first";
    EXPECT_EQ(PrintableText(during.num1), "") << "then the first number";
    EXPECT_EQ(PrintableText(during.num2), "");
    EXPECT_NE(during.focus, control(ControlId::txtNum1)) << "focus moves only after the message";
    for (const ControlId box : {ControlId::txtNum1, ControlId::txtNum2, ControlId::txtResult})
        EXPECT_EQ(PrintableText(textOf(box)), "");
    EXPECT_EQ(focused(), ControlId::txtNum1);
}

// Here txtNum2 is empty before Clear, so no change sets off the check, although both boxes end up
// empty just as in the test above.
TEST_F(FrmCalc, ClearWithSecondNumberAlreadyEmptyShowsNothing) {
    paste(ControlId::txtNum1, u"7");
    click(ControlId::cmdClear);
    EXPECT_TRUE(messages.shown.empty()) << "setting the same text is no change";
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum1)), "");
    EXPECT_EQ(focused(), ControlId::txtNum1);
}

TEST_F(FrmCalc, TabFollowsTheTableOrderPassingOverTheLabel) {
    // From txtNum1, once round and back to it.
    std::vector<ControlId> expected = orvante::test::TabOrder();
    // The focus already stands on the first entry, so the first Tab lands on the second. An order
    // A, B, C is therefore expected as B, C, A.
    std::rotate(expected.begin(), expected.begin() + 1, expected.end());
    std::vector<ControlId> visited;
    // As many Tabs as there are entries: fewer would not show the wrap back to txtNum1, and more
    // would repeat controls.
    for (std::size_t i = 0; i < expected.size(); ++i) {
        pressKey(VK_TAB);
        visited.push_back(focused());
    }
    EXPECT_EQ(visited, expected);
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmCalc, ShiftTabWalksTheTabOrderBackwards) {
    // Compared without rotation, so this list has to begin with the control that one Shift+Tab
    // reaches from txtNum1.
    const std::vector<ControlId> expected = orvante::test::BackwardTabOrder();
    std::vector<ControlId> visited;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        pressShifted(VK_TAB);
        visited.push_back(focused());
    }
    EXPECT_EQ(visited, expected);
    EXPECT_TRUE(messages.shown.empty());
}

// Records the menu commands frmCalc receives, for as long as it lives.
class MenuCommandLog {
public:
    // The window keeps a raw pointer to this object as the subclass data, so the log must stay at
    // its address while it is attached. Copying is deleted for that reason.
    explicit MenuCommandLog(HWND frame) : frame_(frame) {
        SetWindowSubclass(frame_, Record, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    }
    // If the window was destroyed first, Record has already detached itself on WM_NCDESTROY and
    // the handle is no longer valid here.
    ~MenuCommandLog() {
        if (IsWindow(frame_))
            RemoveWindowSubclass(frame_, Record, kSubclassId);
    }
    MenuCommandLog(const MenuCommandLog&) = delete;
    MenuCommandLog& operator=(const MenuCommandLog&) = delete;

    std::vector<UINT> commands;

private:
    // Windows identifies a subclass by procedure and id together, so a second log on the same
    // window would take over the first one's entry. Keep one log per window at a time.
    static constexpr UINT_PTR kSubclassId = 0x4D454E55; // "MENU"

    static LRESULT CALLBACK Record(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR subclassId, DWORD_PTR self) noexcept {
        // A menu choice has zero in both lParam and the high word of wParam. Control notifications
        // carry the control's handle in lParam, and accelerators put 1 in the high word.
        if (message == WM_COMMAND && lParam == 0 && HIWORD(wParam) == 0)
            reinterpret_cast<MenuCommandLog*>(self)->commands.push_back(LOWORD(wParam));
        // A subclass has to be removed before its window is gone, and WM_NCDESTROY is the last
        // message the window receives.
        if (message == WM_NCDESTROY)
            RemoveWindowSubclass(window, Record, subclassId);
        // Each message is passed on, so the log watches frmCalc without changing how it reacts.
        return DefSubclassProc(window, message, wParam, lParam);
    }

    HWND frame_;
};

struct MenuKeyRow {
    std::string_view name;
    char16_t letter;
    // The id expected in the low word of WM_COMMAND, where Record reads it.
    UINT command;
};

class MenuAccessKey : public FrmCalcFixture, public ::testing::TestWithParam<MenuKeyRow> {};

TEST_P(MenuAccessKey, ChoosesItsEmptyEntryAndNothingRuns) {
    // 0 + 8 = 8 gives each box a known text, so a command that cleared or recalculated would be
    // noticed below.
    paste(ControlId::txtNum1, u"0");
    paste(ControlId::txtNum2, u"8");
    click(ControlId::cmdPlus);
    focus(ControlId::txtNum2);
    MenuCommandLog log(frame);

    pressAlt(GetParam().letter);

    // Comparing with a one-element vector checks both the id and that the command arrived once.
    EXPECT_EQ(log.commands, std::vector<UINT>{GetParam().command}) << "the entry was chosen";
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum1)), "0");
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum2)), "8");
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "8");
    EXPECT_EQ(focused(), ControlId::txtNum2);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_FALSE(quitPosted);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FrmCalc, MenuAccessKey, ::testing::Values(
    MenuKeyRow{"AltFChoosesFile",  u'f', kFileMenuCommandId},
    MenuKeyRow{"AltAChoosesAbout", u'a', kFileMenuCommandId + 1}),
    orvante::test::RowName{});
// clang-format on

class AccessKeyFrom : public FrmCalcFixture, public ::testing::TestWithParam<ControlLayout> {};

// Runs once for each control that takes the focus, since the access key must work wherever the
// user happens to be.
TEST_P(AccessKeyFrom, AltCClears) {
    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"2");
    focus(GetParam().id);
    pressAlt(u'c');
    // The single message is the one Clear raises when it empties txtNum2 from 2 with txtNum1
    // already empty.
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
    EXPECT_FALSE(IsWindow(frame));
    // The SpiedWindow object outlives its window and must drop the handle once the window is
    // destroyed.
    EXPECT_EQ(frmCalc->handle(), nullptr);
    // Set by pump when it takes WM_QUIT from the queue, so the exit reached the message loop and
    // did not stop at closing the window.
    EXPECT_TRUE(quitPosted);
    EXPECT_TRUE(messages.shown.empty());
}

// Turns the ids of the tab order into layout rows, which carry the names the tests are labelled
// with. The label is not in that order, so it yields no row.
std::vector<ControlLayout> FocusableControls() {
    std::vector<ControlLayout> rows;
    for (const ControlId id : orvante::test::TabOrder())
        rows.push_back(LayoutOf(id));
    return rows;
}

INSTANTIATE_TEST_SUITE_P(FrmCalc, AccessKeyFrom, ::testing::ValuesIn(FocusableControls()),
                         orvante::test::RowName{});

// Picks the buttons out of the layout table by kind, so a button added there joins these tests
// without an edit here.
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
    // Both cases are tried, as access keys do not depend on case. Each letter goes to the control
    // that has the focus at that moment, so the last assertion also shows that they all reached
    // the button.
    for (const char16_t letter : {u'x', u'X', u'c', u'C'})
        typeKey(letter);
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_FALSE(quitPosted);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum1)), "7");
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum2)), "2");
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "");
    EXPECT_EQ(focused(), GetParam().id);
}

INSTANTIATE_TEST_SUITE_P(FrmCalc, LetterWithoutAlt, ::testing::ValuesIn(PushButtons()),
                         orvante::test::RowName{});

// As in a Windows dialog, Enter presses the button that has the focus (in a box it presses
// none: EnterAndEscapeInABoxPressNoButton).
TEST_F(FrmCalc, EnterPressesTheFocusedButton) {
    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"2");
    // Focus is set without a click, so the 14 in the result box can come from Enter alone.
    focus(ControlId::cmdMult);
    pressKey(VK_RETURN);
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "14");
    EXPECT_EQ(focused(), ControlId::cmdMult);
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
    paste(ControlId::txtNum1, u"7");
    // Starting on a button covers the case where a dialog would move the focus within a group.
    // Starting in a box covers the edit control's own use of the arrows.
    focus(GetParam().from);
    pressKey(GetParam().key);
    EXPECT_EQ(focused(), GetParam().from);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "");
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FrmCalc, ArrowKey, ::testing::Values(
    ArrowRow{"DownOnPlus",       ControlId::cmdPlus,  VK_DOWN},
    ArrowRow{"RightOnPlus",      ControlId::cmdPlus,  VK_RIGHT},
    ArrowRow{"UpOnPlus",         ControlId::cmdPlus,  VK_UP},
    ArrowRow{"LeftOnExp",        ControlId::cmdExp,   VK_LEFT},
    ArrowRow{"DownInFirstBox",   ControlId::txtNum1,  VK_DOWN},
    ArrowRow{"UpInSecondBox",    ControlId::txtNum2,  VK_UP}),
    orvante::test::RowName{});
// clang-format on

TEST_F(FrmCalc, ClickInResultBoxSendsFocusToFirstNumber) {
    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"2");
    click(ControlId::cmdPlus);
    // Moves the focus away from txtNum1, so that finding it there afterwards proves the click sent
    // it. Focus alone runs no division, or the result would no longer be 9.
    focus(ControlId::cmdDiv);

    clickInside(ControlId::txtResult);

    EXPECT_EQ(focused(), ControlId::txtNum1);
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "9");
    EXPECT_TRUE(messages.shown.empty());
}

// The wiring table alone decides what a click runs: each one reaches dispatch, wired or not.
TEST_F(FrmCalc, ClicksInEveryBoxAndTheLabelReachDispatch) {
    for (const ControlId id :
         {ControlId::txtNum1, ControlId::txtNum2, ControlId::txtResult, ControlId::lblBCalc}) {
        // Emptied for each control, so the count below covers this click alone.
        frmCalc->dispatched.clear();
        clickInside(id);
        const SpiedWindow::Dispatched click{id, Event::Click};
        // Counts the one matching pair of control and event, because other events may be
        // dispatched during the same click. Exactly 1 also rules out a click reported on both
        // press and release.
        EXPECT_EQ(std::count(frmCalc->dispatched.begin(), frmCalc->dispatched.end(), click), 1)
            << LayoutOf(id).name;
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FrmCalc, EnterAndEscapeInABoxPressNoButton) {
    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"2");
    // The dialog manager turns Enter and Escape into commands for a default and a cancel button.
    // Neither may calculate, clear or close here.
    for (const ControlId box : {ControlId::txtNum1, ControlId::txtNum2}) {
        focus(box);
        pressKey(VK_RETURN);
        pressKey(VK_ESCAPE);
    }
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "");
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_TRUE(messages.shown.empty());
}

// Tearing down the boxes while they hold 7 and 2 must not look like a change to the second number,
// which would run the check and show a message.
TEST_F(FrmCalc, ClosingWithNumbersEndsWithoutMessage) {
    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"2");
    closeWindow();
    EXPECT_FALSE(IsWindow(frame));
    EXPECT_TRUE(quitPosted);
    EXPECT_TRUE(messages.shown.empty());
}

// Both numbers read as zero after each of these keys. In txtNum2 the same 0 would give "error", so
// the silence shows that the check hangs on the second box alone.
TEST_F(FrmCalc, ChangingFirstNumberAloneRunsNoCheck) {
    focus(ControlId::txtNum1);
    typeKey(u'0');
    typeKey(u'\b');
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace orvante::win32::test
