#pragma once

#include <optional>

namespace orvante {

// magnitude^exponent when it is a double or lies halfway between two doubles, rounded to the
// nearest double, ties to even (infinity past the largest); nothing for every other power,
// which no approximation can then mistake for a tie. magnitude is positive and exponent
// nonzero, both finite. docs/power.md shows that these are all such powers.
std::optional<double> ExactPower(double magnitude, double exponent);

} // namespace orvante
