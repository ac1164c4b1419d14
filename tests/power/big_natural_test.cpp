// The natural numbers the correctly rounded power computes with: carries and borrows that run
// across limbs, shifts that cross limb boundaries, and the bit queries rounding relies on.

#include "calc/power/big_natural.h"
#include "tests/power/natural_of_bits.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <stdexcept>

namespace orvante {
namespace {

using test::Bits;

// Fills two 32-bit limbs, so adding even 1 to it carries out of both.
constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};

TEST(BigNatural, ZeroHasNoBits) {
    const BigNatural zero;
    EXPECT_TRUE(zero.isZero());
    EXPECT_EQ(zero.bitLength(), 0U);
    EXPECT_FALSE(zero.bit(0));
    EXPECT_FALSE(zero.anyBitBelow(100));
    EXPECT_EQ(zero.low64(), 0U);
    EXPECT_EQ(BigNatural(0), zero);
}

TEST(BigNatural, KnowsItsBitsInEveryLimb) {
    // The positions take in both ends of the lowest limb, the bottom of the second and the top of
    // the third, where an error in splitting a position into limb and offset shows.
    const BigNatural value = Bits({0, 31, 32, 40, 95});
    EXPECT_EQ(value.bitLength(), 96U);
    for (const std::size_t set : {0U, 31U, 32U, 40U, 95U})
        EXPECT_TRUE(value.bit(set)) << set;
    // Positions 96 and 200 lie past the last limb in use and must read as clear.
    for (const std::size_t clear : {1U, 30U, 33U, 41U, 94U, 96U, 200U})
        EXPECT_FALSE(value.bit(clear)) << clear;
    EXPECT_EQ(BigNatural::PowerOfTwo(70).bitLength(), 71U);
}

TEST(BigNatural, FindsABitBelowAnyPosition) {
    const BigNatural value = Bits({40, 100});
    EXPECT_FALSE(value.anyBitBelow(40));
    EXPECT_TRUE(value.anyBitBelow(41));
    EXPECT_TRUE(value.anyBitBelow(64)); // the set bit lies in a whole limb below
    EXPECT_TRUE(value.anyBitBelow(100));
    EXPECT_TRUE(value.anyBitBelow(1000));
    // 100 is 3 · 32 + 4, so only the low four bits of the top limb count, and bit 100 itself must
    // be masked out.
    EXPECT_FALSE(Bits({100}).anyBitBelow(100));
    EXPECT_TRUE(Bits({100}).anyBitBelow(101));
    EXPECT_FALSE(Bits({96}).anyBitBelow(96)); // a boundary between limbs
}

TEST(BigNatural, CarriesAndBorrowsAcrossLimbs) {
    BigNatural sum(kAllOnes);
    sum += BigNatural(1);
    EXPECT_EQ(sum, BigNatural::PowerOfTwo(64));
    sum += BigNatural::PowerOfTwo(64);
    EXPECT_EQ(sum, BigNatural::PowerOfTwo(65));

    // 2^96 is a single one above three zero limbs, so the borrow crosses all three. The top limb
    // becomes zero and must not count towards the length, which is then 96.
    BigNatural difference = BigNatural::PowerOfTwo(96);
    difference -= BigNatural(1);
    EXPECT_EQ(difference.bitLength(), 96U);
    EXPECT_FALSE(difference.anyBitBelow(0));
    EXPECT_TRUE(difference.bit(0) && difference.bit(50) && difference.bit(95));
    // The operand is also the target here, so the subtraction has to work while it overwrites what
    // it reads.
    difference -= difference;
    EXPECT_TRUE(difference.isZero());

    BigNatural shorter = Bits({0, 64}); // the carry runs on past the shorter addend
    shorter += BigNatural(kAllOnes);
    EXPECT_EQ(shorter, Bits({65}));
}

// A difference below zero has no natural to wrap to; it is refused, the value left as it was.
TEST(BigNatural, RefusesToSubtractALargerNumber) {
    BigNatural value = Bits({64});
    // Both numbers are 65 bits long, so only the lowest limb tells that the subtrahend is larger.
    EXPECT_THROW(value -= Bits({64, 0}), std::logic_error);
    EXPECT_THROW(value -= Bits({65}), std::logic_error);
    EXPECT_EQ(value, Bits({64}));
}

TEST(BigNatural, ShiftsAcrossLimbBoundaries) {
    const BigNatural value(0xF0000000'0000000FULL);
    // 36 is one whole limb and four bits, so both parts of the shift are used each way.
    EXPECT_EQ((value << 36) >> 36, value);
    EXPECT_EQ((value << 4).low64(), 0x0000000'000000F0ULL);
    // The left shift pushes the top four ones out of the second limb, and they must turn up in a
    // third one.
    EXPECT_EQ(((value << 4) >> 64).low64(), 0xFU);
    EXPECT_EQ((value >> 60).low64(), 0xFU);
    EXPECT_EQ((value >> 32).low64(), 0xF0000000U);
    EXPECT_TRUE((value >> 64).isZero());
    EXPECT_TRUE((value >> 1000).isZero());
    EXPECT_EQ(BigNatural(1) << 96, BigNatural::PowerOfTwo(96));
}

TEST(BigNatural, MultipliesAndDivides) {
    const BigNatural square = BigNatural(kAllOnes) * BigNatural(kAllOnes);
    // (2^64 - 1)^2 = 2^128 - 2^65 + 1
    EXPECT_EQ(square + BigNatural::PowerOfTwo(65), BigNatural::PowerOfTwo(128) + BigNatural(1));
    EXPECT_TRUE((BigNatural() * square).isZero());

    // 2^31 · 2 leaves the low limb zero and puts the whole product in the carry.
    EXPECT_EQ(BigNatural(0x8000'0000) * BigNatural(2), BigNatural::PowerOfTwo(32));

    BigNatural quotient = BigNatural::PowerOfTwo(100);
    // The division replaces the number by its quotient and returns the remainder. Since 4 leaves 1
    // when divided by 3, so does 2^100 = 4^50.
    EXPECT_EQ(quotient.divideBy(3), 1U); // 2^100 = 3q + 1
    EXPECT_EQ(quotient * BigNatural(3) + BigNatural(1), BigNatural::PowerOfTwo(100));
}

TEST(BigNatural, OrdersByValue) {
    EXPECT_LT(BigNatural(5), BigNatural(6));
    EXPECT_LT(BigNatural(kAllOnes), BigNatural::PowerOfTwo(64));
    // The top limbs are equal in this row and the next, so the order must come from the lowest
    // limb.
    EXPECT_GT(Bits({64, 0}), Bits({64}));
    EXPECT_GT(Bits({95, 1}), Bits({95, 0}));
    EXPECT_EQ(BigNatural(7) <=> BigNatural(7), std::strong_ordering::equal);
}

} // namespace
} // namespace orvante
