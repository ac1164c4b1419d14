#pragma once

#include "calc/power/big_natural.h"

#include <cstdint>

namespace orvante {

// The double nearest to significand × 2^scale, ties to even, with gradual underflow: 0 below
// half the smallest subnormal, infinity from the largest double plus half a unit on. Built
// from its bits, so no rounding of the platform's takes part.
double NearestDouble(const BigNatural& significand, std::int64_t scale);

} // namespace orvante
