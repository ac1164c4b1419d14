// Power against MPFR over seeded random pairs of several kinds: each pair must give the same
// bits, the sign of zero included, or the same failure. ORVANTE_POWER_PAIRS sets how many pairs
// the kinds draw in all (1,000,000 by default), ORVANTE_POWER_SEED their seed; the seed is
// printed, and the same seed draws the same pairs again.

#include "calc/power/power_search.h"
#include "tests/power/power_draws.h"
#include "tests/power/reference_power.h"
#include "tests/power/reference_run.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <optional>
#include <string>

namespace orvante {
namespace {

using test::Draw;
using test::PowerOutcome;
using test::PowerPair;

using test::Seed;
using test::TotalPairs;

// Mismatches beyond these are counted, not listed.
constexpr int kListedMismatches = 20;

// How one run went: pairs compared, mismatches, and which round decided each value.
struct Tally {
    std::uint64_t pairs = 0;
    std::uint64_t mismatches = 0;
    std::map<int, std::uint64_t> decidingRounds;
};

std::ostream& operator<<(std::ostream& out, const Tally& tally) {
    out << tally.pairs << " pairs, " << tally.mismatches << " mismatches; deciding rounds:";
    for (const auto& [bits, pairs] : tally.decidingRounds)
        out << " " << bits << " bits " << pairs;
    return out;
}

Tally CompareWithReference(Draw draw, std::uint64_t pairs, std::uint64_t seed,
                           const PowerSearch& search) {
    Tally tally;
    std::mt19937_64 random(test::DrawSeed(seed, draw));
    for (std::uint64_t i = 0; i < pairs; ++i) {
        const PowerPair pair = test::DrawPair(draw, random);
        int deciding = -1;
        const PowerOutcome power = test::OutcomeOf([&] {
            const SearchedPower searched = PowerBySearch(pair.x, pair.y, search);
            deciding = searched.decidingPrecisionBits;
            return searched.value;
        });
        const PowerOutcome reference = test::ReferencePower(pair.x, pair.y);
        ++tally.pairs;
        if (!power.failure)
            ++tally.decidingRounds[deciding];
        if (power == reference)
            continue;
        if (++tally.mismatches <= kListedMismatches)
            ADD_FAILURE() << "Power(" << test::Described(pair.x) << ", " << test::Described(pair.y)
                          << ") gives " << ::testing::PrintToString(power) << ", MPFR "
                          << ::testing::PrintToString(reference);
    }
    return tally;
}

// The deciding rounds a search may report: none (0), or its first round doubled k times.
void ExpectRoundsFrom(const Tally& tally, int earliest) {
    for (const auto& [bits, pairs] : tally.decidingRounds) {
        bool possible = bits == 0;
        for (int round = earliest; round > 0 && round <= bits && !possible; round *= 2)
            possible = round == bits;
        EXPECT_TRUE(possible) << pairs << " values decided by a round of " << bits << " bits";
    }
}

class PowerMatchesReference : public ::testing::TestWithParam<Draw> {};

} // namespace

// GoogleTest and ctest name a run by its kind rather than by its bytes.
namespace test {
void PrintTo(Draw draw, std::ostream* out) {
    *out << DrawName(draw);
}
} // namespace test

namespace {

TEST_P(PowerMatchesReference, OnEveryDrawnPair) {
    const std::uint64_t seed = Seed();
    const std::uint64_t pairs = (TotalPairs() + test::kDraws.size() - 1) / test::kDraws.size();
    ASSERT_GT(pairs, 0u) << "ORVANTE_POWER_PAIRS asks for no pairs";

    const Tally tally = CompareWithReference(GetParam(), pairs, seed, PowerSearch{});
    std::cout << test::DrawName(GetParam()) << ", seed " << seed << ": " << tally << "\n";
    EXPECT_EQ(tally.pairs, pairs);
    EXPECT_EQ(tally.mismatches, 0u) << "seed " << seed;
    ExpectRoundsFrom(tally, kFirstPrecisionBits);
}

INSTANTIATE_TEST_SUITE_P(Draws, PowerMatchesReference, ::testing::ValuesIn(test::kDraws),
                         [](const ::testing::TestParamInfo<Draw>& draw) {
                             return std::string(test::DrawName(draw.param));
                         });

// The later rounds of the search, which ordinary pairs rarely reach, made to decide every
// result that is not exact or out of range.
struct ForcedSearch {
    const char* name;
    int firstPrecisionBits;
    int boundInflationBits;
    int earliestDecidingRound;
    // Draws one pair for every this many of ORVANTE_POWER_PAIRS: a 1024-bit round costs more.
    std::uint64_t share;
};

void PrintTo(const ForcedSearch& search, std::ostream* out) {
    *out << search.name;
}

class PowerForcedToLaterRounds : public ::testing::TestWithParam<ForcedSearch> {};

TEST_P(PowerForcedToLaterRounds, StillMatchesReference) {
    const ForcedSearch& forced = GetParam();
    const std::uint64_t seed = Seed();
    const std::uint64_t pairs = (TotalPairs() + forced.share - 1) / forced.share;
    constexpr Draw kForcedDraws[] = {Draw::InRange, Draw::NearOne, Draw::NearRangeEnds,
                                     Draw::SmallWholeBase};
    const std::uint64_t perDraw = (pairs + std::size(kForcedDraws) - 1) / std::size(kForcedDraws);
    ASSERT_GT(perDraw, 0u) << "ORVANTE_POWER_PAIRS asks for no pairs";

    PowerSearch search;
    search.firstPrecisionBits = forced.firstPrecisionBits;
    search.boundInflationBits = forced.boundInflationBits;
    std::uint64_t decidedLate = 0;
    for (const Draw draw : kForcedDraws) {
        // Another stream than the default run's for the same kind.
        const std::uint64_t drawSeed = seed +
                                       static_cast<std::uint64_t>(forced.firstPrecisionBits) +
                                       static_cast<std::uint64_t>(forced.boundInflationBits);
        const Tally tally = CompareWithReference(draw, perDraw, drawSeed, search);
        std::cout << forced.name << ", " << test::DrawName(draw) << ", seed " << seed << ": "
                  << tally << "\n";
        EXPECT_EQ(tally.pairs, perDraw);
        EXPECT_EQ(tally.mismatches, 0u) << test::DrawName(draw) << ", seed " << seed;
        ExpectRoundsFrom(tally, forced.earliestDecidingRound);
        for (const auto& [bits, values] : tally.decidingRounds)
            if (bits >= forced.earliestDecidingRound)
                decidedLate += values;
    }
    EXPECT_GT(decidedLate, 0u) << "no value was decided by the rounds this search forces";
}

INSTANTIATE_TEST_SUITE_P(
    Searches, PowerForcedToLaterRounds,
    ::testing::Values(ForcedSearch{"FirstRoundOf512Bits", 512, 0, 512, 40},
                      ForcedSearch{"FirstRoundOf1024Bits", 1024, 0, 1024, 100},
                      // 200 bits wider: more than the 128-bit round's fraction bits, the
                      // exponent's up to 66 bits among them, so that its interval is wider
                      // than the power itself; the 256-bit round's is still narrow.
                      ForcedSearch{"BoundsTooWideFor128Bits", 128, 200, 256, 40}),
    [](const ::testing::TestParamInfo<ForcedSearch>& search) {
        return std::string(search.param.name);
    });

// The search started at 26 bits, where a round works with about 58 fraction bits and its
// interval is about as wide as the doubles' spacing: a bound a little narrower than the truth
// there gives wrong results, where at 128 bits it would take a power within about 2^-88 of a
// rounding boundary. Every result must still match, from whichever round decides it.
constexpr int kLowPrecisionBits = 26;
// Draws one pair for every this many of ORVANTE_POWER_PAIRS, of each kind.
constexpr std::uint64_t kLowPrecisionShare = 25;

class PowerFromALowPrecision : public ::testing::TestWithParam<Draw> {};

TEST_P(PowerFromALowPrecision, StillMatchesReference) {
    const std::uint64_t seed = Seed();
    const std::uint64_t pairs = (TotalPairs() + kLowPrecisionShare - 1) / kLowPrecisionShare;
    ASSERT_GT(pairs, 0u) << "ORVANTE_POWER_PAIRS asks for no pairs";

    PowerSearch low;
    low.firstPrecisionBits = kLowPrecisionBits;
    // Another stream than the default run's for the same kind.
    const Tally tally = CompareWithReference(GetParam(), pairs, seed + kLowPrecisionBits, low);
    std::cout << "first round of " << kLowPrecisionBits << " bits, " << test::DrawName(GetParam())
              << ", seed " << seed << ": " << tally << "\n";
    EXPECT_EQ(tally.pairs, pairs);
    EXPECT_EQ(tally.mismatches, 0u) << "seed " << seed;
    ExpectRoundsFrom(tally, kLowPrecisionBits);
}

INSTANTIATE_TEST_SUITE_P(Draws, PowerFromALowPrecision, ::testing::ValuesIn(test::kDraws),
                         [](const ::testing::TestParamInfo<Draw>& draw) {
                             return std::string(test::DrawName(draw.param));
                         });

} // namespace
} // namespace orvante
