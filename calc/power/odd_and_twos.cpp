/*
 * Splits a double by scaling its fraction to an integer and moving that integer's trailing zeros
 * into the exponent.
 */
#include "calc/power/odd_and_twos.h"

#include <bit>
#include <cmath>

namespace orvante {

OddAndTwos OddAndTwosOf(double positive) {
    int exponent = 0;
    const double fraction = std::frexp(positive, &exponent); // in [0.5, 1), exactly
    // 6 = 0.75 × 2^3 gives 3 × 2^51, whose 51 zeros leave 3 × 2^1.
    const auto whole = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int zeros = std::countr_zero(whole);
    return {whole >> zeros, std::int64_t{exponent} - 53 + zeros};
}

} // namespace orvante
