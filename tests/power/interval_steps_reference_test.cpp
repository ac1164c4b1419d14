// Each step of the interval against MPFR: the value a step computes must lie within the bound it
// claims (docs/power.md) of the true value, which MPFR works out with 192 bits beyond the step's
// own. At the default first round, and at 26 bits, where a round works with so few units that a
// bound a unit or two narrower than the truth shows. A bound can be wrong only by being too
// narrow, and that is the side checked here.

#include "calc/power/big_natural.h"
#include "calc/power/exact_power.h"
#include "calc/power/power_approximation.h"
#include "calc/power/power_search.h"
#include "tests/power/power_draws.h"
#include "tests/power/reference_run.h"

#include <cmath>
#include <cstdint>
#include <gmp.h>
#include <gtest/gtest.h>
#include <iostream>
#include <mpfr.h>
#include <string>

namespace orvante {
namespace {

using test::Draw;

constexpr mpfr_prec_t kExtraBits = 192;
// Draws one pair for every this many of ORVANTE_POWER_PAIRS, of each kind.
constexpr std::uint64_t kShare = 100;

class Real {
public:
    explicit Real(mpfr_prec_t bits) { mpfr_init2(value_, bits); }
    ~Real() { mpfr_clear(value_); }
    Real(const Real&) = delete;
    Real& operator=(const Real&) = delete;
    mpfr_ptr get() { return value_; }

private:
    mpfr_t value_;
};

// A natural exactly, as a real (the precision always holds it).
void SetNatural(mpfr_ptr out, const BigNatural& value) {
    mpz_t whole;
    mpz_init(whole);
    for (std::size_t limb = (value.bitLength() + 31) / 32; limb-- > 0;) {
        mpz_mul_2exp(whole, whole, 32);
        mpz_add_ui(whole, whole,
                   static_cast<unsigned long>((value >> (32 * limb)).low64() & 0xffffffffU));
    }
    mpfr_set_z(out, whole, MPFR_RNDN);
    mpz_clear(whole);
}

class StepChecker {
public:
    StepChecker(double x, double y, std::size_t F)
        : x_(x), y_(y), F_(F), bits_(static_cast<mpfr_prec_t>(F) + kExtraBits) {}

    // |truth - value| <= bound.
    bool Within(mpfr_ptr truth, const SignedNatural& value, const BigNatural& bound) {
        Real difference(bits_), limit(bits_);
        SetNatural(difference.get(), value.magnitude);
        if (value.negative)
            mpfr_neg(difference.get(), difference.get(), MPFR_RNDN);
        mpfr_sub(difference.get(), truth, difference.get(), MPFR_RNDN);
        mpfr_abs(difference.get(), difference.get(), MPFR_RNDN);
        SetNatural(limit.get(), bound);
        return mpfr_lessequal_p(difference.get(), limit.get());
    }

    // 0 <= truth - value < bound: a series' sum, short of its true value.
    bool ShortBy(mpfr_ptr truth, const BigNatural& value, std::uint64_t bound) {
        Real difference(bits_);
        SetNatural(difference.get(), value);
        mpfr_sub(difference.get(), truth, difference.get(), MPFR_RNDN);
        return mpfr_sgn(difference.get()) >= 0 &&
               mpfr_cmp_d(difference.get(), static_cast<double>(bound)) < 0;
    }

    // The steps' claims in their order; the name of the first that does not hold, or nothing.
    const char* FirstBrokenClaim() {
        const Reduction reduced = ReductionOfX(x_);
        const SeriesSum ln2 = Ln2(F_);
        const Bounded logSignificand = LogarithmOfSignificand(AtanhArgument(reduced, F_), F_);
        const Bounded t = ExponentTimesLogarithm(y_, logSignificand, reduced.E, ln2);
        const ReducedByLn2 r = ReductionByLn2(t, ln2, F_);
        const SeriesSum exponential = ExponentialOf(r.r, F_);

        Real truth(bits_), ln2Truth(bits_);
        mpfr_const_log2(ln2Truth.get(), MPFR_RNDN);
        mpfr_mul_2ui(truth.get(), ln2Truth.get(), F_, MPFR_RNDN);
        if (!ShortBy(truth.get(), ln2.value, ln2.errorUnits))
            return "ln 2";

        mpz_t P;
        mpz_init_set_ui(P, static_cast<unsigned long>(reduced.P >> 32));
        mpz_mul_2exp(P, P, 32);
        mpz_add_ui(P, P, static_cast<unsigned long>(reduced.P & 0xffffffffU));
        mpfr_set_z_2exp(truth.get(), P, -53, MPFR_RNDN);
        mpz_clear(P);
        mpfr_log(truth.get(), truth.get(), MPFR_RNDN);
        mpfr_mul_2ui(truth.get(), truth.get(), F_, MPFR_RNDN);
        if (!Within(truth.get(), logSignificand.value, logSignificand.errorUnits))
            return "the logarithm";

        Real tTruth(bits_);
        mpfr_set_d(tTruth.get(), x_, MPFR_RNDN);
        mpfr_log(tTruth.get(), tTruth.get(), MPFR_RNDN);
        mpfr_mul_d(tTruth.get(), tTruth.get(), y_, MPFR_RNDN);
        mpfr_mul_2ui(tTruth.get(), tTruth.get(), F_, MPFR_RNDN);
        if (!Within(tTruth.get(), t.value, t.errorUnits))
            return "t = y ln |x|";

        mpfr_mul_si(ln2Truth.get(), ln2Truth.get(), static_cast<long>(r.k), MPFR_RNDN);
        mpfr_mul_2ui(ln2Truth.get(), ln2Truth.get(), F_, MPFR_RNDN);
        mpfr_sub(truth.get(), tTruth.get(), ln2Truth.get(), MPFR_RNDN);
        if (!Within(truth.get(), SignedNatural{r.r, false}, r.errorUnits))
            return "t = k ln 2 + r";

        SetNatural(truth.get(), r.r);
        mpfr_div_2ui(truth.get(), truth.get(), F_, MPFR_RNDN);
        mpfr_exp(truth.get(), truth.get(), MPFR_RNDN);
        mpfr_mul_2ui(truth.get(), truth.get(), F_, MPFR_RNDN);
        if (!ShortBy(truth.get(), exponential.value, exponential.errorUnits))
            return "e^r";
        return nullptr;
    }

private:
    double x_;
    double y_;
    std::size_t F_;
    mpfr_prec_t bits_;
};

struct StepsRun {
    const char* name;
    int precisionBits;
};

void PrintTo(const StepsRun& run, std::ostream* out) {
    *out << run.name;
}

class IntervalSteps : public ::testing::TestWithParam<StepsRun> {};

TEST_P(IntervalSteps, KeepTheirBounds) {
    const StepsRun& run = GetParam();
    const std::uint64_t seed = test::Seed();
    const std::uint64_t pairs = (test::TotalPairs() + kShare - 1) / kShare;
    ASSERT_GT(pairs, 0u) << "ORVANTE_POWER_PAIRS asks for no pairs";
    std::uint64_t checked = 0;
    int broken = 0;
    for (const Draw draw : test::kDraws) {
        std::mt19937_64 random(test::DrawSeed(seed + 7, draw));
        for (std::uint64_t i = 0; i < pairs; ++i) {
            const test::PowerPair pair = test::DrawPair(draw, random);
            const double x = std::fabs(pair.x);
            const double y = pair.y;
            // The powers that reach the interval: not exact, not decided by their range.
            if (x == 0 || x == 1 || y == 0 || ExactPower(x, y) ||
                !(std::fabs(y * std::log2(x)) <= 2048))
                continue;
            const int exponentBits = std::fabs(y) >= 1 ? std::ilogb(y) + 1 : 0;
            const auto F = static_cast<std::size_t>(run.precisionBits + exponentBits + 32);
            ++checked;
            if (const char* claim = StepChecker(x, y, F).FirstBrokenClaim();
                claim && ++broken <= 20)
                ADD_FAILURE() << "the bound of " << claim << " does not hold for " << std::hexfloat
                              << x << "^" << y << " at F = " << std::dec << F;
        }
    }
    std::cout << run.name << ", seed " << seed << ": " << checked << " powers' steps, " << broken
              << " with a bound that does not hold\n";
    EXPECT_GT(checked, pairs);
    EXPECT_EQ(broken, 0) << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(Rounds, IntervalSteps,
                         ::testing::Values(StepsRun{"FirstRoundOf26Bits", 26},
                                           StepsRun{"FirstRoundOf128Bits", kFirstPrecisionBits}),
                         [](const ::testing::TestParamInfo<StepsRun>& run) {
                             return std::string(run.param.name);
                         });

} // namespace
} // namespace orvante
