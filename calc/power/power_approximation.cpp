#include "calc/power/power_approximation.h"

#include "calc/power/big_natural.h"
#include "calc/power/nearest_double.h"
#include "calc/power/odd_and_twos.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

// Every quantity here is a fixed-point number: a BigNatural counting units of u = 2^-F, F being
// fractionBits, with its sign kept apart. Every step rounds down, and each error bound below is
// a count of units; docs/power.md derives each one.

namespace orvante {
namespace {

// A computed value and its error bound, in units.
struct Bounded {
    BigNatural value;
    std::uint64_t errorUnits;
};

struct SignedNatural {
    BigNatural magnitude;
    bool negative = false;
};

SignedNatural operator+(SignedNatural a, const SignedNatural& b) {
    if (a.negative == b.negative) {
        a.magnitude += b.magnitude;
        return a;
    }
    if (a.magnitude >= b.magnitude) {
        a.magnitude -= b.magnitude;
        return a;
    }
    return {b.magnitude - a.magnitude, b.negative};
}

// floor(numerator × 2^F / denominator), one quotient bit at a time; numerator < denominator <
// 2^62.
BigNatural ScaledQuotient(std::uint64_t numerator, std::uint64_t denominator, std::size_t F) {
    BigNatural quotient;
    std::uint64_t remainder = numerator;
    for (std::size_t i = F; i-- > 0;) {
        remainder <<= 1;
        if (remainder >= denominator) {
            remainder -= denominator;
            quotient.setBit(i);
        }
    }
    return quotient;
}

// 2 atanh(q) = 2 (q + q^3/3 + q^5/5 + ...) for 0 <= q <= 1/3, from q given to F bits and a
// step from each odd power of q to the next. Every term is summed until the power rounds to
// zero. Error: under 5 × terms + 3 units (docs/power.md, "The logarithm" and "ln 2").
template <class NextPower> Bounded TwiceAtanh(BigNatural power, NextPower next) {
    BigNatural sum;
    std::uint64_t terms = 0;
    for (std::uint32_t divisor = 1; !power.isZero(); divisor += 2, ++terms) {
        BigNatural term = power;
        term.divideBy(divisor);
        sum += term;
        power = next(std::move(power));
    }
    return {sum <<= 1, 5 * terms + 3};
}

// ln 2 = 2 atanh(1/3), whose powers of 1/3 need only divisions by 9.
Bounded Ln2(std::size_t F) {
    BigNatural third = BigNatural::PowerOfTwo(F);
    third.divideBy(3);
    return TwiceAtanh(std::move(third), [](BigNatural power) {
        power.divideBy(9);
        return power;
    });
}

// Only a first guess at the multiple of ln 2 to take away; the loop after it makes sure.
double Approximately(const BigNatural& value, std::size_t F) {
    const std::size_t length = value.bitLength();
    const std::size_t shift = length > 64 ? length - 64 : 0;
    return std::ldexp(static_cast<double>((value >> shift).low64()),
                      static_cast<int>(shift) - static_cast<int>(F));
}

BigNatural Times(BigNatural value, std::uint64_t factor) {
    return value * BigNatural(factor);
}

} // namespace

std::optional<double> NearestPowerAt(double magnitude, double exponent, std::size_t F,
                                     std::size_t inflationBits) {
    // magnitude = (P / 2^53) × 2^E with P / 2^53 in [0.75, 1.5), so that the logarithm's series
    // below runs in s = (P - 2^53) / (P + 2^53), |s| <= 1/5.
    const auto [odd, twos] = OddAndTwosOf(magnitude);
    const auto shift = static_cast<int>(53 - std::bit_width(odd)); // to [2^52, 2^53)
    const std::uint64_t significand = odd << shift;
    constexpr std::uint64_t kOne = std::uint64_t{1} << 53;
    const bool halve = significand >= 3 * (kOne >> 2);
    const std::uint64_t P = halve ? significand : 2 * significand;
    const std::int64_t E = twos - shift + (halve ? 53 : 52);

    // ln(magnitude) = 2 atanh(s) + E ln 2
    const auto [ln2, ln2Error] = Ln2(F);
    const bool belowOne = P < kOne;
    const BigNatural s = ScaledQuotient(belowOne ? kOne - P : P - kOne, P + kOne, F);
    const BigNatural square = (s * s) >> F;
    const auto [atanh, atanhError] =
        TwiceAtanh(s, [&](const BigNatural& power) { return (power * square) >> F; });
    const SignedNatural logSignificand{atanh, belowOne};
    const auto absE = static_cast<std::uint64_t>(E < 0 ? -E : E);
    const SignedNatural logMagnitude = logSignificand + SignedNatural{Times(ln2, absE), E < 0};
    const BigNatural logError = BigNatural(atanhError) + Times(BigNatural(ln2Error), absE);

    // t = exponent × ln(magnitude), exactly but for the last shift right
    const auto [exponentOdd, exponentTwos] = OddAndTwosOf(std::fabs(exponent));
    SignedNatural t{Times(logMagnitude.magnitude, exponentOdd),
                    logMagnitude.negative != (exponent < 0)};
    BigNatural tError = Times(logError, exponentOdd);
    if (exponentTwos >= 0) {
        t.magnitude <<= static_cast<std::size_t>(exponentTwos);
        tError <<= static_cast<std::size_t>(exponentTwos);
    } else {
        t.magnitude >>= static_cast<std::size_t>(-exponentTwos);
        tError >>= static_cast<std::size_t>(-exponentTwos);
        tError += BigNatural(2); // the rounding of both shifts
    }

    // t = k ln 2 + r with 0 <= r < 1, so that the power is 2^k e^r
    const double guess = Approximately(t.magnitude, F) / 0.6931471805599453;
    auto k = static_cast<std::int64_t>(std::floor(t.negative ? -guess : guess));
    const auto absK = [&k] { return static_cast<std::uint64_t>(k < 0 ? -k : k); };
    SignedNatural r = t + SignedNatural{Times(ln2, absK()), k >= 0};
    const BigNatural one = BigNatural::PowerOfTwo(F);
    while (r.negative && !r.magnitude.isZero()) {
        --k;
        r = r + SignedNatural{ln2, false};
    }
    while (r.magnitude >= one) {
        ++k;
        r = r + SignedNatural{ln2, true};
    }
    const BigNatural rError = tError + Times(BigNatural(ln2Error), absK());

    // e^r = sum of r^n / n!, until a term rounds to zero. Error: under 4 n + 8 units.
    BigNatural sum = one;
    BigNatural term = one;
    std::uint32_t n = 1;
    for (;; ++n) {
        term = (term * r.magnitude) >> F;
        term.divideBy(n);
        if (term.isZero())
            break;
        sum += term;
    }

    // With rho = rError units, e^(r + rho) <= e^r (1 + 2 rho) and e^(r - rho) >= e^r (1 - rho),
    // for e^r < 3 and rho < 2^-24 (docs/power.md, "The interval").
    const BigNatural below = Times(rError, 3) << inflationBits;
    const BigNatural above = (BigNatural(4 * std::uint64_t{n} + 8) + Times(rError, 6))
                             << inflationBits;
    const BigNatural limit = BigNatural::PowerOfTwo(F - 24);
    if (below >= limit || above >= limit)
        return std::nullopt; // the bound is too wide to mean anything yet
    const std::int64_t scale = k - static_cast<std::int64_t>(F);
    const double low = NearestDouble(sum - below, scale);
    const double high = NearestDouble(sum + above, scale);
    if (low != high)
        return std::nullopt;
    return low;
}

} // namespace orvante
