#pragma once

#include "calc/power/power.h" // Power, correctly rounded

namespace orvante {

// The operations' formulas, in double arithmetic. Each throws Failure for a failure of its own
// (a division by zero, a power with no real result) and need not check its range: a result
// beyond a double's comes back as an infinity or a not-a-number, which the operation step that
// runs every formula reports as an overflow. Results too small to represent are not failures.
double Sum(double a, double b);
double Difference(double a, double b);
double Product(double a, double b);
double Quotient(double a, double b);
double Average(double a, double b);

} // namespace orvante
