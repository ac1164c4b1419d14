#pragma once

namespace orvante {

// The operations' formulas, in double arithmetic. Each throws Failure instead of giving an
// infinity or a not-a-number; results too small to represent are not failures.
double Sum(double a, double b);
double Difference(double a, double b);
double Product(double a, double b);
double Quotient(double a, double b);
double Power(double base, double exponent);
double Average(double a, double b);

} // namespace orvante
