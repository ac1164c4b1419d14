// Rounding an exact binary number to a double, where the correctly rounded power gets its last
// bit: ties to even, the subnormal range, and the carries into the next binade, into the
// normal range and past the largest double.

#include "calc/power/big_natural.h"
#include "calc/power/nearest_double.h"
#include "tests/power/natural_of_bits.h"
#include "tests/support/row_name.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>

namespace orvante {
namespace {

using test::Bits;
using test::PrintTo;

// The number to round is significand · 2^scale, held exactly, so the rounding under test is the
// only one that takes place.
struct NearestCase {
    const char* name;
    BigNatural significand;
    std::int64_t scale;
    double nearest;
};

class NearestDoubleRounding : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestDoubleRounding, GivesTheNearestDoubleTiesToEven) {
    const NearestCase& c = GetParam();
    const double nearest = NearestDouble(c.significand, c.scale);
    // Comparing bit patterns rather than values also tells 0 from -0, which == treats as equal.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(nearest), std::bit_cast<std::uint64_t>(c.nearest))
        << std::hexfloat << nearest << " instead of " << c.nearest;
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// This is (2^53 - 1) · 2^971. Halfway from it to 2^1024 lies (2^54 - 1) · 2^970, the overflow
// threshold; the row just below that holds (2^55 - 3) · 2^969, one unit of 2^969 less, and must
// still round down to this.
constexpr double kLargest = std::numeric_limits<double>::max();

// The expected values follow from the spacing of doubles. Just above 2^53 it is 2, so 2^53 + 1
// ties and falls to the even 2^53, while 2^53 + 3 ties and rises to 2^53 + 4. With bit 200 scaled
// to 1, bit 147 is 2^-53, half the spacing, so a lower set bit, however far down, decides upwards.
// Below the normal range the spacing stays at 2^-1074: 3 · 2^-1075 is 1.5 units and goes to 2, and
// 5 · 2^-1076 is 1.25 units and goes to 1.
INSTANTIATE_TEST_SUITE_P(
    Edges, NearestDoubleRounding,
    ::testing::Values(
        NearestCase{"Zero", BigNatural(), 0, 0.0}, NearestCase{"ExactlyOne", BigNatural(1), 0, 1.0},
        NearestCase{"TieBetweenEvenAndOddGoesDown", BigNatural((1ULL << 53) + 1), 0, 0x1p53},
        NearestCase{"TieBetweenOddAndEvenGoesUp", BigNatural((1ULL << 53) + 3), 0,
                    0x1.0000000000002p53},
        NearestCase{"TieWithAFarStickyBitGoesUp", Bits({200, 147, 0}), -200, 0x1.0000000000001p0},
        NearestCase{"ExactTieFarBelowGoesToEven", Bits({200, 147}), -200, 1.0},
        NearestCase{"TieWithAStickyBitInAMiddleLimbGoesUp", Bits({200, 147, 40}), -200,
                    0x1.0000000000001p0},
        NearestCase{"CarryIntoTheNextBinade", BigNatural((1ULL << 54) - 1), 0, 0x1p54},
        NearestCase{"SmallestSubnormal", BigNatural(1), -1074, 0x1p-1074},
        NearestCase{"HalfTheSmallestSubnormalIsZero", BigNatural(1), -1075, 0.0},
        NearestCase{"JustOverHalfTheSmallestSubnormal", BigNatural(3), -1076, 0x1p-1074},
        NearestCase{"FarBelowTheSubnormalsIsZero", BigNatural(1), -5000, 0.0},
        NearestCase{"SubnormalTieGoesToEven", BigNatural(3), -1075, 0x1p-1073},
        NearestCase{"SubnormalBelowATie", BigNatural(5), -1076, 0x1p-1074},
        NearestCase{"LargestSubnormalCarriesIntoNormal", BigNatural((1ULL << 53) - 1), -1075,
                    0x1p-1022},
        NearestCase{"LargestDouble", BigNatural((1ULL << 53) - 1), 971, kLargest},
        NearestCase{"JustBelowTheOverflowThreshold", BigNatural((1ULL << 55) - 3), 969, kLargest},
        NearestCase{"OverflowThresholdRoundsToInfinity", BigNatural((1ULL << 54) - 1), 970,
                    kInfinity},
        NearestCase{"FarBeyondTheLargestDouble", BigNatural(1), 1024, kInfinity}),
    test::RowName());

} // namespace
} // namespace orvante
