#pragma once

// The reading rows: what NumberFromText makes of a text, or that the text overflows. The core
// suite runs them, the reading fuzzer starts from their texts, and the monkeys paste them.

#include <cfloat>
#include <cstddef>
#include <string>
#include <vector>

namespace orvante::test {

struct ReadCase {
    const char* name;
    std::u16string text;
    double expected;
};

struct OverflowCase {
    const char* name;
    std::u16string text;
};

inline std::u16string Repeat(char16_t c, std::size_t count) {
    return std::u16string(count, c);
}

inline const std::u16string kNul(1, u'\0');
inline const std::u16string kLoneHighSurrogate(1, char16_t{0xD800});
inline const std::u16string kLoneLowSurrogate(1, char16_t{0xDC00});

inline const std::vector<ReadCase> kReadingExamples = {
    ReadCase{"StopsAtTheFirstNonNumber", u"24 and 57", 24},
    ReadCase{"BlankBetweenDigits", u"1 2", 12},
    ReadCase{"BlankAfterSign", u"- 5", -5},
    ReadCase{"CommaIsNoSeparator", u"1,5", 1},
    ReadCase{"CurrencySignIsNoNumber", u"$5", 0},
    ReadCase{"NoDigitBeforePoint", u".5", 0.5},
    ReadCase{"ExponentUpperCase", u"1.5E2", 150},
    ReadCase{"ExponentLowerCaseNegative", u"2e-3", 0.002},
    ReadCase{"HexPatternMinusOne", u"&HFFFF", -1},
    ReadCase{"Empty", u"", 0},
    ReadCase{"Letters", u"abc", 0},
};

inline const std::vector<ReadCase> kReadingEdges = {
    ReadCase{"ZeroWithPoint", u"0.0", 0},
    ReadCase{"MinusZero", u"-0", -0.0},
    ReadCase{"TabsAndLineFeedsRemoved", u"\t1\n2 . 5", 12.5},
    ReadCase{"BlanksInsideExponent", u"1 E + 5", 100000},
    ReadCase{"CarriageReturnStops", u"1\r2", 1},
    ReadCase{"NonBreakingSpaceStops", u"\u00A012", 0},
    ReadCase{"FullWidthDigitsAreNoDigits", u"\uFF11\uFF12", 0},
    ReadCase{"FirstCharacterBeyondAsciiStops", u"1\u00802", 1},
    ReadCase{"PlusSignAndPoint", u"+.5", 0.5},
    ReadCase{"TrailingPoint", u"5.", 5},
    ReadCase{"LonePoint", u".", 0},
    ReadCase{"LoneSign", u"-", 0},
    ReadCase{"ExponentWithoutDigits", u"1e", 1},
    ReadCase{"ExponentSignWithoutDigits", u"1e+", 1},
    ReadCase{"SecondPointStops", u"1.5.3", 1.5},
    ReadCase{"DoubleSign", u"--5", 0},
    ReadCase{"PlusThenMinus", u"+-5", 0},
    ReadCase{"DoublePlus", u"++5", 0},
    ReadCase{"PointThenExponent", u".e5", 0},
    ReadCase{"TrailingPointThenExponent", u"1.e2", 100},
    // Only E marks an exponent; the D of old double-precision notation ends the number.
    ReadCase{"ExponentLetterDEndsTheNumber", u"1D2", 1},
    ReadCase{"NearestDouble", u"0.1", 0.1},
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
    ReadCase{"ManyDigitsInRange", Repeat(u'1', 300), 1.1111111111111111e299},
};

// A radix number is read as a 16-bit two's complement where it fits 16 bits, as a 32-bit one
// where it fits 32 bits, and overflows beyond.
inline const std::vector<ReadCase> kRadixReadings = {
    ReadCase{"HexLowerCasePrefix", u"&h1f", 31},
    ReadCase{"OctalUpperCase", u"&O17", 15},
    ReadCase{"OctalLowerCase", u"&o17", 15},
    ReadCase{"OctalPatternMinusOne", u"&O177777", -1},
    ReadCase{"HexSmallest16Bit", u"&H8000", -32768},
    ReadCase{"HexLargest16Bit", u"&H7FFF", 32767},
    ReadCase{"HexLeadingZerosKeepThePattern", u"&H0000FFFF", -1},
    ReadCase{"HexBlankAfterAmpersand", u"& H 10", 16},
    ReadCase{"HexWithoutDigits", u"&H", 0},
    ReadCase{"LoneAmpersand", u"&", 0},
    ReadCase{"OctalWithoutDigits", u"&O", 0},
    ReadCase{"OctalStopsAtEight", u"&O78", 7},
    ReadCase{"HexStopsAtG", u"&H1G", 1},
    ReadCase{"BareAmpersandBeforeDigits", u"&5", 0},
    ReadCase{"SignBeforePrefix", u"-&H5", 0},
    ReadCase{"HexSeventeenBits", u"&H10000", 65536},
    ReadCase{"Hex32BitPatternMinusOne", u"&HFFFFFFFF", -1},
    ReadCase{"HexSmallest32Bit", u"&H80000000", -2147483648.0},
    ReadCase{"OctalSeventeenBits", u"&O200000", 65536},
    // Each end of each digit range, so that no digit drops out of it.
    ReadCase{"HexDigitZero", u"&H10", 16},
    ReadCase{"HexDigitNine", u"&H9", 9},
    ReadCase{"HexLowerCaseA", u"&Ha", 10},
    ReadCase{"HexLowerCaseF", u"&Hf", 15},
    ReadCase{"HexUpperCaseA", u"&HA", 10},
    ReadCase{"HexUpperCaseF", u"&HF", 15},
    ReadCase{"OctalDigitSeven", u"&O7", 7},
    ReadCase{"OctalStopsAtA", u"&O1A", 1},
    ReadCase{"HexStopsAtAPrefixLetter", u"&H1H2", 1},
};

inline const std::vector<OverflowCase> kOverflowEdges = {
    OverflowCase{"Example", u"1E999"},
    OverflowCase{"Negative", u"-1E999"},
    OverflowCase{"PlusSignInTheExponent", u"1E+999"},
    OverflowCase{"JustAboveTheLargestDouble", u"1.8E308"},
    OverflowCase{"JustAtTheOverflowThreshold", u"1.797693134862315808E308"},
    OverflowCase{"OneAndFourHundredZeros", u"1" + Repeat(u'0', 400)},
    OverflowCase{"ExponentBeyondAnyInteger", u"1E999999999999999999999999999999"},
    OverflowCase{"FractionWithLargeExponent", u"0.0000001E316"},
    OverflowCase{"BlanksInsideTheExponent", u"1E 9 9 9"},
    OverflowCase{"HexBeyondThirtyTwoBits", u"&H100000000"},
    OverflowCase{"OctalBeyondThirtyTwoBits", u"&O40000000000"},
};

// Text a user could paste that no one would type: control characters, lone surrogates,
// direction marks, look-alike spaces and digits, and numbers hundreds of digits long.

// Only blank, tab and line feed are removed; every other character, however blank it looks,
// stops reading like a letter does.
inline const std::vector<ReadCase> kControlCharacterReadings = {
    // NUL is a character like any other, not the end of the text.
    ReadCase{"NulStopsReading", u"12" + kNul + u"34", 12},
    ReadCase{"NulFirstReadsZero", kNul + u"5", 0},
    // The exponent has no digit before the NUL, so it is not part of the number.
    ReadCase{"NulInsideTheExponent", u"1E" + kNul + u"5", 1},
    ReadCase{"NulBetweenSignAndDigit", u"-" + kNul + u"5", 0},
    ReadCase{"VerticalTabStops", u"1\v2", 1},
    ReadCase{"FormFeedStops", u"1\f2", 1},
};

inline const std::vector<ReadCase> kSurrogateReadings = {
    // A lone surrogate is no digit; what came before it is still read.
    ReadCase{"LoneHighSurrogateAfterDigits", u"5" + kLoneHighSurrogate + u"1", 5},
    ReadCase{"LoneLowSurrogateFirst", kLoneLowSurrogate + u"5", 0},
    ReadCase{"EmojiBetweenDigits", u"1\U0001F6002", 1},
};

inline const std::vector<ReadCase> kDirectionMarkReadings = {
    // Pasted from right-to-left text, a mark before the number hides it entirely.
    ReadCase{"RightToLeftMarkFirst", u"\u200F42", 0},
    ReadCase{"LeftToRightMarkInside", u"4\u200E2", 4},
    ReadCase{"ArabicLetterMarkBeforeSign", u"\u061C-3", 0},
    ReadCase{"RightToLeftOverrideFirst", u"\u202E21", 0},
};

inline const std::vector<ReadCase> kLookAlikeReadings = {
    // Thousands grouped with a no-break space, as many locales write them,
    // read as the first group only.
    ReadCase{"NoBreakSpaceGroupsThousands", u"1\u00A0000", 1},
    ReadCase{"NarrowNoBreakSpaceGroupsThousands", u"1\u202F000", 1},
    ReadCase{"IdeographicSpace", u"1\u30002", 1},
    ReadCase{"ZeroWidthSpace", u"1\u200B2", 1},
    ReadCase{"ByteOrderMarkFirst", u"\uFEFF7", 0},
    ReadCase{"FullWidthDigitAfterDigit", u"1\uFF12", 1},
    ReadCase{"FullWidthPoint", u"1\uFF0E5", 1},
    ReadCase{"MinusSignIsNoHyphen", u"\u22125", 0},
    ReadCase{"ArabicIndicDigits", u"\u0661\u0662", 0},
    ReadCase{"SuperscriptExponent", u"1E\u00B2", 1},
};

inline const std::vector<ReadCase> kHugeTextReadings = {
    // The exponent brings a huge or tiny mantissa back into range.
    ReadCase{"FourHundredZerosScaledBack", u"1" + Repeat(u'0', 400) + u"E-400", 1},
    ReadCase{"TinyFractionScaledBack", u"0." + Repeat(u'0', 400) + u"1E401", 1},
    // Thirty-digit exponents that still have a value.
    ReadCase{"ZeroWithThirtyDigitNegativeExponent", u"0E-" + Repeat(u'9', 30), 0},
    ReadCase{"NegativeWithThirtyDigitNegativeExponent", u"-7E-" + Repeat(u'9', 30), -0.0},
    // Just short of that midpoint still rounds down to the largest double.
    ReadCase{"JustShortOfTheMidpointAboveTheLargest", u"1.7976931348623158079E308", DBL_MAX},
    ReadCase{"ThirtyDigitExponentOfLeadingZeros", u"1E" + Repeat(u'0', 29) + u"5", 100000},
};

inline const std::vector<OverflowCase> kHostileOverflows = {
    OverflowCase{"NegativeWithThirtyDigitExponent", u"-5E" + Repeat(u'9', 30)},
    // Just past the midpoint between the largest double and the next power
    // of two: the smallest kind of decimal that rounds to infinity.
    OverflowCase{"JustPastTheMidpointAboveTheLargest", u"1.797693134862315808E308"},
    // TextFromNumber rounds the largest double up to 15 digits, past itself: that
    // text, typed back in, is out of range.
    OverflowCase{"WrittenLargestDouble", u"1.79769313486232E+308"},
    OverflowCase{"WrittenLargestNegativeDouble", u"-1.79769313486232E+308"},
};

// Every table above, for the programs that take the rows' texts.
inline const std::vector<const std::vector<ReadCase>*> kReadingTables = {
    &kReadingExamples,   &kReadingEdges,          &kRadixReadings,     &kControlCharacterReadings,
    &kSurrogateReadings, &kDirectionMarkReadings, &kLookAlikeReadings, &kHugeTextReadings,
};
inline const std::vector<const std::vector<OverflowCase>*> kOverflowTables = {
    &kOverflowEdges,
    &kHostileOverflows,
};

} // namespace orvante::test
