#pragma once

// Operations that fail, each with the failure its message names: the core's table and the
// Qt and Win32 windows' clicks all run these rows.

#include "calc/failure.h"
#include "window/control_id.h"

#include <string>
#include <vector>

namespace orvante::test {

struct OperationFailureCase {
    const char* name;
    std::u16string num1;
    std::u16string num2;
    ControlId button;
    FailureKind kind;
};

inline const std::vector<OperationFailureCase> kOperationFailures = {
    {"ZeroOverZeroIsOverflow", u"", u"", ControlId::cmdDiv, FailureKind::Overflow},
    {"DivisionByZero", u"5", u"0", ControlId::cmdDiv, FailureKind::DivisionByZero},
    {"DivisionByMinusZero", u"5", u"-0", ControlId::cmdDiv, FailureKind::DivisionByZero},
    {"NegativeBaseFractionalExponent", u"-8", u"0.5", ControlId::cmdExp,
     FailureKind::InvalidArgument},
    {"ZeroToANegativePower", u"0", u"-1", ControlId::cmdExp, FailureKind::DivisionByZero},
    {"SumOverflows", u"1E308", u"1E308", ControlId::cmdPlus, FailureKind::Overflow},
    {"DifferenceOverflows", u"1E308", u"-1E308", ControlId::cmdMinus, FailureKind::Overflow},
    {"ProductOverflows", u"1E308", u"10", ControlId::cmdMult, FailureKind::Overflow},
    {"QuotientOverflows", u"1E200", u"1E-200", ControlId::cmdDiv, FailureKind::Overflow},
    {"PowerOverflows", u"10", u"400", ControlId::cmdExp, FailureKind::Overflow},
    // Far past the range, where the logarithm alone decides, from a base between 1 and 2.
    {"PowerFarPastTheRange", u"1.5", u"10000", ControlId::cmdExp, FailureKind::Overflow},
    {"FirstBoxOutOfRange", u"1E999", u"1", ControlId::cmdPlus, FailureKind::Overflow},
    {"SecondBoxOutOfRange", u"1", u"1E999", ControlId::cmdAVG, FailureKind::Overflow},
};

} // namespace orvante::test
