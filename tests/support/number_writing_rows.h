#pragma once

// The writing rows: the text TextFromNumber writes for a value, with a point for the separator.
// The core suite runs them, and the writing fuzzer starts from their values.

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orvante::test {

struct WriteCase {
    const char* name;
    double value;
    std::u16string expected;
};

inline const std::vector<WriteCase> kWritingExamples = {
    WriteCase{"ThreeAndAHalf", 3.5, u"3.5"},
    WriteCase{"OneThird", 1.0 / 3, u"0.333333333333333"},
    WriteCase{"TwoThirds", 2.0 / 3, u"0.666666666666667"},
    WriteCase{"PointOnePlusPointTwo", 0.1 + 0.2, u"0.3"},
    WriteCase{"SquareRootOfTwo", std::sqrt(2.0), u"1.4142135623731"},
    WriteCase{"Negative", -2.5, u"-2.5"},
    WriteCase{"TenToTheFourteenInFull", 1e14, u"100000000000000"},
    WriteCase{"TenToTheFifteen", 1e15, u"1E+15"},
    WriteCase{"TwoToTheSixty", std::ldexp(1.0, 60), u"1.15292150460685E+18"},
    WriteCase{"TenThousandth", 0.0001, u"0.0001"},
    WriteCase{"HundredThousandth", 0.00001, u"1E-05"},
    WriteCase{"MinusZero", -0.0, u"0"},
};

inline const std::vector<WriteCase> kWritingEdges = {
    WriteCase{"Zero", 0.0, u"0"},
    WriteCase{"Integer", 49, u"49"},
    WriteCase{"RoundsToFifteenDigits", 123456789012345678.0, u"1.23456789012346E+17"},
    WriteCase{"SixteenDigitIntegerInExponentForm", 1234567890123456.0, u"1.23456789012346E+15"},
    WriteCase{"RoundingCarriesIntoTheExponent", 999999999999999.9, u"1E+15"},
    WriteCase{"RoundingCarriesToFourteen", 99999999999999.99, u"100000000000000"},
    WriteCase{"FixedWithFraction", 12345678901234.5, u"12345678901234.5"},
    WriteCase{"SmallFixed", 0.000123456, u"0.000123456"},
    WriteCase{"SmallExponentWithDigits", 0.000015, u"1.5E-05"},
    WriteCase{"NegativeSmall", -1e-7, u"-1E-07"},
    WriteCase{"ThreeDigitExponent", 1e100, u"1E+100"},
    // Either side of the exponent's padding to two digits and of its third digit.
    WriteCase{"ExponentMinusNine", 1e-9, u"1E-09"},
    WriteCase{"ExponentMinusTen", 1e-10, u"1E-10"},
    WriteCase{"ExponentPlusNinetyNine", 1e99, u"1E+99"},
    WriteCase{"ExponentMinusNinetyNine", 1e-99, u"1E-99"},
    WriteCase{"ExponentMinusHundred", 1e-100, u"1E-100"},
    WriteCase{"LargestDouble", DBL_MAX, u"1.79769313486232E+308"},
    WriteCase{"SmallestNormal", DBL_MIN, u"2.2250738585072E-308"},
    WriteCase{"SubnormalWrittenAsItIs", std::numeric_limits<double>::denorm_min(),
              u"4.94065645841247E-324"},
};

// An exact half rounds the magnitude up; std::to_chars alone would round it to even. Values
// whose 17 digits end in "50" without being exact halves go by their exact value.
inline const std::vector<WriteCase> kWritingHalves = {
    WriteCase{"HalfRoundsAwayFromZero", 100000000000000.5, u"100000000000001"},
    WriteCase{"HalfInExponentForm", std::ldexp(1.0, -22), u"2.38418579101563E-07"},
    WriteCase{"HalfInTheFraction", 12345678901234.25, u"12345678901234.3"},
    WriteCase{"NegativeHalf", -12345678901234.25, u"-12345678901234.3"},
    WriteCase{"HalfWithOddLastDigit", 12345678901234.75, u"12345678901234.8"},
    WriteCase{"HalfCarriesIntoTheExponent", 999999999999999.5, u"1E+15"},
    WriteCase{"JustAboveHalf", 12345678901234.15, u"12345678901234.2"}, // .150390625
    WriteCase{"JustBelowHalf", 12345678901234.35, u"12345678901234.3"}, // .349609375
    WriteCase{"SeventeenDigitsSayHalfButBelow", 0.1234567890123445,     // ...44497757...
              u"0.123456789012344"},
};

// Every table above, for the programs that take the rows' values.
inline const std::vector<const std::vector<WriteCase>*> kWritingTables = {
    &kWritingExamples,
    &kWritingEdges,
    &kWritingHalves,
};

} // namespace orvante::test
