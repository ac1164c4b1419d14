// Text a user could paste that no one would type: control characters, lone surrogates,
// direction marks, look-alike spaces and digits, and numbers a megabyte long. The reading rows
// are in tests/support/number_reading_rows.h, the plainer ones run in number_from_text_test.cpp.

#include "calc/failure.h"
#include "calc/number_text.h"
#include "tests/support/fake_window.h"
#include "tests/support/number_reading_cases.h"
#include "tests/support/operation_writes.h"
#include "tests/support/row_name.h"
#include "window/report_failure.h"

#include <cfloat>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace orvante {
namespace {

// Rows print as their names.
using test::PrintTo;

using test::FakeWindow;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr std::size_t kMegabyte = 1'000'000;

using test::kLoneHighSurrogate;
using test::kNul;
using test::NumberFromTextOverflows;
using test::NumberFromTextReads;
using test::OperationRow;
using test::OperationWrites;
using test::OverflowCase;
using test::ReadCase;
using test::Repeat;

// The body for these rows is the TEST_P of NumberFromTextReads in number_from_text_test.cpp; this
// and the like suites below only add rows, so both must be linked into one program. It compares
// bit for bit, so a row that reads as zero must also state the zero's sign.
INSTANTIATE_TEST_SUITE_P(ControlCharacters, NumberFromTextReads,
                         ::testing::ValuesIn(test::kControlCharacterReadings), test::RowName());

INSTANTIATE_TEST_SUITE_P(Surrogates, NumberFromTextReads,
                         ::testing::ValuesIn(test::kSurrogateReadings), test::RowName());

INSTANTIATE_TEST_SUITE_P(DirectionMarks, NumberFromTextReads,
                         ::testing::ValuesIn(test::kDirectionMarkReadings), test::RowName());

INSTANTIATE_TEST_SUITE_P(LookAlikes, NumberFromTextReads,
                         ::testing::ValuesIn(test::kLookAlikeReadings), test::RowName());

INSTANTIATE_TEST_SUITE_P(HugeTexts, NumberFromTextReads,
                         ::testing::ValuesIn(test::kHugeTextReadings), test::RowName());

// Megabyte texts are made when their row runs, not when the rows are listed, since every test
// process lists every row.
struct MegabyteRead {
    const char* name;
    // A plain function pointer, which a lambda that captures nothing converts to, so a listed row
    // costs a pointer and not a megabyte.
    std::u16string (*text)();
    std::optional<double> expected; // nothing: overflow
};

class MegabyteTextReads : public ::testing::TestWithParam<MegabyteRead> {};

TEST_P(MegabyteTextReads, AsTheNumberAtTheFrontOrOverflows) {
    const std::u16string text = GetParam().text();
    const std::optional<double> expected = GetParam().expected;
    try {
        const double read = NumberFromText(text);
        // ASSERT_TRUE leaves the test when it fails, so the next line never dereferences an empty
        // optional.
        ASSERT_TRUE(expected.has_value()) << "no failure";
        EXPECT_EQ(read, *expected);
    } catch (const Failure& failure) {
        EXPECT_FALSE(expected.has_value()) << "failed";
        EXPECT_EQ(failure.kind(), FailureKind::Overflow);
    }
}

// FFFF reads as a signed 16-bit value, 65535 - 65536 = -1, even after a million zeros. The
// exponent of a million nines is far beyond an int, yet being negative it must give 0 and not an
// overflow.
INSTANTIATE_TEST_SUITE_P(
    Pasted, MegabyteTextReads,
    ::testing::Values(
        // Leading zeros carry no digit of the value, however many there are.
        MegabyteRead{"MillionZerosThenOne", [] { return Repeat(u'0', kMegabyte) + u"1"; }, 1},
        MegabyteRead{"HexMillionLeadingZeros",
                     [] { return u"&H" + Repeat(u'0', kMegabyte) + u"FFFF"; }, -1},
        MegabyteRead{"MillionDigitNegativeExponent",
                     [] { return u"1E-" + Repeat(u'9', kMegabyte); }, 0},
        MegabyteRead{"MegabyteOfDigits", [] { return Repeat(u'9', kMegabyte); }, std::nullopt},
        MegabyteRead{"HexMegabyteOfDigits", [] { return u"&H" + Repeat(u'F', kMegabyte); },
                     std::nullopt}),
    test::RowName());

INSTANTIATE_TEST_SUITE_P(HostileEdges, NumberFromTextOverflows,
                         ::testing::ValuesIn(test::kHostileOverflows), test::RowName());

// The 17 digits of this value are 1.79769313486231|57; as 57 is above 50, the last kept digit goes
// up to give 1.79769313486232E+308, which is beyond the largest double. So a result the calculator
// writes is not always one it can read back.
TEST(HostileText, TheLargestDoubleIsWrittenPastItself) {
    const std::u16string written = TextFromNumber(1.7976931348623157E308);
    ASSERT_EQ(written, u"1.79769313486232E+308");
    EXPECT_THROW(NumberFromText(written), Failure);
}

// These run through the OperationWrites body in operation_commands_test.cpp. Reading stops at the
// first character that cannot continue the number: 12, NUL, 34 gives 12 + 1 = 13, and the 1 before
// a no-break space gives 1 - 1000 = -999. The product of -1E-300 and 1E-300 is too small for a
// double and becomes minus zero.
INSTANTIATE_TEST_SUITE_P(
    PastedOperands, OperationWrites,
    ::testing::Values(
        OperationRow{"NulInsideTheFirstBox", u"12" + kNul + u"34", u"1", ControlId::cmdPlus, u"13"},
        OperationRow{"LoneSurrogateInTheSecondBox", u"3", u"5" + kLoneHighSurrogate + u"1",
                     ControlId::cmdMult, u"15"},
        OperationRow{"NoBreakSpaceGrouping", u"1\u00A0000", u"1000", ControlId::cmdMinus, u"-999"},
        // Negative zeros come out of the arithmetic but are never written "-0".
        OperationRow{"MinusZeroCubed", u"-0", u"3", ControlId::cmdExp, u"0"},
        OperationRow{"NegativeProductUnderflows", u"-1E-300", u"1E-300", ControlId::cmdMult, u"0"},
        OperationRow{"HexMinusOneSquared", u"&HFFFF", u"2", ControlId::cmdExp, u"1"}),
    test::RowName());

// A pasted megabyte that overflows stops the handler; both boxes keep every character.
TEST(HostileOperands, MegabyteThatOverflowsIsKeptWhole) {
    const std::u16string pasted = Repeat(u'9', kMegabyte);
    // The second box reads as 1, so the overflow can come only from the first.
    FakeWindow window(pasted, u"1", u"earlier result");
    ASSERT_TRUE(window.dispatch(ControlId::cmdAVG, Event::Click));
    EXPECT_THAT(window.messages(),
                ElementsAre(std::u16string(FailureMessage(FailureKind::Overflow))));
    EXPECT_EQ(window.boxes[ControlId::txtNum1], pasted);
    EXPECT_EQ(window.boxes[ControlId::txtNum2], u"1");
    EXPECT_EQ(window.boxes[ControlId::txtResult], u"earlier result");
    EXPECT_FALSE(window.ended);
}

struct HostilePaste {
    const char* name;
    std::u16string pasted;
    // The whole list expected, in order; empty when the paste must pass without a warning.
    std::vector<std::u16string> messages;
};

class PastingIntoTheSecondBox : public ::testing::TestWithParam<HostilePaste> {};

// With the first box at zero, the check warns exactly when the paste reads as zero.
TEST_P(PastingIntoTheSecondBox, WarnsWhenItReadsAsZero) {
    const HostilePaste& c = GetParam();
    // The second box starts at 7, so that every row, the empty paste included, is a change and
    // runs the check.
    FakeWindow window(u"0", u"7");
    window.type(ControlId::txtNum2, c.pasted);
    EXPECT_EQ(window.messages(), c.messages);
    EXPECT_EQ(window.boxes[ControlId::txtNum2], c.pasted);
    EXPECT_FALSE(window.ended);
}

const std::u16string kError = u"error";
const std::u16string kOverflow(FailureMessage(FailureKind::Overflow));

// A direction mark or no-break space ahead of the 5 stops the reading before any digit, so those
// texts count as zero. HexMinusOne reads as -1 and passes. 1E999 fails while it is being read, so
// the overflow is shown in place of the error.
INSTANTIATE_TEST_SUITE_P(
    Pastes, PastingIntoTheSecondBox,
    ::testing::Values(HostilePaste{"Empty", u"", {kError}}, HostilePaste{"Nul", kNul, {kError}},
                      HostilePaste{"LoneSurrogate", kLoneHighSurrogate, {kError}},
                      HostilePaste{"RightToLeftMarkThenDigit", u"\u200F5", {kError}},
                      HostilePaste{"NoBreakSpaceThenDigit", u"\u00A05", {kError}},
                      HostilePaste{"MinusZero", u"-0", {kError}},
                      HostilePaste{"HexMinusOne", u"&HFFFF", {}},
                      HostilePaste{"OutOfRange", u"1E999", {kOverflow}}),
    test::RowName());

// As a HostilePaste row this text would be built each time the rows are listed, since a row holds
// the string itself.
TEST(PastingIntoTheSecondBox, MegabyteOfDigitsReportsOverflowAndIsKeptWhole) {
    const std::u16string pasted = Repeat(u'1', kMegabyte);
    FakeWindow window(u"0", u"7");
    window.type(ControlId::txtNum2, pasted);
    EXPECT_THAT(window.messages(), ElementsAre(kOverflow));
    EXPECT_EQ(window.boxes[ControlId::txtNum2], pasted);
}

} // namespace
} // namespace orvante
