#pragma once

// Operation rows that more than one program runs: the core's table, the Win32 window's clicks
// and the operation fuzzer's seeds. Results are written with a point for the separator.

#include "window/control_id.h"

#include <string>
#include <vector>

namespace orvante::test {

struct OperationRow {
    const char* name;
    std::u16string num1;
    std::u16string num2;
    ControlId button;
    std::u16string expected;
};

inline const std::vector<OperationRow> kBothBoxesEmpty = {
    {"Plus", u"", u"", ControlId::cmdPlus, u"0"},
    {"Minus", u"", u"", ControlId::cmdMinus, u"0"},
    {"Mult", u"", u"", ControlId::cmdMult, u"0"},
    {"ZeroToThePowerZero", u"", u"", ControlId::cmdExp, u"1"},
    {"AVG", u"", u"", ControlId::cmdAVG, u"0"},
};

// A different result for every operation, so a crossed wire shows.
inline const std::vector<OperationRow> kSevenAndTwo = {
    {"Plus", u"7", u"2", ControlId::cmdPlus, u"9"},
    {"MinusIsFirstMinusSecond", u"7", u"2", ControlId::cmdMinus, u"5"},
    {"Mult", u"7", u"2", ControlId::cmdMult, u"14"},
    {"DivIsFirstOverSecond", u"7", u"2", ControlId::cmdDiv, u"3.5"},
    {"ExpIsFirstToTheSecond", u"7", u"2", ControlId::cmdExp, u"49"},
    {"AVG", u"7", u"2", ControlId::cmdAVG, u"4.5"},
};

inline const std::vector<OperationRow> kOperationEdges = {
    {"OneThird", u"1", u"3", ControlId::cmdDiv, u"0.333333333333333"},
    {"NegativeBaseWholeExponent", u"-8", u"3", ControlId::cmdExp, u"-512"},
    {"SquareRoot", u"2", u"0.5", ControlId::cmdExp, u"1.4142135623731"},
    {"PowerFarBelowTheRange", u"1.5", u"-10000", ControlId::cmdExp, u"0"},
    {"LettersReadAsZero", u"abc", u"4", ControlId::cmdMinus, u"-4"},
    {"UnderflowIsNoFailure", u"1E-300", u"1E-300", ControlId::cmdMult, u"0"},
    {"SubnormalProductWrittenAsItIs", u"4.9E-324", u"3", ControlId::cmdMult,
     u"1.48219693752374E-323"},
    {"AverageWhoseSumOverflows", u"1.7976931348623157E308", u"1.7976931348623157E308",
     ControlId::cmdAVG, u"1.79769313486232E+308"},
    {"AverageOfOppositeExtremes", u"1.7976931348623157E308", u"-1.7976931348623157E308",
     ControlId::cmdAVG, u"0"},
};

// Exact halves at the 15th digit round away from zero.
inline const std::vector<OperationRow> kExactHalves = {
    {"HalfRoundsUp", u"200000000000001", u"2", ControlId::cmdDiv, u"100000000000001"},
    {"HalfInExponentForm", u"1", u"4194304", ControlId::cmdDiv, u"2.38418579101563E-07"},
    {"NegativeHalfAwayFromZero", u"-246913578024689", u"2", ControlId::cmdDiv, u"-123456789012345"},
    {"HalfOfAnAverage", u"100000000000000", u"100000000000001", ControlId::cmdAVG,
     u"100000000000001"},
};

} // namespace orvante::test
