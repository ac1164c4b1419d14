#pragma once

namespace orvante {

// How the search for the correctly rounded power runs. The defaults are the application's;
// tests change them to reach the later rounds of the search that ordinary inputs rarely need.
struct PowerSearch {
    // The working precision of the first round; each later round doubles it.
    int firstPrecisionBits = 128;
    // Widens every error bound by this many bits, so that early rounds cannot decide.
    int boundInflationBits = 0;
    // When set, receives the precision of the round that decided the result (0 when no
    // round was needed: an exact power, or a result decided from its range alone).
    int* decidingPrecisionBits = nullptr;
};

// base raised to exponent, correctly rounded to the nearest double (ties to even, with gradual
// underflow), the same bits on every build. Throws Failure: DivisionByZero for zero to a
// negative power, InvalidArgument for a negative base to a non-whole power, Overflow when the
// rounded result is infinite. Both arguments must be finite.
double Power(double base, double exponent, const PowerSearch& search);

} // namespace orvante
