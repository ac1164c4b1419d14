/*
 * Clicks the operation buttons on a FakeWindow and checks the boxes, messages and log it is left
 * with. Tables of cases drive the tests for results, failures and decimal separators, while the
 * plain tests fix the order in which the boxes are read and what a click must leave alone. Each
 * test sets up the window fully before dispatching, since the handler reads it during the click.
 */
#include "calc/failure.h"
#include "tests/support/fake_window.h"
#include "tests/support/operation_cases.h"
#include "tests/support/printable_text.h"
#include "tests/support/row_name.h"
#include "window/report_failure.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>

namespace orvante {
namespace {

// Rows print as their names.
using testing::PrintTo;

using ::testing::ElementsAre;
using testing::FakeWindow;

using testing::OperationCase;
using testing::OperationWrites;

// The result box starts as "old", so a handler that writes nothing leaves that text behind. The
// inputs are compared as the exact text put in, so rewriting a number in another form would fail
// too.
TEST_P(OperationWrites, TheResultAndNothingElse) {
    const OperationCase& c = GetParam();
    FakeWindow window(c.num1, c.num2, u"old");
    ASSERT_TRUE(window.dispatch(c.button, Event::Click));
    EXPECT_EQ(window.boxes[ControlId::txtResult], c.expected);
    EXPECT_EQ(window.boxes[ControlId::txtNum1], c.num1);
    EXPECT_EQ(window.boxes[ControlId::txtNum2], c.num2);
    EXPECT_TRUE(window.messages().empty());
}

// The prefix is part of the full test name, so a row's name has to be unique only within its own
// table.
INSTANTIATE_TEST_SUITE_P(BothBoxesEmpty, OperationWrites,
                         ::testing::ValuesIn(testing::kBothBoxesEmpty), testing::RowName());
INSTANTIATE_TEST_SUITE_P(SevenAndTwo, OperationWrites, ::testing::ValuesIn(testing::kSevenAndTwo),
                         testing::RowName());
INSTANTIATE_TEST_SUITE_P(Edges, OperationWrites, ::testing::ValuesIn(testing::kOperationEdges),
                         testing::RowName());
INSTANTIATE_TEST_SUITE_P(Halves, OperationWrites, ::testing::ValuesIn(testing::kExactHalves),
                         testing::RowName());

// One click that must fail: the two box texts, the button, and the kind whose message the user
// should see.
struct FailureCase {
    const char* name;
    std::u16string num1;
    std::u16string num2;
    ControlId button;
    FailureKind kind;
};

class OperationFails : public ::testing::TestWithParam<FailureCase> {};

// The failing handler stops, the result box keeps its text, and the window goes on running.
TEST_P(OperationFails, ReportsAndKeepsEveryBox) {
    const FailureCase& c = GetParam();
    FakeWindow window(c.num1, c.num2, u"earlier result");
    ASSERT_TRUE(window.dispatch(c.button, Event::Click));
    // Asks for exactly one message, so a handler that carried on and reported a second failure
    // would not pass.
    EXPECT_THAT(window.messages(), ElementsAre(std::u16string(FailureMessage(c.kind))));
    EXPECT_EQ(window.boxes[ControlId::txtResult], u"earlier result");
    EXPECT_EQ(window.boxes[ControlId::txtNum1], c.num1);
    EXPECT_EQ(window.boxes[ControlId::txtNum2], c.num2);
    EXPECT_FALSE(window.ended);
}

// Two empty boxes count as 0 / 0, which is Overflow, while 5 / 0 is DivisionByZero. 1E308 + 1E308
// passes the largest double, about 1.8E308, and 1E200 / 1E-200 would be 1E400. 1E999 is already
// too large when its box is read, so it fails whatever the button would compute.
INSTANTIATE_TEST_SUITE_P(
    Failures, OperationFails,
    ::testing::Values(
        FailureCase{"ZeroOverZeroIsOverflow", u"", u"", ControlId::cmdDiv, FailureKind::Overflow},
        FailureCase{"DivisionByZero", u"5", u"0", ControlId::cmdDiv, FailureKind::DivisionByZero},
        FailureCase{"NegativeBaseFractionalExponent", u"-8", u"0.5", ControlId::cmdExp,
                    FailureKind::InvalidArgument},
        FailureCase{"ZeroToANegativePower", u"0", u"-1", ControlId::cmdExp,
                    FailureKind::DivisionByZero},
        FailureCase{"SumOverflows", u"1E308", u"1E308", ControlId::cmdPlus, FailureKind::Overflow},
        FailureCase{"DifferenceOverflows", u"1E308", u"-1E308", ControlId::cmdMinus,
                    FailureKind::Overflow},
        FailureCase{"ProductOverflows", u"1E308", u"10", ControlId::cmdMult, FailureKind::Overflow},
        FailureCase{"QuotientOverflows", u"1E200", u"1E-200", ControlId::cmdDiv,
                    FailureKind::Overflow},
        FailureCase{"PowerOverflows", u"10", u"400", ControlId::cmdExp, FailureKind::Overflow},
        FailureCase{"FirstBoxOutOfRange", u"1E999", u"1", ControlId::cmdPlus,
                    FailureKind::Overflow},
        FailureCase{"SecondBoxOutOfRange", u"1", u"1E999", ControlId::cmdAVG,
                    FailureKind::Overflow}),
    testing::RowName());

// The order is visible to the user: when both boxes are bad, the one read first decides which
// failure is reported.
TEST(OperationCommand, ReadsTheSecondBoxBeforeTheFirstThenWrites) {
    FakeWindow window(u"7", u"2");
    window.dispatch(ControlId::cmdDiv, Event::Click);
    EXPECT_THAT(window.log, ElementsAre("read txtNum2", "read txtNum1", "set txtResult 3.5"));
}

// The log must hold one read and one message, which shows that txtNum1 was never reached and
// nothing was written.
TEST(OperationCommand, StopsAtTheSecondBoxWhenBothAreOutOfRange) {
    FakeWindow window(u"1E999", u"-1E999");
    window.dispatch(ControlId::cmdPlus, Event::Click);
    EXPECT_THAT(window.log,
                ElementsAre("read txtNum2", "message " + testing::PrintableText(FailureMessage(
                                                             FailureKind::Overflow))));
}

// The second click finds 5 in the result box. It must give 2 + 3 = 5 again, so a handler that fed
// the earlier result back into the sum would be caught.
TEST(OperationCommand, NeverReadsTheResultBoxNorMovesTheFocus) {
    FakeWindow window(u"2", u"3", u"99");
    window.focus = ControlId::cmdPlus;
    window.dispatch(ControlId::cmdPlus, Event::Click);
    window.dispatch(ControlId::cmdPlus, Event::Click);
    EXPECT_EQ(window.boxes[ControlId::txtResult], u"5");
    EXPECT_EQ(window.focus, ControlId::cmdPlus);
    for (const std::string& entry : window.log)
        EXPECT_NE(entry, "read txtResult");
}

// The separator can be longer than one character. The inputs in the table are whole numbers, so
// the rows test how the result is written, not how a box is read.
struct SeparatorCase {
    const char* name;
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
    // Set after construction but before the click, because the handler has to use the separator in
    // force when it runs.
    window.separator = c.separator;
    ASSERT_TRUE(window.dispatch(c.button, Event::Click));
    EXPECT_EQ(window.boxes[ControlId::txtResult], c.expected);
}

// 1 / 4194304 is 2 to the power -22, or 2.384185791015625E-07. Rounded to 15 significant digits it
// ends in 563, and "::" replaces the point while the exponent stays as it is. The average of 7 and
// 2 is 4.5, written "4<->5".
INSTANTIATE_TEST_SUITE_P(
    Locales, OperationSeparates,
    ::testing::Values(SeparatorCase{"Comma", u",", u"1", u"2", ControlId::cmdDiv, u"0,5"},
                      SeparatorCase{"TwoCharacters", u"::", u"1", u"2", ControlId::cmdDiv, u"0::5"},
                      SeparatorCase{"TwoCharactersInExponentForm", u"::", u"1", u"4194304",
                                    ControlId::cmdDiv, u"2::38418579101563E-07"},
                      SeparatorCase{"ThreeCharacters", u"<->", u"7", u"2", ControlId::cmdAVG,
                                    u"4<->5"}),
    testing::RowName());

} // namespace
} // namespace orvante
