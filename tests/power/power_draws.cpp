/*
 * Turns a stream of 64-bit random numbers into bases and exponents aimed at the regions where a
 * power is hard to round or sits at the edge of the double range. A caller seeds a generator with
 * DrawSeed and passes it to DrawPair, which hands it to the helper for the kind. Several helpers
 * pick x first and then size y by log2|x|, because y · log2|x| is the binary exponent of the
 * power. The generator is the only state, and each draw advances it, so adding, dropping or
 * reordering a draw changes the later pairs of the same seed.
 */
#include "tests/power/power_draws.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace orvante::test {
namespace {

using Random = std::mt19937_64;

// In [0, 1), from the top 53 bits.
double Uniform(Random& random) {
    // 53 bits fit a double exactly, so nothing rounds and the largest result is 1 - 2^-53, never
    // 1.
    return static_cast<double>(random() >> 11) * 0x1p-53;
}

// Both ends are included, and low must not exceed high. The remainder favours some values
// slightly, which is negligible while the span is tiny beside 2^64.
std::int64_t Between(Random& random, std::int64_t low, std::int64_t high) {
    const auto span = static_cast<std::uint64_t>(high - low) + 1;
    return low + static_cast<std::int64_t>(random() % span);
}

bool Coin(Random& random) {
    return (random() >> 63) != 0;
}

double AnyFinite(Random& random) {
    for (;;) {
        const double value = std::bit_cast<double>(random());
        if (std::isfinite(value))
            return value;
    }
}

// Positive, its binary exponent in [low, high] (rounded to a subnormal below the normal range).
double WithExponent(Random& random, int low, int high) {
    return std::ldexp(1 + Uniform(random), static_cast<int>(Between(random, low, high)));
}

// A whole exponent that takes x at most a little past the ends of the double range.
double WholeExponentNearRange(Random& random, double x) {
    const double bits = std::abs(std::log2(std::abs(x)));
    // An x of size 1 has no logarithm to divide by and takes the cap, which also keeps the
    // conversion to an integer in range. For x = 2 the reach is 1102, past both 1024 and -1075.
    const double reach = bits == 0 ? 0x1p40 : std::min(0x1p40, 1100 / bits + 2);
    const auto limit = static_cast<std::int64_t>(reach);
    return static_cast<double>(Between(random, -limit, limit));
}

PowerPair NearOne(Random& random) {
    // Drawing the upper limit as a power of two first spreads the distances from one over all
    // sizes instead of crowding them near 2^40.
    const double step =
        static_cast<double>(Between(random, 1, std::int64_t{1} << Between(random, 0, 40)));
    // Doubles are 2^-52 apart just above one and 2^-53 apart just below it, so step counts doubles
    // away from one and x is exact.
    const double x = Coin(random) ? 1 + step * 0x1p-52 : 1 - step * 0x1p-53;
    double y = std::ldexp(1 + Uniform(random), static_cast<int>(Between(random, 0, 63)));
    if (Coin(random))
        y = std::round(y);
    return {x, Coin(random) ? -y : y};
}

PowerPair SmallWholeBase(Random& random) {
    const auto x = static_cast<double>(Between(random, -20, 20));
    switch (Between(random, 0, 2)) {
    case 0:
        return {x, static_cast<double>(Between(random, -1100, 1100))};
    case 1:
        return {x, std::ldexp(static_cast<double>(Between(random, -4000, 4000)),
                              -static_cast<int>(Between(random, 1, 5)))};
    default:
        return {x, (2 * Uniform(random) - 1) * 700};
    }
}

PowerPair NearRangeEnds(Random& random) {
    constexpr double kEnds[] = {1024, -1022, -1074, -1075};
    const double end = kEnds[Between(random, 0, 3)];
    // The offset is at most half of 2^-k with k from 0 to 40, so the targets close in on the end
    // at many scales.
    const double target =
        end + (Uniform(random) - 0.5) * std::ldexp(1, -static_cast<int>(Between(random, 0, 40)));
    double x = WithExponent(random, -1000, 1000);
    double y = target / std::log2(x);
    // A quarter of the pairs get a negative base. The logarithm is taken before the sign changes,
    // and y must be whole for the power to be real; rounding it can move the target by up to half
    // of log2|x|.
    if (Coin(random) && Coin(random)) {
        x = -x;
        y = std::round(y);
    }
    return {x, y};
}

PowerPair NegativeBase(Random& random) {
    if (Between(random, 0, 7) == 0) {
        // Near -1, exponents past 2^53, where every double is even.
        const double step = static_cast<double>(Between(random, 1, 1 << 20));
        const double y = std::ldexp(1 + Uniform(random), static_cast<int>(Between(random, 30, 63)));
        return {-(1 + step * 0x1p-52), std::round(Coin(random) ? -y : y)};
    }
    const double x = -WithExponent(random, -40, 40);
    return {x, WholeExponentNearRange(random, x)};
}

PowerPair InRange(Random& random) {
    double x = 0;
    // log2 of 0 is infinite and log2 of 1 is zero, and neither can size y below.
    while (x == 0 || x == 1)
        x = std::abs(AnyFinite(random));
    double y = (2 * Uniform(random) - 1) * 1074 / std::log2(x);
    // A y smaller than one is left alone, since rounding could turn it into 0.
    if (Between(random, 0, 3) == 0 && std::abs(y) >= 1)
        y = std::round(y);
    return {x, y};
}

PowerPair SmallExponent(Random& random) {
    const double y = std::ldexp(1 + Uniform(random), -static_cast<int>(Between(random, 1, 40)));
    return {WithExponent(random, -1000, 1000), Coin(random) ? -y : y};
}

} // namespace

std::string_view DrawName(Draw draw) {
    switch (draw) {
    case Draw::AnyBits:
        return "AnyBits";
    case Draw::InRange:
        return "InRange";
    case Draw::NearOne:
        return "NearOne";
    case Draw::WholeExponent:
        return "WholeExponent";
    case Draw::SmallWholeBase:
        return "SmallWholeBase";
    case Draw::NearRangeEnds:
        return "NearRangeEnds";
    case Draw::NegativeBase:
        return "NegativeBase";
    case Draw::SmallExponent:
        return "SmallExponent";
    }
    return "Unknown";
}

PowerPair DrawPair(Draw draw, Random& random) {
    switch (draw) {
    case Draw::AnyBits:
        // Braces evaluate from left to right, so x is drawn before y.
        return {AnyFinite(random), AnyFinite(random)};
    case Draw::InRange:
        return InRange(random);
    case Draw::NearOne:
        return NearOne(random);
    case Draw::WholeExponent: {
        const double x = WithExponent(random, -64, 64);
        return {x, WholeExponentNearRange(random, x)};
    }
    case Draw::SmallWholeBase:
        return SmallWholeBase(random);
    case Draw::NearRangeEnds:
        return NearRangeEnds(random);
    case Draw::NegativeBase:
        return NegativeBase(random);
    case Draw::SmallExponent:
        return SmallExponent(random);
    }
    return {1, 1};
}

std::uint64_t DrawSeed(std::uint64_t seed, Draw draw) {
    // SplitMix64's finaliser: nearby seeds and kinds give unrelated streams.
    std::uint64_t z = seed + 0x9e3779b97f4a7c15u * (static_cast<std::uint64_t>(draw) + 1);
    // The products wrap modulo 2^64 by design. Each step can be undone, so different kinds under
    // one seed cannot end up with the same stream seed.
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

} // namespace orvante::test
