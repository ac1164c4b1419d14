// Powers whose correctly rounded value the hardware's own correctly rounded operations give:
// x·x, √x, 1/x, x itself, and the powers of two, over seeded random bases on every build.

#include "calc/arithmetic.h"
#include "calc/power/power_search.h"
#include "tests/power/power_outcome.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace orvante {
namespace {

using test::PowerOutcome;

constexpr std::uint64_t kSeed = 1213;
constexpr int kBases = 4000;

// Half any finite bit pattern, half a binary exponent spread evenly from below the subnormals to
// past the top, so that squares, roots and reciprocals land in every part of the range.
double RandomBase(std::mt19937_64& random) {
    if ((random() & 1) != 0) {
        for (;;) {
            const double x = std::bit_cast<double>(random());
            if (std::isfinite(x))
                return x;
        }
    }
    const double significand = 1 + static_cast<double>(random() >> 11) * 0x1p-53;
    const int exponent = static_cast<int>(random() % 2110) - 1085;
    const double x = std::ldexp(significand, exponent);
    return (random() & 1) != 0 ? -x : x;
}

// What a power must give when the hardware computes it exactly rounded: the value, or Overflow
// where that value is infinite.
PowerOutcome Rounded(double value) {
    if (std::isinf(value))
        return FailureKind::Overflow;
    return value;
}

// The square root rounded once, by the SSE2 instruction that every x86 build has. mingw-w64's
// std::sqrt misses the nearest double by a unit now and then (at 0x1.d984898ca7cd1p-953, for one).
double SquareRoot(double x) {
#if defined(__SSE2__)
    return _mm_cvtsd_f64(_mm_sqrt_sd(_mm_setzero_pd(), _mm_set_sd(x)));
#else
    return std::sqrt(x);
#endif
}

struct Identity {
    const char* name;
    double exponent;
    std::function<bool(double)> applies;
    std::function<double(double)> value;
};

class PowerIdentity : public ::testing::TestWithParam<Identity> {};

TEST_P(PowerIdentity, HoldsForRandomBases) {
    const Identity& identity = GetParam();
    std::mt19937_64 random(kSeed);
    int checked = 0;
    int wrong = 0;
    while (checked < kBases) {
        const double x = RandomBase(random);
        if (!identity.applies(x))
            continue;
        ++checked;
        const PowerOutcome power = test::OutcomeOf([&] { return Power(x, identity.exponent); });
        const PowerOutcome expected = Rounded(identity.value(x));
        if (power != expected && ++wrong <= 10)
            ADD_FAILURE() << "Power(" << test::Described(x) << ", " << identity.exponent
                          << ") gives " << ::testing::PrintToString(power) << ", expected "
                          << ::testing::PrintToString(expected);
    }
    EXPECT_EQ(checked, kBases);
    EXPECT_EQ(wrong, 0);
}

bool Always(double) {
    return true;
}

INSTANTIATE_TEST_SUITE_P(
    CorrectlyRoundedOperations, PowerIdentity,
    ::testing::Values(Identity{"SquareIsProduct", 2, Always, [](double x) { return x * x; }},
                      Identity{"HalfIsSquareRoot", 0.5, [](double x) { return x > 0; }, SquareRoot},
                      Identity{"MinusOneIsReciprocal", -1, [](double x) { return x != 0; },
                               [](double x) { return 1 / x; }},
                      Identity{"OneIsTheBase", 1, Always, [](double x) { return x; }}),
    [](const ::testing::TestParamInfo<Identity>& identity) {
        return std::string(identity.param.name);
    });

// 2^n from below the smallest subnormal to past the largest double: exact down to 2^-1074,
// 0 below it (2^-1075 is a tie, and 0 is the even side), Overflow from 2^1024.
TEST(PowerOfTwo, IsTheExactPowerOfTwoOrZeroOrOverflow) {
    int checked = 0;
    for (int n = -1100; n <= 1100; ++n, ++checked) {
        const PowerOutcome expected = n >= 1024
                                          ? PowerOutcome(FailureKind::Overflow)
                                          : PowerOutcome(n < -1074 ? 0.0 : std::ldexp(1.0, n));
        EXPECT_EQ(test::OutcomeOf([&] { return Power(2, n); }), expected) << "2^" << n;
    }
    EXPECT_EQ(checked, 2201);
}

// Roots of bases whose odd part is a perfect square or fourth power but whose twos the root's
// degree does not divide: the odd part's root is exact, the power is not, and a power that took
// the exact path for them would drop a factor of √2.
TEST(RootOfPerfectOddPart, WithTwosTheDegreeDoesNotDivideIsTheRoundedRoot) {
    int checked = 0;
    for (std::uint64_t a = 1; a < 1000; a += 2) {
        for (const int twos :
             {-501, -3, 1, 5, 333}) { // odd, so 2 divides neither twos nor 2·twos / 2
            const double square = std::ldexp(static_cast<double>(a * a), twos);
            const double fourth = std::ldexp(static_cast<double>(a * a * a * a), 2 * twos);
            // fourth^(1/4) = square^(1/2): one rounding of an exact square's root.
            const PowerOutcome expected = Rounded(SquareRoot(square));
            EXPECT_EQ(test::OutcomeOf([&] { return Power(square, 0.5); }), expected)
                << test::Described(square) << "^0.5";
            EXPECT_EQ(test::OutcomeOf([&] { return Power(fourth, 0.25); }), expected)
                << test::Described(fourth) << "^0.25";
            ++checked;
        }
    }
    EXPECT_EQ(checked, 2500);
}

// The search's later rounds, which ordinary powers seldom need: with every bound 200 bits wider
// the 128-bit round cannot decide, so the 256-bit one must, and still give the rounded root.
// An exact power needs no round at all.
TEST(PowerSearchRounds, ALaterRoundDecidesAsTheFirstWould) {
    std::mt19937_64 random(kSeed);
    PowerSearch wide;
    wide.boundInflationBits = 200;
    int checked = 0;
    while (checked < 200) {
        const double x = std::fabs(RandomBase(random));
        if (x == 0)
            continue;
        ++checked;
        const SearchedPower root = PowerBySearch(x, 0.5, wide);
        EXPECT_EQ(PowerOutcome(root.value), Rounded(SquareRoot(x))) << test::Described(x) << "^0.5";
        EXPECT_EQ(root.decidingPrecisionBits, 256) << test::Described(x) << "^0.5";
    }
    const SearchedPower exact = PowerBySearch(3, 4, wide);
    EXPECT_EQ(exact.value, 81);
    EXPECT_EQ(exact.decidingPrecisionBits, 0);
}

// Powers just below a power of two, where the double estimate of y·log2|x| rounds up to the
// whole number above it, so the first guess at the binary exponent is one too high and must be
// taken back. (2 − 2^−52)^n = 2^n (1 − 2^−53)^n, within far less than half an ulp of
// 2^n (1 − n·2^−53).
TEST(PowerBelowAPowerOfTwo, TakesBackAnExponentGuessedTooHigh) {
    struct Row {
        int n;
        double expected;
    };
    for (const Row row : {Row{3, 0x1.ffffffffffffdp+2}, Row{6, 0x1.ffffffffffffap+5}})
        EXPECT_EQ(Power(0x1.fffffffffffffp+0, row.n), row.expected) << "(2 - 2^-52)^" << row.n;
}

// And just above one, where the estimate rounds down to the whole number below, so the first
// guess at the binary exponent is one too low and must be put back. (2^e (1 + 2^−52))^n =
// 2^(e·n) (1 + n·2^−52) within far less than half an ulp.
TEST(PowerAboveAPowerOfTwo, PutsBackAnExponentGuessedTooLow) {
    struct Row {
        double x;
        int n;
        double expected;
    };
    for (const Row row : {Row{0x1.0000000000001p-17, 3, 0x1.0000000000003p-51},
                          Row{0x1.0000000000001p-19, 13, 0x1.000000000000dp-247}})
        EXPECT_EQ(Power(row.x, row.n), row.expected) << test::Described(row.x) << "^" << row.n;
}

} // namespace
} // namespace orvante
