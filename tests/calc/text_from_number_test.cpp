/*
 * Checks the text TextFromNumber gives for a double, first with the default separator and then
 * with one passed in. Rows pair a value with the exact text expected, and one test body per
 * fixture compares them, so a new case is a new row. Two plain tests cover what no row can
 * express: reading a comma result back, and refusing values that are not finite.
 */
#include "calc/number_text.h"
#include "tests/support/number_writing_rows.h"
#include "tests/support/row_name.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>

namespace orvante {
namespace {

// Rows print as their names.
using test::PrintTo;
using test::WriteCase;

class TextFromNumberWrites : public ::testing::TestWithParam<WriteCase> {};

// Runs once for each row of the three tables instantiated below; the prefixes Examples, Edges and
// Halves keep their test names apart.
TEST_P(TextFromNumberWrites, FifteenSignificantDigits) {
    EXPECT_EQ(TextFromNumber(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, TextFromNumberWrites,
                         ::testing::ValuesIn(test::kWritingExamples), test::RowName());

INSTANTIATE_TEST_SUITE_P(Edges, TextFromNumberWrites, ::testing::ValuesIn(test::kWritingEdges),
                         test::RowName());

INSTANTIATE_TEST_SUITE_P(Halves, TextFromNumberWrites, ::testing::ValuesIn(test::kWritingHalves),
                         test::RowName());

struct SeparatorCase {
    const char* name;
    double value;
    std::u16string separator;
    std::u16string expected;
};

class TextFromNumberSeparates : public ::testing::TestWithParam<SeparatorCase> {};

TEST_P(TextFromNumberSeparates, WithTheWholeSeparator) {
    EXPECT_EQ(TextFromNumber(GetParam().value, GetParam().separator), GetParam().expected);
}

// The separator stands wherever a point would, in fixed and exponent form alike: 0.000015 becomes
// "1,5E-05". 1e15 has no fraction, so "1E+15" must come out without it.
INSTANTIATE_TEST_SUITE_P(
    Locales, TextFromNumberSeparates,
    ::testing::Values(SeparatorCase{"Comma", 0.5, u",", u"0,5"},
                      SeparatorCase{"CommaAfterSign", -1234.25, u",", u"-1234,25"},
                      SeparatorCase{"CommaInExponentForm", 0.000015, u",", u"1,5E-05"},
                      SeparatorCase{"TwoCharacters", -1234.25, u"::", u"-1234::25"},
                      SeparatorCase{"ThreeCharacters", 1.0 / 3, u"<->", u"0<->333333333333333"},
                      SeparatorCase{"NotInIntegers", 1e15, u"::", u"1E+15"},
                      SeparatorCase{"BeyondAscii", 2.5, u"\u066B", u"2\u066B5"}),
    test::RowName());

// "0,5" therefore gives the 0 before the comma, and the fraction is lost.
TEST(TextFromNumber, CommaWrittenResultReadsBackAsZero) {
    // Reading always takes "." and stops at ",".
    EXPECT_EQ(NumberFromText(TextFromNumber(0.5, u",")), 0);
}

// An operation reports such a result as an overflow before writing it, so one that arrives here
// is a bug, and must not come out as digits.
TEST(TextFromNumber, RefusesWhatIsNoFiniteNumber) {
    // The streamed value tells which of the three failed.
    for (const double value :
         {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
          std::numeric_limits<double>::quiet_NaN()})
        EXPECT_THROW(TextFromNumber(value), std::domain_error) << value;
}

} // namespace
} // namespace orvante
