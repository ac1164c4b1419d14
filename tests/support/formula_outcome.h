#pragma once

// What an operation's formula gives for two numbers, as the window reports it: the result, the
// failure the formula throws, or an overflow for a result that is no finite number.

#include "calc/failure.h"

#include <cmath>
#include <variant>

namespace orvante::test {

using FormulaOutcome = std::variant<double, FailureKind>;

inline FormulaOutcome FormulaOutcomeOf(double (*formula)(double a, double b), double a, double b) {
    try {
        const double result = formula(a, b);
        if (std::isfinite(result))
            return result;
        return FailureKind::Overflow;
    } catch (const Failure& failure) {
        return failure.kind();
    }
}

} // namespace orvante::test
