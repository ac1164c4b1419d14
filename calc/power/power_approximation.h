#pragma once

#include <cstddef>
#include <optional>

namespace orvante {

// magnitude^exponent approximated with fractionBits bits after the point and a proven error
// bound (docs/power.md); the nearest double when every value within the bound rounds to the
// same one (infinity past the largest double), nothing when the bound straddles a rounding
// boundary. inflationBits widens the bound, for tests. magnitude is positive and not 1,
// exponent nonzero, and |exponent × log2(magnitude)| at most about 2048.
std::optional<double> NearestPowerAt(double magnitude, double exponent, std::size_t fractionBits,
                                     std::size_t inflationBits);

} // namespace orvante
