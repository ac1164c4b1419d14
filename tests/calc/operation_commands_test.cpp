/*
 * Clicks the operation buttons of a FakeWindow: a click reads the second box, then the first, and
 * either writes the result box or shows one message. The body of OperationWrites also runs the
 * rows that hostile_input_test.cpp and ieee_double_test.cpp add, so changing it changes what those
 * rows check. OperationFails takes the rows that must end in a message, and OperationSeparates
 * those that vary the decimal separator. The plain tests look at the window's log, where the order
 * of reads and a read that must not happen can be seen.
 */
#include "calc/failure.h"
#include "tests/support/failure_name.h"
#include "tests/support/fake_window.h"
#include "tests/support/operation_failure_rows.h"
#include "tests/support/operation_writes.h"
#include "tests/support/printable_text.h"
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

using test::OperationRow;
using test::OperationWrites;

TEST_P(OperationWrites, TheResultAndNothingElse) {
    const OperationRow& c = GetParam();
    // The result box starts with a text that no calculation writes, so a click that writes nothing
    // cannot pass for a correct result.
    FakeWindow window(c.num1, c.num2, u"old");
    ASSERT_TRUE(window.dispatch(c.button, Event::Click));
    EXPECT_EQ(window.boxes[ControlId::txtResult], c.expected);
    EXPECT_EQ(window.boxes[ControlId::txtNum1], c.num1);
    EXPECT_EQ(window.boxes[ControlId::txtNum2], c.num2);
    EXPECT_TRUE(window.messages().empty());
}

INSTANTIATE_TEST_SUITE_P(BothBoxesEmpty, OperationWrites,
                         ::testing::ValuesIn(test::kBothBoxesEmpty), test::RowName());
INSTANTIATE_TEST_SUITE_P(SevenAndTwo, OperationWrites, ::testing::ValuesIn(test::kSevenAndTwo),
                         test::RowName());
INSTANTIATE_TEST_SUITE_P(Edges, OperationWrites, ::testing::ValuesIn(test::kOperationEdges),
                         test::RowName());
INSTANTIATE_TEST_SUITE_P(Halves, OperationWrites, ::testing::ValuesIn(test::kExactHalves),
                         test::RowName());

class OperationFails : public ::testing::TestWithParam<test::OperationFailureCase> {};

// Where to look when a failing row reports something else.
std::string WhereItFails(const test::OperationFailureCase& c) {
    const std::string name(LayoutOf(c.button).name);
    // An overflow has two possible sources, the formula or the reading of a box, so its hint names
    // both; for the other kinds it points to the formula alone.
    if (c.kind == FailureKind::Overflow)
        return name + "'s formula (calc/arithmetic.{h,cpp}) must give a result out of range here, "
                      "or a box must read out of range: RunOperation (calc/commands.cpp) reports "
                      "either as an overflow";
    return name + "'s formula (calc/arithmetic.{h,cpp}) must throw Failure(FailureKind::" +
           std::string(test::FailureName(c.kind)) + ") here";
}

// The failing handler stops, the result box keeps its text, and the window goes on running.
TEST_P(OperationFails, ReportsAndKeepsEveryBox) {
    const test::OperationFailureCase& c = GetParam();
    FakeWindow window(c.num1, c.num2, u"earlier result");
    ASSERT_TRUE(window.dispatch(c.button, Event::Click));
    // Matches the whole list, so a second message after the first failure would fail the row too.
    EXPECT_THAT(window.messages(), ElementsAre(std::u16string(FailureMessage(c.kind))))
        << WhereItFails(c);
    EXPECT_EQ(window.boxes[ControlId::txtResult], u"earlier result");
    EXPECT_EQ(window.boxes[ControlId::txtNum1], c.num1);
    EXPECT_EQ(window.boxes[ControlId::txtNum2], c.num2);
    EXPECT_FALSE(window.ended);
}

INSTANTIATE_TEST_SUITE_P(Failures, OperationFails, ::testing::ValuesIn(test::kOperationFailures),
                         test::RowName());

TEST(OperationCommand, ReadsTheSecondBoxBeforeTheFirstThenWrites) {
    FakeWindow window(u"7", u"2");
    window.dispatch(ControlId::cmdDiv, Event::Click);
    EXPECT_THAT(window.log, ElementsAre("read txtNum2", "read txtNum1", "set txtResult 3.5"));
}

TEST(OperationCommand, StopsAtTheSecondBoxWhenBothAreOutOfRange) {
    FakeWindow window(u"1E999", u"-1E999");
    window.dispatch(ControlId::cmdPlus, Event::Click);
    // The first box has no read in the log: the failure in reading the second leaves the handler
    // before it gets there. One click therefore reports one overflow, though both boxes would give
    // one.
    EXPECT_THAT(window.log,
                ElementsAre("read txtNum2", "message " + test::PrintableText(FailureMessage(
                                                             FailureKind::Overflow))));
}

TEST(OperationCommand, NeverReadsTheResultBoxNorMovesTheFocus) {
    FakeWindow window(u"2", u"3", u"99");
    window.focus = ControlId::cmdPlus;
    window.dispatch(ControlId::cmdPlus, Event::Click);
    // The second click finds the first one's 5 in the result box and must again give 2 + 3 = 5, so
    // an earlier result never feeds into the next.
    window.dispatch(ControlId::cmdPlus, Event::Click);
    EXPECT_EQ(window.boxes[ControlId::txtResult], u"5");
    EXPECT_EQ(window.focus, ControlId::cmdPlus);
    for (const std::string& entry : window.log)
        EXPECT_NE(entry, "read txtResult");
}

struct SeparatorCase {
    const char* name;
    // Any length is allowed, not just one character.
    std::u16string separator;
    std::u16string num1;
    std::u16string num2;
    ControlId button;
    std::u16string expected;
};

class OperationSeparates : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(OperationSeparates, WithTheLocaleSeparatorWhole) {
    const SeparatorCase& c = GetParam();
    FakeWindow window(c.num1, c.num2);
    // Set before the click, since the result is written with it during the dispatch. The rows type
    // whole numbers only, so they test the separator in writing and not in reading.
    window.separator = c.separator;
    ASSERT_TRUE(window.dispatch(c.button, Event::Click));
    EXPECT_EQ(window.boxes[ControlId::txtResult], c.expected);
}

// Separators of several characters show whether one is cut to its first. 1 / 4194304 is exactly
// 2.384185791015625E-07: its exponent is below -4, so it takes the exponent form, and its 16th
// digit is an exact half, which rounds away from zero to end in 563. The average of 7 and 2 is
// 4.5, written "4<->5".
INSTANTIATE_TEST_SUITE_P(
    Locales, OperationSeparates,
    ::testing::Values(SeparatorCase{"Comma", u",", u"1", u"2", ControlId::cmdDiv, u"0,5"},
                      SeparatorCase{"TwoCharacters", u"::", u"1", u"2", ControlId::cmdDiv, u"0::5"},
                      SeparatorCase{"TwoCharactersInExponentForm", u"::", u"1", u"4194304",
                                    ControlId::cmdDiv, u"2::38418579101563E-07"},
                      SeparatorCase{"ThreeCharacters", u"<->", u"7", u"2", ControlId::cmdAVG,
                                    u"4<->5"}),
    test::RowName());

} // namespace
} // namespace orvante
