#include "calc/arithmetic.h"

#include "calc/failure.h"

#include <cmath>

namespace orvante {

double Sum(double a, double b) {
    return a + b;
}

double Difference(double a, double b) {
    return a - b;
}

double Product(double a, double b) {
    return a * b;
}

// Zero over zero is a not-a-number, reported as an overflow like any result out of range.
double Quotient(double a, double b) {
    if (b == 0.0 && a != 0.0)
        throw Failure(FailureKind::DivisionByZero);
    return a / b;
}

double Average(double a, double b) {
    const double sum = a + b;
    if (std::isfinite(sum))
        return sum / 2;
    // The true average of two finite doubles always lies in range, so only the sum can overflow.
    return a / 2 + b / 2;
}

} // namespace orvante
