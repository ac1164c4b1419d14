#pragma once

#include "calc/power/big_natural.h"
#include "calc/power/signed_natural.h"

#include <cstddef>
#include <cstdint>
#include <optional>

// The interval that holds x^y, one step per section of docs/power.md, each step named after its
// section and returning its value with the bound the section proves. Every quantity is a
// fixed-point number counting units of u = 2^-F, F being the working fraction bits; every
// operation rounds down, and every bound is a count of units.

namespace orvante {

// magnitude^exponent approximated with F bits after the point; the nearest double when every
// value within the bound rounds to the same one (infinity past the largest double), nothing
// when the bound straddles a rounding boundary. inflationBits widens the bound, for tests.
// magnitude is positive and not 1, exponent nonzero, and |exponent × log2(magnitude)| at most
// about 2048.
std::optional<double> NearestPowerAt(double magnitude, double exponent, std::size_t F,
                                     std::size_t inflationBits);

// The steps, in their order.

// "The reduction of x": magnitude = (P / 2^53) × 2^E exactly, with P / 2^53 in [0.75, 1.5).
struct Reduction {
    std::uint64_t P;
    std::int64_t E;
};
Reduction ReductionOfX(double magnitude);

// A sum of a series, short of its true value by less than errorUnits.
struct SeriesSum {
    BigNatural value;
    std::uint64_t errorUnits;
};

// A value within errorUnits of its true value, either way.
struct Bounded {
    SignedNatural value;
    BigNatural errorUnits;
};

// "The logarithm": s = (P - 2^53) / (P + 2^53), short of it in magnitude by less than a unit.
SignedNatural AtanhArgument(const Reduction& x, std::size_t F);
// "The logarithm": ln(P / 2^53) = 2 atanh(s), from s as AtanhArgument gives it.
Bounded LogarithmOfSignificand(const SignedNatural& s, std::size_t F);
// "ln 2".
SeriesSum Ln2(std::size_t F);
// "t = y ln |x|": from ln(P / 2^53) and E, as ReductionOfX gives them.
Bounded ExponentTimesLogarithm(double exponent, const Bounded& logSignificand, std::int64_t E,
                               const SeriesSum& ln2);

// "t = k ln 2 + r", with r in [0, ln 2).
struct ReducedByLn2 {
    std::int64_t k;
    BigNatural r;
    BigNatural errorUnits;
};
ReducedByLn2 ReductionByLn2(const Bounded& t, const SeriesSum& ln2, std::size_t F);
// "e^r".
SeriesSum ExponentialOf(const BigNatural& r, std::size_t F);
// "The interval": 2^k e^r rounded, when the interval decides.
std::optional<double> NearestOfInterval(const ReducedByLn2& reduced, const SeriesSum& exponential,
                                        std::size_t F, std::size_t inflationBits);

} // namespace orvante
