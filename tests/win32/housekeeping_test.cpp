// The check on the second number at each keystroke, Clear, the click on the result box, and
// which clicks reach dispatch.

#include "tests/support/row_name.h"
#include "tests/win32/frm_calc_fixture.h"
#include "window/report_failure.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace orvante::win32::test {
namespace {

// Rows print as their names.
using orvante::test::PrintTo;

// Supplies the fixture to the tests without parameters; the typing rows below need a suite of
// their own because their base carries the row.
class Win32Housekeeping : public FrmCalcFixture, public ::testing::Test {};

// A row is a first number, a run of keys and the answer expected after each key. "1E999" expects
// "----o": the number stays in range up to 1E99 and leaves it with the last 9.
struct TypingRow {
    std::string_view name;
    std::u16string_view num1;
    std::u16string_view keys;   // typed into txtNum2, which starts empty; \b deletes
    std::string_view afterEach; // per key: e "error", o the overflow message, - nothing
};

class TypingIntoSecondNumber : public FrmCalcFixture, public ::testing::TestWithParam<TypingRow> {};

// The keys are typed one at a time because the check runs on each change, not when the box is
// left. "5\b" shows it: 0 / 5 is silent, then the deletion leaves two empty boxes and gives e.
TEST_P(TypingIntoSecondNumber, ChecksAtEachKeystroke) {
    const TypingRow& row = GetParam();
    paste(ControlId::txtNum1, row.num1);
    pressKey(VK_TAB);
    // Stops the test if Tab went elsewhere, since the keys would then land in another control and
    // the comparison would mean nothing.
    ASSERT_EQ(focused(), ControlId::txtNum2);

    std::string seen;
    for (const char16_t key : row.keys) {
        const std::size_t before = messages.shown.size();
        typeKey(key);
        // Silence is recorded as a character too, which keeps position n of the string tied to key
        // n.
        if (messages.shown.size() == before) {
            seen += '-';
        } else {
            ASSERT_EQ(messages.shown.size(), before + 1) << "one message per keystroke";
            const std::u16string& message = messages.shown.back().message;
            seen += message == u"error"                                ? 'e'
                    : message == FailureMessage(FailureKind::Overflow) ? 'o'
                                                                       : '?';
        }
    }
    EXPECT_EQ(seen, row.afterEach);
    EXPECT_TRUE(IsWindow(mainWindow));
    // A message must not take the focus away for good, or the user's next key would be lost.
    EXPECT_EQ(focused(), ControlId::txtNum2) << "typing goes on where it was";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Win32Housekeeping, TypingIntoSecondNumber, ::testing::Values(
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

TEST_F(Win32Housekeeping, ChangingFirstNumberAloneRunsNoCheck) {
    // The keys 0 and \b leave the first number reading as zero beside an empty second box, the
    // very state that reports "error" when txtNum2 changes.
    focus(ControlId::txtNum1);
    typeKey(u'0');
    typeKey(u'\b');
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(Win32Housekeeping, ClearShowsErrorOnceInsideItThenEmptiesAndFocusesFirstNumber) {
    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"2");
    // Leaves 9 in the result box, so finding it empty during the message means that Clear had
    // already emptied it.
    click(ControlId::cmdPlus);

    click(ControlId::cmdClear);

    ASSERT_EQ(messages.shown.size(), 1u);
    const RecordingPresenter::Shown& during = messages.shown.front();
    EXPECT_EQ(PrintableText(during.message), "error");
    EXPECT_EQ(PrintableText(during.result), "") << "result emptied first";
    EXPECT_EQ(PrintableText(during.num1), "") << "then the first number";
    EXPECT_EQ(PrintableText(during.num2), "");
    // Together with the last assertion this fixes the order: the message comes first, then the
    // focus moves to txtNum1.
    EXPECT_NE(during.focus, control(ControlId::txtNum1)) << "focus moves only after the message";
    for (const ControlId box : {ControlId::txtNum1, ControlId::txtNum2, ControlId::txtResult})
        EXPECT_EQ(PrintableText(textOf(box)), "");
    EXPECT_EQ(focused(), ControlId::txtNum1);
}

// The 7 is removed without a message, because txtNum2 has nothing to lose and so does not change.
TEST_F(Win32Housekeeping, ClearWithSecondNumberAlreadyEmptyShowsNothing) {
    paste(ControlId::txtNum1, u"7");
    click(ControlId::cmdClear);
    EXPECT_TRUE(messages.shown.empty()) << "setting the same text is no change";
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum1)), "");
    EXPECT_EQ(focused(), ControlId::txtNum1);
}

TEST_F(Win32Housekeeping, ClickInResultBoxSendsFocusToFirstNumber) {
    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"2");
    click(ControlId::cmdPlus);
    // Without this step the focus might already be where the click should send it.
    focus(ControlId::cmdDiv);

    clickInside(ControlId::txtResult);

    EXPECT_EQ(focused(), ControlId::txtNum1);
    // 7 + 2 is still shown, so the click moved the focus and left the result alone.
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "9");
    EXPECT_TRUE(messages.shown.empty());
}

// The wiring table alone decides what a click runs: each one reaches dispatch, wired or not.
TEST_F(Win32Housekeeping, ClicksInEveryBoxAndTheLabelReachDispatch) {
    for (const ControlId id :
         {ControlId::txtNum1, ControlId::txtNum2, ControlId::txtResult, ControlId::lblBCalc}) {
        // Clears what earlier clicks, and the focus changes they cause, have recorded.
        frmCalc->dispatched.clear();
        clickInside(id);
        const SpiedWindow::Dispatched click{id, Event::Click};
        EXPECT_EQ(std::count(frmCalc->dispatched.begin(), frmCalc->dispatched.end(), click), 1)
            << LayoutOf(id).name;
    }
    EXPECT_TRUE(messages.shown.empty());
}

// A release is a click only when the press before it was in the same control: after a whole
// click, a press elsewhere dragged into the box and released there is none.
TEST_F(Win32Housekeeping, AReleaseWithoutItsOwnPressIsNoClick) {
    for (const ControlId id :
         {ControlId::txtNum1, ControlId::txtNum2, ControlId::txtResult, ControlId::lblBCalc}) {
        frmCalc->dispatched.clear();
        // A complete click comes first, so that a remembered press which is not reset by its
        // release would let the lone release below count as a second click.
        clickInside(id);
        PostMessageW(control(id), WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
        pump();
        const SpiedWindow::Dispatched click{id, Event::Click};
        // Still 1 after two releases: the first had its press, the second did not.
        EXPECT_EQ(std::count(frmCalc->dispatched.begin(), frmCalc->dispatched.end(), click), 1)
            << LayoutOf(id).name;
    }
}

} // namespace
} // namespace orvante::win32::test
