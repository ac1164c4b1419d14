#include "calc/failure.h"
#include "calc/number_text.h"
#include "tests/support/number_reading_cases.h"
#include "tests/support/row_name.h"

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace orvante {
namespace {

using test::NumberFromTextOverflows;
using test::NumberFromTextReads;
using test::OverflowCase;
using test::ReadCase;
using test::Repeat;

// Compared bit for bit, so that a zero's sign counts: 0 == -0.
TEST_P(NumberFromTextReads, TheNumberAtTheFront) {
    const ReadCase& c = GetParam();
    const double read = NumberFromText(c.text);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(c.expected))
        << "read " << read << ", expected " << c.expected;
}

INSTANTIATE_TEST_SUITE_P(Examples, NumberFromTextReads, ::testing::ValuesIn(test::kReadingExamples),
                         test::RowName());

INSTANTIATE_TEST_SUITE_P(Edges, NumberFromTextReads, ::testing::ValuesIn(test::kReadingEdges),
                         test::RowName());

INSTANTIATE_TEST_SUITE_P(Radix, NumberFromTextReads, ::testing::ValuesIn(test::kRadixReadings),
                         test::RowName());

// The sign of an underflow is kept, as in every IEEE reading; it shows nowhere, since minus
// zero is written "0" and compares equal to zero.
TEST(NumberFromText, UnderflowKeepsItsSign) {
    EXPECT_TRUE(std::signbit(NumberFromText(u"-1E-999")));
    EXPECT_FALSE(std::signbit(NumberFromText(u"1E-999")));
}

TEST(NumberFromText, ReadsTenMegabytesOfBlanksThenADigit) {
    EXPECT_EQ(NumberFromText(Repeat(u' ', 10'000'000) + u"7"), 7);
}

TEST_P(NumberFromTextOverflows, FailsWithAnOverflowNotAnInfinity) {
    try {
        NumberFromText(GetParam().text);
        FAIL() << "no failure";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::Overflow);
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, NumberFromTextOverflows, ::testing::ValuesIn(test::kOverflowEdges),
                         test::RowName());

} // namespace
} // namespace orvante
