/*
 * Drives the clear button, a click on the result box and the check that runs on each change of the
 * second box, all through FakeWindow, which logs reads, writes, focus moves and messages in order.
 * That check reads the second box, then the first, and shows "error" when both read as zero.
 * Clearing sets off the same check, so the Clear tests depend on it too. Texts given to the
 * constructor are not logged, so a log begins with the action under test.
 */
#include "calc/failure.h"
#include "tests/support/fake_window.h"
#include "tests/support/row_name.h"
#include "window/report_failure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace orvante {
namespace {

// Rows print as their names.
using test::PrintTo;

using test::FakeWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

const std::u16string kError = u"error";

TEST(Clear, ShowsErrorInTheMiddleThenEmptiesAndFocuses) {
    FakeWindow window(u"7", u"2", u"9");
    window.focus = ControlId::cmdClear;
    window.dispatch(ControlId::cmdClear, Event::Click);
    // Emptying the second box changes it from "2", so its check runs inside that setText, before
    // the focus moves. The first box is empty by then and both read as zero, hence the error. Were
    // the second box emptied first, the check would still find 7 in the first and stay silent.
    EXPECT_THAT(window.log,
                ElementsAre("set txtResult ", "set txtNum1 ", "set txtNum2 ", "change txtNum2",
                            "read txtNum2", "read txtNum1", "message error", "focus txtNum1"));
    EXPECT_EQ(window.boxes[ControlId::txtNum1], u"");
    EXPECT_EQ(window.boxes[ControlId::txtNum2], u"");
    EXPECT_EQ(window.boxes[ControlId::txtResult], u"");
    EXPECT_EQ(window.focus, ControlId::txtNum1);
}

// Setting a box to the text it already holds is no change, so nothing is checked.
TEST(Clear, ShowsNothingWhenTheSecondBoxWasAlreadyEmpty) {
    FakeWindow window(u"7", u"", u"7");
    window.dispatch(ControlId::cmdClear, Event::Click);
    EXPECT_THAT(window.messages(), IsEmpty());
    EXPECT_EQ(window.boxes[ControlId::txtNum1], u"");
    EXPECT_EQ(window.boxes[ControlId::txtResult], u"");
    EXPECT_EQ(window.focus, ControlId::txtNum1);
}

TEST(ResultClick, SendsTheFocusToTheFirstBoxAndKeepsTheResult) {
    FakeWindow window(u"7", u"2", u"3.5");
    window.focus = ControlId::txtResult;
    window.dispatch(ControlId::txtResult, Event::Click);
    EXPECT_EQ(window.focus, ControlId::txtNum1);
    EXPECT_EQ(window.boxes[ControlId::txtResult], u"3.5");
    EXPECT_THAT(window.messages(), IsEmpty());
}

struct KeystrokeCase {
    const char* name;
    std::u16string num1;
    std::u16string keysIntoNum2;
    // How many times "error" is shown over all the keystrokes, not just after the last.
    int errors;
};

class SecondBoxCheck : public ::testing::TestWithParam<KeystrokeCase> {};

TEST_P(SecondBoxCheck, ShowsErrorAtEachKeystrokeLeavingBothZero) {
    const KeystrokeCase& c = GetParam();
    FakeWindow window(c.num1, u"");
    // Each key is a change of its own: "0.5" passes through "0" and "0.", which both read as zero,
    // and then 0.5, so it shows two errors.
    window.typeKeys(ControlId::txtNum2, c.keysIntoNum2);
    EXPECT_EQ(window.messages(),
              std::vector<std::u16string>(static_cast<std::size_t>(c.errors), kError));
    EXPECT_EQ(window.boxes[ControlId::txtNum2], c.keysIntoNum2); // never undone
}

// Texts without a number, such as "-", "." or "abc", read as zero and do not fail; so does 1E-999,
// which is too small for a double.
INSTANTIATE_TEST_SUITE_P(
    Keystrokes, SecondBoxCheck,
    ::testing::Values(KeystrokeCase{"ZeroAfterStartUp", u"", u"0", 1},
                      KeystrokeCase{"ZeroThenPointThenFive", u"", u"0.5", 2},
                      KeystrokeCase{"MinusSign", u"", u"-", 1},
                      KeystrokeCase{"Point", u"", u".", 1}, KeystrokeCase{"Letter", u"", u"x", 1},
                      KeystrokeCase{"FiveShowsNothing", u"", u"5", 0},
                      KeystrokeCase{"FirstBoxNonZero", u"3", u"0", 0},
                      KeystrokeCase{"FirstBoxMinusZero", u"-0", u"0", 1},
                      KeystrokeCase{"FirstBoxLetters", u"abc", u"0", 1},
                      KeystrokeCase{"FirstBoxUnderflowsToZero", u"1E-999", u"0", 1}),
    test::RowName());

TEST(SecondBoxCheck, DeletingTheLastDigitShowsError) {
    FakeWindow window;
    window.type(ControlId::txtNum2, u"5");
    EXPECT_THAT(window.messages(), IsEmpty());
    window.type(ControlId::txtNum2, u"");
    EXPECT_THAT(window.messages(), ElementsAre(kError));
}

// The first box is read even though 5 already settles that no error is due; this is what lets an
// out-of-range first box be reported on every change.
TEST(SecondBoxCheck, ReadsTheFirstBoxEvenWhenTheSecondIsNonZero) {
    FakeWindow window(u"", u"");
    window.type(ControlId::txtNum2, u"5");
    EXPECT_THAT(window.log, ElementsAre("read txtNum2", "read txtNum1"));
}

TEST(SecondBoxCheck, ChangingTheFirstBoxAloneRunsNothing) {
    FakeWindow window;
    window.type(ControlId::txtNum1, u"0");
    window.type(ControlId::txtNum1, u"");
    EXPECT_THAT(window.log, IsEmpty());
}

// The keystroke that makes the box out of range reports overflow; the text and the
// application both survive it.
TEST(SecondBoxCheck, OutOfRangeKeystrokeReportsOverflowAndKeepsTheText) {
    // The four shorter texts on the way, "1" to "1E99", must read as non-zero numbers in range,
    // since a single message is expected.
    FakeWindow window;
    window.typeKeys(ControlId::txtNum2, u"1E999");
    EXPECT_THAT(window.messages(),
                ElementsAre(std::u16string(FailureMessage(FailureKind::Overflow))));
    EXPECT_EQ(window.boxes[ControlId::txtNum2], u"1E999");
    EXPECT_FALSE(window.ended);
}

TEST(SecondBoxCheck, FirstBoxOutOfRangeReportsOverflowOnEveryChange) {
    FakeWindow window(u"1E999", u"");
    window.typeKeys(ControlId::txtNum2, u"12");
    EXPECT_THAT(window.messages(),
                ElementsAre(std::u16string(FailureMessage(FailureKind::Overflow)),
                            std::u16string(FailureMessage(FailureKind::Overflow))));
}

} // namespace
} // namespace orvante
