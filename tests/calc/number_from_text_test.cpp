#include "calc/failure.h"
#include "calc/number_text.h"
#include "tests/support/number_reading_cases.h"
#include "tests/support/row_name.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace orvante {
namespace {

using test::NumberFromTextOverflows;
using test::NumberFromTextReads;
using test::OverflowCase;
using test::ReadCase;
using test::Repeat;

TEST_P(NumberFromTextReads, TheNumberAtTheFront) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(NumberFromText(c.text), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Examples, NumberFromTextReads,
                         ::testing::Values(ReadCase{"StopsAtTheFirstNonNumber", u"24 and 57", 24},
                                           ReadCase{"BlankBetweenDigits", u"1 2", 12},
                                           ReadCase{"BlankAfterSign", u"- 5", -5},
                                           ReadCase{"CommaIsNoSeparator", u"1,5", 1},
                                           ReadCase{"CurrencySignIsNoNumber", u"$5", 0},
                                           ReadCase{"NoDigitBeforePoint", u".5", 0.5},
                                           ReadCase{"ExponentUpperCase", u"1.5E2", 150},
                                           ReadCase{"ExponentLowerCaseNegative", u"2e-3", 0.002},
                                           ReadCase{"HexPatternMinusOne", u"&HFFFF", -1},
                                           ReadCase{"Empty", u"", 0},
                                           ReadCase{"Letters", u"abc", 0}),
                         test::RowName());

INSTANTIATE_TEST_SUITE_P(
    Edges, NumberFromTextReads,
    ::testing::Values(
        ReadCase{"ZeroWithPoint", u"0.0", 0}, ReadCase{"MinusZero", u"-0", 0},
        ReadCase{"TabsAndLineFeedsRemoved", u"\t1\n2 . 5", 12.5},
        ReadCase{"BlanksInsideExponent", u"1 E + 5", 100000},
        ReadCase{"CarriageReturnStops", u"1\r2", 1},
        ReadCase{"NonBreakingSpaceStops", u"\u00A012", 0},
        ReadCase{"FullWidthDigitsAreNoDigits", u"\uFF11\uFF12", 0},
        ReadCase{"FirstCharacterBeyondAsciiStops", u"1\u00802", 1},
        ReadCase{"PlusSignAndPoint", u"+.5", 0.5}, ReadCase{"TrailingPoint", u"5.", 5},
        ReadCase{"LonePoint", u".", 0}, ReadCase{"LoneSign", u"-", 0},
        ReadCase{"ExponentWithoutDigits", u"1e", 1},
        ReadCase{"ExponentSignWithoutDigits", u"1e+", 1},
        ReadCase{"SecondPointStops", u"1.5.3", 1.5}, ReadCase{"DoubleSign", u"--5", 0},
        ReadCase{"PlusThenMinus", u"+-5", 0}, ReadCase{"DoublePlus", u"++5", 0},
        ReadCase{"PointThenExponent", u".e5", 0},
        ReadCase{"TrailingPointThenExponent", u"1.e2", 100},
        // Only E marks an exponent; the D of old double-precision notation ends the number.
        ReadCase{"ExponentLetterDEndsTheNumber", u"1D2", 1}, ReadCase{"NearestDouble", u"0.1", 0.1},
        ReadCase{"LargestDouble", u"1.7976931348623157E308", DBL_MAX},
        // DBL_MAX plus half a unit is 1.7976931348623158079...E308
        ReadCase{"JustBelowTheOverflowThreshold", u"1.7976931348623158E308", DBL_MAX},
        // half the smallest subnormal is 2.4703282292062327209...E-324
        ReadCase{"JustAboveHalfTheSmallestSubnormal", u"2.4703282292062328E-324",
                 4.9406564584124654e-324},
        ReadCase{"JustBelowHalfTheSmallestSubnormal", u"2.4703282292062327E-324", 0},
        ReadCase{"SmallestSubnormal", u"4.9E-324", 4.9406564584124654e-324},
        ReadCase{"UnderflowReadsAsZero", u"1E-999", 0},
        ReadCase{"BelowHalfTheSmallestSubnormal", u"2E-324", 0},
        ReadCase{"ZeroWithHugeExponent", u"0E999999", 0},
        ReadCase{"ZeroWithExponentBeyondAnyInteger", u"0E999999999999999999999999999999", 0},
        ReadCase{"ExponentBeyondAnyIntegerNegative", u"5E-999999999999999999999999999999", 0},
        ReadCase{"LargeMantissaHugeNegativeExponent", u"100000E-10000000000000000000000", 0},
        ReadCase{"FourHundredZerosThenOne", u"0." + Repeat(u'0', 400) + u"1", 0},
        ReadCase{"ManyDigitsInRange", Repeat(u'1', 300), 1.1111111111111111e299}),
    test::RowName());

// Radix numbers beyond 16 bits are read as 32-bit two's-complement patterns, the next wider
// integer; beyond 32 bits they overflow.
INSTANTIATE_TEST_SUITE_P(
    Radix, NumberFromTextReads,
    ::testing::Values(
        ReadCase{"HexLowerCasePrefix", u"&h1f", 31}, ReadCase{"OctalUpperCase", u"&O17", 15},
        ReadCase{"OctalLowerCase", u"&o17", 15}, ReadCase{"OctalPatternMinusOne", u"&O177777", -1},
        ReadCase{"HexSmallestInteger", u"&H8000", -32768},
        ReadCase{"HexLargestInteger", u"&H7FFF", 32767},
        ReadCase{"HexLeadingZerosKeepThePattern", u"&H0000FFFF", -1},
        ReadCase{"HexBlankAfterAmpersand", u"& H 10", 16}, ReadCase{"HexWithoutDigits", u"&H", 0},
        ReadCase{"LoneAmpersand", u"&", 0}, ReadCase{"OctalWithoutDigits", u"&O", 0},
        ReadCase{"OctalStopsAtEight", u"&O78", 7}, ReadCase{"HexStopsAtG", u"&H1G", 1},
        ReadCase{"BareAmpersandBeforeDigits", u"&5", 0}, ReadCase{"SignBeforePrefix", u"-&H5", 0},
        ReadCase{"HexSeventeenBits", u"&H10000", 65536},
        ReadCase{"HexLongPatternMinusOne", u"&HFFFFFFFF", -1},
        ReadCase{"HexSmallestLong", u"&H80000000", -2147483648.0},
        ReadCase{"OctalSeventeenBits", u"&O200000", 65536},
        // Each end of each digit range, so that no digit drops out of it.
        ReadCase{"HexDigitZero", u"&H10", 16}, ReadCase{"HexDigitNine", u"&H9", 9},
        ReadCase{"HexLowerCaseA", u"&Ha", 10}, ReadCase{"HexLowerCaseF", u"&Hf", 15},
        ReadCase{"HexUpperCaseA", u"&HA", 10}, ReadCase{"HexUpperCaseF", u"&HF", 15},
        ReadCase{"OctalDigitSeven", u"&O7", 7}, ReadCase{"OctalStopsAtA", u"&O1A", 1},
        ReadCase{"HexStopsAtAPrefixLetter", u"&H1H2", 1}),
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

INSTANTIATE_TEST_SUITE_P(
    Edges, NumberFromTextOverflows,
    ::testing::Values(OverflowCase{"Example", u"1E999"}, OverflowCase{"Negative", u"-1E999"},
                      OverflowCase{"PlusSignInTheExponent", u"1E+999"},
                      OverflowCase{"JustAboveTheLargestDouble", u"1.8E308"},
                      OverflowCase{"JustAtTheOverflowThreshold", u"1.797693134862315808E308"},
                      OverflowCase{"OneAndFourHundredZeros", u"1" + Repeat(u'0', 400)},
                      OverflowCase{"ExponentBeyondAnyInteger", u"1E999999999999999999999999999999"},
                      OverflowCase{"FractionWithLargeExponent", u"0.0000001E316"},
                      OverflowCase{"BlanksInsideTheExponent", u"1E 9 9 9"},
                      OverflowCase{"HexBeyondThirtyTwoBits", u"&H100000000"},
                      OverflowCase{"OctalBeyondThirtyTwoBits", u"&O40000000000"}),
    test::RowName());

} // namespace
} // namespace orvante
