#include "calc/power/power_approximation.h"

#include "calc/power/nearest_double.h"
#include "calc/power/odd_and_twos.h"

#include <bit>
#include <cmath>
#include <numbers>
#include <utility>

namespace orvante {
namespace {

constexpr std::uint64_t kSignificandOne = std::uint64_t{1} << 53; // P for m = 1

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
// zero. Short by under 5 × terms + 3 units ("The logarithm" and "ln 2").
template <class NextPower> SeriesSum TwiceAtanh(BigNatural power, NextPower next) {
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

// value × 2^-F as a double, from its top 64 bits.
double DoubleFromFixedPoint(const BigNatural& value, std::size_t F) {
    const std::size_t length = value.bitLength();
    const std::size_t shift = length > 64 ? length - 64 : 0;
    return std::ldexp(static_cast<double>((value >> shift).low64()),
                      static_cast<int>(shift) - static_cast<int>(F));
}

BigNatural Times(BigNatural value, std::uint64_t factor) {
    return value * BigNatural(factor);
}

std::uint64_t Magnitude(std::int64_t value) {
    return static_cast<std::uint64_t>(value < 0 ? -value : value);
}

} // namespace

Reduction ReductionOfX(double magnitude) {
    const auto [odd, twos] = OddAndTwosOf(magnitude);
    const auto shift = static_cast<int>(53 - std::bit_width(odd)); // to [2^52, 2^53)
    const std::uint64_t significand = odd << shift;
    // Below 0.75 the significand is doubled, so that |s| <= 1/5 over the whole range.
    const bool doubled = significand < 3 * (kSignificandOne >> 2);
    const std::uint64_t P = doubled ? 2 * significand : significand;
    return {P, twos - shift + (doubled ? 52 : 53)};
}

SignedNatural AtanhArgument(const Reduction& x, std::size_t F) {
    const bool belowOne = x.P < kSignificandOne;
    return {ScaledQuotient(belowOne ? kSignificandOne - x.P : x.P - kSignificandOne,
                           x.P + kSignificandOne, F),
            belowOne};
}

Bounded LogarithmOfSignificand(const SignedNatural& s, std::size_t F) {
    const BigNatural square = (s.magnitude * s.magnitude) >> F;
    const auto [twiceAtanh, error] =
        TwiceAtanh(s.magnitude, [&](const BigNatural& power) { return (power * square) >> F; });
    return {{twiceAtanh, s.negative}, BigNatural(error)};
}

// ln 2 = 2 atanh(1/3), whose powers of 1/3 need only divisions by 9.
SeriesSum Ln2(std::size_t F) {
    BigNatural third = BigNatural::PowerOfTwo(F);
    third.divideBy(3);
    return TwiceAtanh(std::move(third), [](BigNatural power) {
        power.divideBy(9);
        return power;
    });
}

Bounded ExponentTimesLogarithm(double exponent, const Bounded& logSignificand, std::int64_t E,
                               const SeriesSum& ln2) {
    // ln |x| = ln(P / 2^53) + E ln 2
    const std::uint64_t absE = Magnitude(E);
    const SignedNatural logMagnitude =
        logSignificand.value + SignedNatural{Times(ln2.value, absE), E < 0};
    const BigNatural logError = logSignificand.errorUnits + BigNatural(ln2.errorUnits * absE);

    // t = y ln |x|, exactly but for the last shift right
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
    return {std::move(t), std::move(tError)};
}

ReducedByLn2 ReductionByLn2(const Bounded& t, const SeriesSum& ln2, std::size_t F) {
    const double guess = DoubleFromFixedPoint(t.value.magnitude, F) / std::numbers::ln2;
    auto k = static_cast<std::int64_t>(std::floor(t.value.negative ? -guess : guess));
    SignedNatural r = t.value + SignedNatural{Times(ln2.value, Magnitude(k)), k >= 0};
    // The guess errs by far less than one either way, but it may land on either side of a
    // whole number: each loop runs at most once.
    while (r.negative && !r.magnitude.isZero()) {
        --k;
        r = r + SignedNatural{ln2.value, false};
    }
    while (r.magnitude >= ln2.value) {
        ++k;
        r = r + SignedNatural{ln2.value, true};
    }
    return {k, std::move(r.magnitude), t.errorUnits + BigNatural(ln2.errorUnits * Magnitude(k))};
}

SeriesSum ExponentialOf(const BigNatural& r, std::size_t F) {
    BigNatural sum = BigNatural::PowerOfTwo(F);
    BigNatural term = sum;
    std::uint32_t n = 1;
    for (;; ++n) {
        term = (term * r) >> F;
        term.divideBy(n);
        if (term.isZero())
            break;
        sum += term;
    }
    return {std::move(sum), 4 * std::uint64_t{n} + 8};
}

std::optional<double> NearestOfInterval(const ReducedByLn2& reduced, const SeriesSum& exponential,
                                        std::size_t F, std::size_t inflationBits) {
    // With rho = reduced.errorUnits, e^(r + rho) <= e^r (1 + 2 rho) and
    // e^(r - rho) >= e^r (1 - rho), for e^r < 2 (r < ln 2) and rho < 2^-24.
    const BigNatural below = Times(reduced.errorUnits, 2) << inflationBits;
    const BigNatural above = (BigNatural(exponential.errorUnits) + Times(reduced.errorUnits, 4))
                             << inflationBits;
    const BigNatural limit = BigNatural::PowerOfTwo(F - 24);
    if (below >= limit || above >= limit)
        return std::nullopt; // the radii hold only while rho is small: the next round
    const std::int64_t scale = reduced.k - static_cast<std::int64_t>(F);
    const double low = NearestDouble(exponential.value - below, scale);
    const double high = NearestDouble(exponential.value + above, scale);
    if (low != high)
        return std::nullopt;
    return low;
}

std::optional<double> NearestPowerAt(double magnitude, double exponent, std::size_t F,
                                     std::size_t inflationBits) {
    const Reduction x = ReductionOfX(magnitude);
    const SeriesSum ln2 = Ln2(F);
    const Bounded logSignificand = LogarithmOfSignificand(AtanhArgument(x, F), F);
    const Bounded t = ExponentTimesLogarithm(exponent, logSignificand, x.E, ln2);
    const ReducedByLn2 reduced = ReductionByLn2(t, ln2, F);
    return NearestOfInterval(reduced, ExponentialOf(reduced.r, F), F, inflationBits);
}

} // namespace orvante
