// The floating-point environment every program computes in, whatever state it was left in:
// rounding to nearest, and subnormals neither flushed to zero nor read as zero.

#include "calc/power/power.h"
#include "calc/prepare_process.h"

#include <bit>
#include <cfenv>
#include <cstdint>
#include <gtest/gtest.h>
#if defined(__SSE2__)
#include <xmmintrin.h>
#endif

namespace orvante {
namespace {

// Puts back the environment a test found, so that no other test computes in the one it set.
class SavedEnvironment {
public:
    SavedEnvironment() {
        std::fegetenv(&environment_);
#if defined(__SSE2__)
        control_ = _mm_getcsr();
#endif
    }
    ~SavedEnvironment() {
        std::fesetenv(&environment_);
#if defined(__SSE2__)
        _mm_setcsr(control_);
#endif
    }
    SavedEnvironment(const SavedEnvironment&) = delete;
    SavedEnvironment& operator=(const SavedEnvironment&) = delete;

private:
    std::fenv_t environment_{};
#if defined(__SSE2__)
    unsigned control_ = 0;
#endif
};

std::uint64_t Bits(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

TEST(PrepareProcess, RestoresTheDefaultFloatingPointEnvironment) {
    const SavedEnvironment saved;
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
#if defined(__SSE2__)
    _mm_setcsr(_mm_getcsr() | 0x8040); // flush-to-zero and denormals-are-zero
#endif
    PrepareProcess();

    volatile double one = 1;
    volatile double smallestNormal = 0x1p-1022;
    volatile double smallestSubnormal = 0x1p-1074;
    EXPECT_EQ(Bits(one + 0x1p-60), Bits(1.0)) << "not rounding to nearest";
    EXPECT_EQ(Bits(smallestNormal / 2), Bits(0x1p-1023)) << "a subnormal result flushed to 0";
    EXPECT_TRUE(smallestSubnormal > 0) << "a subnormal number read as 0";
    EXPECT_EQ(Bits(Power(smallestSubnormal, 1)), Bits(0x1p-1074));
}

} // namespace
} // namespace orvante
