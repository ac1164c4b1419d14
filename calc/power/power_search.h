#pragma once

namespace orvante {

// The working precision of the search's first round; each later round doubles it. At 128 bits
// the first round decided every one of 145,000 drawn powers in range (tests/power/power_draws.h,
// 30,000 pairs of each kind), where a start at 64 bits left 1 in 12,000 to a second round. A
// 64-bit start is about a third quicker on those pairs, both far inside the goals of
// docs/performance.md; 128 keeps ordinary powers to a single round.
inline constexpr int kFirstPrecisionBits = 128;

// For tests and benchmarks only: Power's search run another way, to reach the rounds that
// ordinary powers seldom need.
struct PowerSearch {
    int firstPrecisionBits = kFirstPrecisionBits;
    // Widens every error bound by this many bits, so that early rounds cannot decide.
    int boundInflationBits = 0;
};

struct SearchedPower {
    double value;
    // The precision of the round that decided the value; 0 when no round was needed (an exact
    // power, or one decided from its range alone).
    int decidingPrecisionBits;
};

// Power(base, exponent) found by that search, with the round that decided it. Throws as Power.
SearchedPower PowerBySearch(double base, double exponent, const PowerSearch& search);

} // namespace orvante
