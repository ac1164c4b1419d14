#pragma once

namespace orvante {

// base raised to exponent, correctly rounded to the nearest double (ties to even, with gradual
// underflow), the same bits on every build (docs/power.md). Throws Failure: DivisionByZero for
// zero to a negative power, InvalidArgument for a negative base to a non-whole power, Overflow
// when the rounded result is infinite. Both arguments must be finite.
double Power(double base, double exponent);

} // namespace orvante
