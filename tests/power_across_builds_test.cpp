// Powers next to a 15-digit rounding boundary, where a platform pow that misses the correctly
// rounded double shows in the written result. The same table runs on every build; each row
// names the builds whose pow lands elsewhere, by how many units in the last place, and what
// they then write, so that the difference is on record rather than hidden.

#include "calc/arithmetic.h"
#include "calc/number_text.h"
#include "tests/support/fake_window.h"
#include "tests/support/row_name.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace orvante {
namespace {

// Rows print as their names.
using test::PrintTo;

using test::FakeWindow;

enum class Build { LinuxX86_64, LinuxI686, WindowsX86_64, WindowsI686, Other };

constexpr Build kThisBuild =
#if defined(_WIN64)
    Build::WindowsX86_64;
#elif defined(_WIN32)
    Build::WindowsI686;
#elif defined(__linux__) && defined(__x86_64__)
    Build::LinuxX86_64;
#elif defined(__linux__) && defined(__i386__)
    Build::LinuxI686;
#else
    Build::Other;
#endif

struct Deviation {
    Build build;
    std::int64_t ulps; // the build's pow less the correctly rounded power
    std::u16string_view text;
};

struct PowerCase {
    const char* name;
    std::u16string num1;
    std::u16string num2;
    double correctlyRounded;
    std::u16string_view text; // what the correctly rounded power is written as
    std::vector<Deviation> deviations;
};

// Both finite and of one sign, so their bit patterns count the doubles between them.
std::int64_t UlpsFrom(double expected, double actual) {
    return std::bit_cast<std::int64_t>(actual) - std::bit_cast<std::int64_t>(expected);
}

class PowerAcrossBuilds : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerAcrossBuilds, WritesWhatThisBuildsPowGives) {
    const PowerCase& c = GetParam();
    const auto mine = std::find_if(c.deviations.begin(), c.deviations.end(),
                                   [](const Deviation& d) { return d.build == kThisBuild; });
    const bool deviates = mine != c.deviations.end();

    const double power = Power(NumberFromText(c.num1), NumberFromText(c.num2));
    EXPECT_EQ(UlpsFrom(c.correctlyRounded, power), deviates ? mine->ulps : 0)
        << "this build's pow has moved: update the row";
    EXPECT_EQ(TextFromNumber(c.correctlyRounded), c.text);

    FakeWindow window(c.num1, c.num2);
    ASSERT_TRUE(window.dispatch(ControlId::cmdExp, Event::Click));
    EXPECT_EQ(window.boxes[ControlId::txtResult], deviates ? mine->text : c.text);
}

// Measured: glibc 2.36 on x86-64; mingw-w64 10 (libmingwex pow, which multiplies out whole
// exponents) under Wine 8. The 32-bit builds (glibc 2.36 for i386, and mingw-w64's i686 pow
// under wine32) hit the nearest double in every row, since Power runs their x87 pow at its full
// precision; at 53 bits they would miss it by up to 13 units (PowerOneAndAHalf, SquareRoot).
INSTANTIATE_TEST_SUITE_P(
    NearARoundingBoundary, PowerAcrossBuilds,
    ::testing::Values(
        // the true power is 6.009774296916505004E-08
        PowerCase{"InverseSquareRoot",
                  u"276874956993600",
                  u"-0.5",
                  0x1.021e2acd77c3fp-24,
                  u"6.00977429691651E-08",
                  {{Build::LinuxX86_64, -1, u"6.0097742969165E-08"}}},
        // the true power is 0.0823542999999999634, 0.7 being read a little below seven tenths
        PowerCase{"WholePowerOfADecimal",
                  u"0.7",
                  u"7",
                  0x1.5152be12f5a5ep-4,
                  u"0.0823543",
                  {{Build::WindowsX86_64, -1, u"0.0823542999999999"}}},
        PowerCase{"NegativeWholePower",
                  u"5",
                  u"-12",
                  0x1.19799812dea11p-28,
                  u"4.096E-09",
                  {{Build::WindowsX86_64, 7, u"4.09600000000001E-09"}}},
        PowerCase{"NegativeWholePowerInFixedForm",
                  u"2.5",
                  u"-8",
                  0x1.5798ee2308c3ap-11,
                  u"0.00065536",
                  {{Build::WindowsX86_64, 5, u"0.000655360000000001"}}},
        // the true power is 5.0544702849929446, but its nearest double lies above the half
        PowerCase{"SeventeenthPower",
                  u"1.1",
                  u"17",
                  0x1.437c70ef29810p+2,
                  u"5.05447028499295",
                  {{Build::WindowsX86_64, -2, u"5.05447028499294"}}},
        // the true power is 9513.7374359396738609
        PowerCase{
            "SquareRoot", u"90511200", u"0.5", 0x1.294de644d05e6p+13, u"9513.73743593967", {}},
        // the true power is 892930327594907.533
        PowerCase{"PowerOneAndAHalf",
                  u"9272817571",
                  u"1.5",
                  0x1.960ec57e23cdcp+49,
                  u"892930327594908",
                  {}}),
    test::RowName());

} // namespace
} // namespace orvante
