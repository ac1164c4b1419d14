#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string_view>

namespace orvante::test {

// The kinds of random pairs Power is checked on. Each draws from std::mt19937_64, whose output
// the standard fixes, so that a seed names the same pairs on every run of a native build.
enum class Draw {
    AnyBits,        // both arguments any finite bit pattern: mostly overflow and underflow
    InRange,        // any positive base, an exponent that keeps the power in range
    NearOne,        // a base within 2^-12 of one, an exponent up to 2^64 in size
    WholeExponent,  // a base between 2^-64 and 2^65, a whole exponent that keeps it near range
    SmallWholeBase, // a base from -20 to 20, whole, halved and arbitrary exponents
    NearRangeEnds,  // powers within a hair of 2^1024, 2^-1022, 2^-1074 and 2^-1075
    NegativeBase,   // a negative base with a whole exponent, odd and even, some past 2^53
    SmallExponent,  // a positive base of any size, an exponent from 2^-40 to 1 in size, where
                    // the rounding of t = y ln x's last shift is most of its error
};

inline constexpr std::array kDraws = {
    Draw::AnyBits,        Draw::InRange,       Draw::NearOne,      Draw::WholeExponent,
    Draw::SmallWholeBase, Draw::NearRangeEnds, Draw::NegativeBase, Draw::SmallExponent};

std::string_view DrawName(Draw draw);

struct PowerPair {
    double x;
    double y;
};

PowerPair DrawPair(Draw draw, std::mt19937_64& random);

// The seed of one kind's stream, so that each kind draws the same pairs however many pairs
// the others draw.
std::uint64_t DrawSeed(std::uint64_t seed, Draw draw);

} // namespace orvante::test
