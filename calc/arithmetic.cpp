#include "calc/arithmetic.h"

#include "calc/failure.h"
#include "calc/power.h"

#include <cmath>

namespace orvante {
namespace {

double RequireFinite(double result) {
    if (!std::isfinite(result))
        throw Failure(FailureKind::Overflow);
    return result;
}

} // namespace

double Sum(double a, double b) {
    return RequireFinite(a + b);
}

double Difference(double a, double b) {
    return RequireFinite(a - b);
}

double Product(double a, double b) {
    return RequireFinite(a * b);
}

double Quotient(double a, double b) {
    if (b == 0.0)
        throw Failure(a == 0.0 ? FailureKind::Overflow : FailureKind::DivisionByZero);
    return RequireFinite(a / b);
}

double Power(double base, double exponent) {
    return Power(base, exponent, PowerSearch{});
}

double Average(double a, double b) {
    const double sum = a + b;
    if (std::isfinite(sum))
        return sum / 2;
    // The true average of two finite doubles always lies in range, so only the sum can overflow.
    return a / 2 + b / 2;
}

} // namespace orvante
