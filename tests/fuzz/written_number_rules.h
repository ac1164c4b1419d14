#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvante::fuzz {

// The value rounded to 15 significant digits, halves away from zero, worked out from all its
// digits as printf writes them, and read back by strtod; nothing when that rounding lies
// beyond the largest double.
std::optional<double> RoundedToFifteenDigits(double value);

// The first writing rule that the written text of a finite value breaks, or empty when it
// keeps them all: sign, digits of the 15-digit rounding, fixed or exponent form by the
// exponent, no trailing zeros, two exponent digits at least.
std::string BrokenWritingRule(double value, std::u16string_view written);

} // namespace orvante::fuzz
