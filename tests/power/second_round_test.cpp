// Powers that lie so near a midpoint between two doubles that the first round's interval, some
// 2^-150 wide, straddles it, and the plain call needs the second round. Found with MPFR: for
// x = 1 + k·2^-52 and 1 - k·2^-53, and M a midpoint 1 + n·2^-53 or 1 - n·2^-54, y is the
// double nearest ln M / ln x; where y's rounding and the series' second terms cancel, x^y
// comes within 2^-155 to 2^-160 of M. The value is MPFR's; the round, the search's own.

#include "calc/power/power.h"
#include "calc/power/power_search.h"
#include "tests/power/power_outcome.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

namespace orvante {
namespace {

using test::PrintTo;

struct NearMidpoint {
    const char* name;
    double x;
    double y;
    double nearest;
};

class PowerNearAMidpoint : public ::testing::TestWithParam<NearMidpoint> {};

TEST_P(PowerNearAMidpoint, IsDecidedByTheSecondRound) {
    const NearMidpoint& row = GetParam();
    const SearchedPower power = PowerBySearch(row.x, row.y, PowerSearch{});
    EXPECT_EQ(test::PowerOutcome(power.value), test::PowerOutcome(row.nearest))
        << test::Described(power.value);
    EXPECT_EQ(test::PowerOutcome(Power(row.x, row.y)), test::PowerOutcome(row.nearest));
    EXPECT_EQ(power.decidingPrecisionBits, 2 * kFirstPrecisionBits);
}

INSTANTIATE_TEST_SUITE_P(
    WithinTwoToMinus155, PowerNearAMidpoint,
    ::testing::Values(
        // (1 - u)^-(1 - u) = 1 + u - u^3/6 + ..., u = 2^-53: 2^-160 below the midpoint above 1
        NearMidpoint{"BaseBelowOneToMinusItself", 0x1.fffffffffffffp-1, -0x1.fffffffffffffp-1,
                     0x1p+0},
        // 2^-156.9 from 1 + 2^-53
        NearMidpoint{"BaseAboveOneToASixth", 0x1.0000000000003p+0, 0x1.5555555555557p-3,
                     0x1.0000000000001p+0},
        // 2^-154.8 from 1 - 2^-54
        NearMidpoint{"BaseAboveOneToANegativePower", 0x1.000000000000bp+0, -0x1.745d1745d174ep-6,
                     0x1.fffffffffffffp-1},
        // 2^-156.5 from 1 - 2^-54
        NearMidpoint{"BaseBelowOneToAPositivePower", 0x1.ffffffffffff5p-1, 0x1.745d1745d1742p-5,
                     0x1.fffffffffffffp-1}),
    test::RowName());

} // namespace
} // namespace orvante
