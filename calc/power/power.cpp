#include "calc/power/power.h"

#include "calc/failure.h"
#include "calc/power/exact_power.h"
#include "calc/power/power_approximation.h"
#include "calc/power/power_search.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>

namespace orvante {
namespace {

bool IsOddWhole(double value) {
    // Doubles from 2^53 on are all even.
    return std::fabs(value) < 0x1p53 && std::trunc(value) == value &&
           static_cast<long long>(value) % 2 != 0;
}

// A power more than 2^2048 times away from 1 is beyond the range of doubles, however far the
// library's log2 strays: this margin is many orders above its error. The direction is exact.
std::optional<double> BeyondRange(double magnitude, double exponent) {
    if (!(std::fabs(exponent * std::log2(magnitude)) > 2048))
        return std::nullopt;
    const bool growing = (magnitude > 1) == (exponent > 0);
    return growing ? std::numeric_limits<double>::infinity() : 0.0;
}

// Working bits grow with |exponent|, which multiplies the logarithm's error; 32 more leave
// room for the errors counted in units (docs/power.md, "Working precision").
std::size_t FractionBits(std::size_t precisionBits, double exponent) {
    const int exponentBits = std::fabs(exponent) >= 1 ? std::ilogb(exponent) + 1 : 0;
    return precisionBits + static_cast<std::size_t>(exponentBits) + 32;
}

SearchedPower MagnitudeOfPower(double magnitude, double exponent, const PowerSearch& search) {
    if (magnitude == 0.0)
        return {0.0, 0};
    if (const auto exact = ExactPower(magnitude, exponent))
        return {*exact, 0};
    if (const auto beyond = BeyondRange(magnitude, exponent))
        return {*beyond, 0};
    // Never a tie nor a double now, so some precision decides it (docs/power.md, "Why the
    // search ends").
    for (auto bits = static_cast<std::size_t>(search.firstPrecisionBits);; bits *= 2) {
        const auto nearest = NearestPowerAt(magnitude, exponent, FractionBits(bits, exponent),
                                            static_cast<std::size_t>(search.boundInflationBits));
        if (nearest)
            return {*nearest, static_cast<int>(bits)};
    }
}

} // namespace

SearchedPower PowerBySearch(double base, double exponent, const PowerSearch& search) {
    if (base == 0.0 && exponent < 0.0)
        throw Failure(FailureKind::DivisionByZero);
    if (base < 0.0 && std::trunc(exponent) != exponent)
        throw Failure(FailureKind::InvalidArgument);
    if (exponent == 0.0)
        return {1.0, 0};
    SearchedPower power = MagnitudeOfPower(std::fabs(base), exponent, search);
    if (std::isinf(power.value))
        throw Failure(FailureKind::Overflow);
    if (std::signbit(base) && IsOddWhole(exponent))
        power.value = -power.value;
    return power;
}

double Power(double base, double exponent) {
    return PowerBySearch(base, exponent, PowerSearch{}).value;
}

} // namespace orvante
