#include "calc/power/nearest_double.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace orvante {
namespace {

constexpr std::int64_t kSignificandBits = 53; // the hidden bit included
constexpr std::int64_t kMaxExponent = 1023;
constexpr std::int64_t kMinNormalExponent = -1022;
// The smallest subnormal is 2^-1074, so a value below 2^e keeps e + 1074 bits.
constexpr std::int64_t kSubnormalUnitExponent = kMinNormalExponent - (kSignificandBits - 1);
constexpr std::uint64_t kHiddenBit = std::uint64_t{1} << (kSignificandBits - 1);

} // namespace

double NearestDouble(const BigNatural& significand, std::int64_t scale) {
    if (significand.isZero())
        return 0.0;
    const auto top = static_cast<std::int64_t>(significand.bitLength()) - 1;
    const std::int64_t exponent = top + scale; // the value lies in [2^exponent, 2^(exponent + 1))
    if (exponent > kMaxExponent)
        return std::numeric_limits<double>::infinity();
    const std::int64_t kept = std::min(kSignificandBits, exponent - kSubnormalUnitExponent + 1);
    if (kept < 0)
        return 0.0; // below half the smallest subnormal
    const std::int64_t dropped = top + 1 - kept;

    std::uint64_t rounded = 0;
    if (dropped <= 0) {
        rounded = significand.low64() << -dropped;
    } else {
        const auto droppedBits = static_cast<std::size_t>(dropped);
        rounded = (significand >> droppedBits).low64();
        const bool half = significand.bit(droppedBits - 1);
        const bool aboveHalf = significand.anyBitBelow(droppedBits - 1);
        if (half && (aboveHalf || (rounded & 1U) != 0))
            ++rounded;
    }

    // A carry out of the significand runs on into the exponent field, as the layout of a double
    // intends: into the normal range from the subnormals, into the next binade, and from the
    // largest binade into infinity.
    if (kept < kSignificandBits)
        return std::bit_cast<double>(rounded);
    const auto biased = static_cast<std::uint64_t>(exponent + kMaxExponent);
    return std::bit_cast<double>((biased << (kSignificandBits - 1)) + (rounded - kHiddenBit));
}

} // namespace orvante
