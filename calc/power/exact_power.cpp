#include "calc/power/exact_power.h"

#include "calc/power/nearest_double.h"
#include "calc/power/odd_and_twos.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace orvante {
namespace {

// A double's significand and the halfway points between doubles have at most 54 bits, so an
// odd part at or above 2^54 is neither (docs/power.md, "Exact and halfway powers").
constexpr std::uint64_t kOddPartLimit = std::uint64_t{1} << 54;
// 3^34 < 2^54 < 3^35: no odd base of 3 or more has a higher power below the limit.
constexpr std::uint64_t kLargestExactExponent = 34;
// The largest k for which an odd base of 3 or more can be a 2^k-th power below 2^53: 3^32 <
// 2^53 < 3^64.
constexpr std::int64_t kDeepestRoot = 5;
// |twos| of any double is at most 1074 < 2^11, so a power of two raised to an exponent of
// 2^12 or more lies beyond every double's range,
constexpr double kPowerOfTwoExponentLimit = 4096;
// and 2^k divides a nonzero twos only for k <= 10: (2^-1024)^(1075/1024) = 2^-1075, the tie
// below the smallest subnormal, takes the deepest root.
constexpr std::int64_t kDeepestRootOfTwo = 10;

std::optional<std::uint64_t> PowerBelowLimit(std::uint64_t base, std::uint64_t exponent) {
    std::uint64_t power = 1;
    for (std::uint64_t i = 0; i < exponent; ++i) {
        if (power > (kOddPartLimit - 1) / base)
            return std::nullopt;
        power *= base;
    }
    return power;
}

std::optional<std::uint64_t> ExactSquareRoot(std::uint64_t square) {
    // The library's square root only proposes the candidate; rounding it to the nearest integer
    // absorbs the few units a runtime's sqrt may be off, and the product decides.
    const auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(square)) + 0.5);
    if (root * root != square)
        return std::nullopt;
    return root;
}

double TwoToThe(std::int64_t twos) {
    return NearestDouble(BigNatural(1), twos);
}

} // namespace

std::optional<double> ExactPower(double magnitude, double exponent) {
    const auto [base, baseTwos] = OddAndTwosOf(magnitude);
    const auto [odd, oddTwos] = OddAndTwosOf(std::fabs(exponent)); // |exponent| = odd × 2^oddTwos
    const bool negative = exponent < 0;

    if (base == 1) { // magnitude = 2^baseTwos, so the power is 2^(baseTwos × exponent)
        if (baseTwos == 0)
            return 1.0;
        if (oddTwos < 0 &&
            (-oddTwos > kDeepestRootOfTwo || baseTwos % (std::int64_t{1} << -oddTwos) != 0))
            return std::nullopt; // 2 to a power that is not whole: irrational
        const bool growing = (baseTwos > 0) != negative;
        if (std::fabs(exponent) >= kPowerOfTwoExponentLimit)
            return growing ? std::numeric_limits<double>::infinity() : 0.0;
        const auto whole = static_cast<std::int64_t>(odd);
        const std::int64_t twos = oddTwos >= 0 ? baseTwos * (whole << oddTwos)
                                               : baseTwos / (std::int64_t{1} << -oddTwos) * whole;
        return TwoToThe(negative ? -twos : twos);
    }
    if (negative)
        return std::nullopt; // 1 / (odd base)^n is no dyadic fraction

    if (oddTwos >= 0) { // a positive whole exponent
        if (exponent > static_cast<double>(kLargestExactExponent))
            return std::nullopt;
        const auto whole = static_cast<std::uint64_t>(exponent);
        const auto power = PowerBelowLimit(base, whole);
        if (!power)
            return std::nullopt;
        return NearestDouble(BigNatural(*power), baseTwos * static_cast<std::int64_t>(whole));
    }

    // exponent = odd / 2^k: the base must be a perfect 2^k-th power, and 2^k divide its twos.
    const std::int64_t k = -oddTwos;
    if (k > kDeepestRoot || baseTwos % (std::int64_t{1} << k) != 0 || odd > kLargestExactExponent)
        return std::nullopt;
    std::uint64_t root = base;
    for (std::int64_t i = 0; i < k; ++i) {
        const auto squareRoot = ExactSquareRoot(root);
        if (!squareRoot)
            return std::nullopt;
        root = *squareRoot;
    }
    const auto power = PowerBelowLimit(root, odd);
    if (!power)
        return std::nullopt;
    return NearestDouble(BigNatural(*power),
                         baseTwos / (std::int64_t{1} << k) * static_cast<std::int64_t>(odd));
}

} // namespace orvante
