// Power on the checked-in tables of exact and halfway powers (made with MPFR by
// power_rows_generator.cpp), bit for bit and failure for failure, on every build. A power that
// lies exactly halfway between two doubles goes to the one with the even significand; rounding
// those ties away from zero, or from a slightly wrong value, fails rows here.

#include "calc/arithmetic.h"
#include "calc/failure.h"
#include "tests/power/power_outcome.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <span>

namespace orvante {
namespace {

using test::PowerOutcome;

struct PowerRow {
    double x;
    double y;
    PowerOutcome expected;
};

constexpr PowerRow kHalfwayRows[] = {
#include "tests/power/halfway_power_rows.inc"
};

constexpr PowerRow kExactRows[] = {
#include "tests/power/exact_power_rows.inc"
};

// Rows Power gets wrong; the first few are listed.
int WrongRows(std::span<const PowerRow> rows) {
    int wrong = 0;
    for (const PowerRow& row : rows) {
        const PowerOutcome power = test::OutcomeOf([&] { return Power(row.x, row.y); });
        if (power != row.expected && ++wrong <= 20)
            ADD_FAILURE() << "Power(" << test::Described(row.x) << ", " << test::Described(row.y)
                          << ") gives " << ::testing::PrintToString(power) << ", expected "
                          << ::testing::PrintToString(row.expected);
    }
    return wrong;
}

bool Subnormal(const PowerOutcome& outcome) {
    return !outcome.failure && std::abs(outcome.value) < 0x1p-1022;
}

TEST(PowerTable, TiesGoToTheEvenNeighbour) {
    EXPECT_EQ(WrongRows(kHalfwayRows), 0);
}

TEST(PowerTable, ExactPowersAndTheRulesHold) {
    EXPECT_EQ(WrongRows(kExactRows), 0);
}

// 2^(e·y) is a tie only at 2^-1075, below the smallest subnormal, and the deepest root of two
// that reaches it is the 1024th: it must be found exact, for no interval decides a tie.
TEST(PowerTable, TheDeepestRootOfTwoGivesTheTieBelowTheSubnormals) {
    EXPECT_EQ(test::OutcomeOf([] { return Power(0x1p-1024, 1075.0 / 1024); }), PowerOutcome(0.0));
    EXPECT_EQ(test::OutcomeOf([] { return Power(0x1p-430, 2.5); }), PowerOutcome(0.0));
}

// The tables themselves: enough ties, subnormal ones among them, each on an even significand.
TEST(PowerTable, HoldsTiesOfEveryRange) {
    EXPECT_GE(std::size(kHalfwayRows), 20'000u);
    EXPECT_GE(std::size(kExactRows), 5'000u);
    int subnormal = 0;
    int odd = 0;
    for (const PowerRow& row : kHalfwayRows) {
        subnormal += Subnormal(row.expected) ? 1 : 0;
        odd += !row.expected.failure && (std::bit_cast<std::uint64_t>(row.expected.value) & 1);
    }
    EXPECT_GE(subnormal, 2'000);
    EXPECT_EQ(odd, 0);
}

} // namespace
} // namespace orvante
