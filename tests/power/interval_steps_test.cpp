// The claims of the interval's first steps, checked exactly in integers: the reduction of x
// keeps its value and puts m in [0.75, 1.5), and s̃ is short of |s| by less than a unit. The
// series' bounds rest on both (docs/power.md, "The reduction of x" and "The logarithm").

#include "calc/power/big_natural.h"
#include "calc/power/power_approximation.h"
#include "tests/power/natural_of_bits.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <vector>

namespace orvante {
namespace {

constexpr std::uint64_t kOne = std::uint64_t{1} << 53; // P for m = 1

// Positive finite doubles: the edges of m's range and of the doubles', then random bit patterns,
// subnormals among them.
std::vector<double> Magnitudes() {
    std::vector<double> magnitudes = {0.75,
                                      std::nextafter(0.75, 0.0),
                                      std::nextafter(1.5, 0.0),
                                      1.5,
                                      1.0,
                                      std::nextafter(1.0, 0.0),
                                      std::nextafter(1.0, 2.0),
                                      0x1.8p-1000,
                                      std::numeric_limits<double>::denorm_min(),
                                      0x1.7ffffffffffffp-1074,
                                      0x0.fffffffffffffp-1022,
                                      std::numeric_limits<double>::max()};
    std::mt19937_64 random(20261214);
    while (magnitudes.size() < 20'000) {
        const double x = std::fabs(std::bit_cast<double>(random()));
        if (std::isfinite(x) && x != 0)
            magnitudes.push_back(x);
    }
    return magnitudes;
}

TEST(ReductionOfX, KeepsTheValueWithTheSignificandInRange) {
    int wrong = 0;
    for (const double x : Magnitudes()) {
        const Reduction reduced = ReductionOfX(x);
        const bool inRange = reduced.P >= 3 * (kOne >> 2) && reduced.P < 3 * (kOne >> 1);
        // P has at most 54 bits and is even when it has 54, so the double holds it exactly.
        const bool same =
            std::ldexp(static_cast<double>(reduced.P), static_cast<int>(reduced.E) - 53) == x;
        if ((!inRange || !same) && ++wrong <= 10)
            ADD_FAILURE() << std::hexfloat << x << " reduces to P = 0x" << std::hex << reduced.P
                          << std::dec << ", E = " << reduced.E;
    }
    EXPECT_EQ(wrong, 0);
}

// floor(|P - 2^53| 2^F / (P + 2^53)), so that the quotient times the divisor is within one
// divisor of the dividend, from below.
TEST(AtanhArgument, IsShortOfSByLessThanAUnit) {
    int wrong = 0;
    int checked = 0;
    for (const std::size_t F : {58U, 160U, 226U}) {
        for (const double x : Magnitudes()) {
            const Reduction reduced = ReductionOfX(x);
            const SignedNatural s = AtanhArgument(reduced, F);
            const bool below = reduced.P < kOne;
            const BigNatural numerator = BigNatural(below ? kOne - reduced.P : reduced.P - kOne)
                                         << F;
            const BigNatural denominator(reduced.P + kOne);
            const bool floorOfQuotient = s.magnitude * denominator <= numerator &&
                                         numerator < (s.magnitude + BigNatural(1)) * denominator;
            // A zero's sign is never read.
            const bool sign = s.magnitude.isZero() || s.negative == below;
            if ((!floorOfQuotient || !sign) && ++wrong <= 10)
                ADD_FAILURE() << "P = 0x" << std::hex << reduced.P << std::dec << ", F = " << F
                              << ": s is " << ::testing::PrintToString(s.magnitude)
                              << (s.negative ? ", negative" : "");
            ++checked;
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(checked, 60'000);
}

} // namespace
} // namespace orvante
