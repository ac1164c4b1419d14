// Powers next to a 15-digit rounding boundary, where a power that misses the correctly rounded
// double by a unit in the last place shows in the written result. Power is correctly rounded on
// every build, so every row expects the same double and the same text everywhere.

#include "calc/arithmetic.h"
#include "calc/number_text.h"
#include "tests/support/fake_window.h"
#include "tests/support/row_name.h"

#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <ios>
#include <ostream>
#include <string>
#include <string_view>

namespace orvante {
namespace {

// Rows print as their names.
using test::PrintTo;

using test::FakeWindow;

struct PowerCase {
    const char* name;
    std::u16string num1;
    std::u16string num2;
    double correctlyRounded;
    std::u16string_view text; // what the correctly rounded power is written as
};

class PowerAcrossBuilds : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerAcrossBuilds, WritesTheCorrectlyRoundedPower) {
    const PowerCase& c = GetParam();
    const double power = Power(NumberFromText(c.num1), NumberFromText(c.num2));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(power), std::bit_cast<std::uint64_t>(c.correctlyRounded))
        << std::hexfloat << power << " instead of " << c.correctlyRounded;
    EXPECT_EQ(TextFromNumber(c.correctlyRounded), c.text);

    FakeWindow window(c.num1, c.num2);
    ASSERT_TRUE(window.dispatch(ControlId::cmdExp, Event::Click));
    EXPECT_EQ(window.boxes[ControlId::txtResult], c.text);
}

// The platforms' own pow missed the first five rows by one to seven units in the last place
// (glibc 2.36 on x86-64 the first, mingw-w64's on x86-64 the next four), and the 32-bit x87 pow
// at 53 bits missed the last two by up to 13.
INSTANTIATE_TEST_SUITE_P(
    NearARoundingBoundary, PowerAcrossBuilds,
    ::testing::Values(
        // the true power is 6.009774296916505004E-08
        PowerCase{"InverseSquareRoot", u"276874956993600", u"-0.5", 0x1.021e2acd77c3fp-24,
                  u"6.00977429691651E-08"},
        // the true power is 0.0823542999999999634, 0.7 being read a little below seven tenths
        PowerCase{"WholePowerOfADecimal", u"0.7", u"7", 0x1.5152be12f5a5ep-4, u"0.0823543"},
        PowerCase{"NegativeWholePower", u"5", u"-12", 0x1.19799812dea11p-28, u"4.096E-09"},
        PowerCase{"NegativeWholePowerInFixedForm", u"2.5", u"-8", 0x1.5798ee2308c3ap-11,
                  u"0.00065536"},
        // the true power is 5.0544702849929446, but its nearest double lies above the half
        PowerCase{"SeventeenthPower", u"1.1", u"17", 0x1.437c70ef29810p+2, u"5.05447028499295"},
        // the true power is 9513.7374359396738609
        PowerCase{"SquareRoot", u"90511200", u"0.5", 0x1.294de644d05e6p+13, u"9513.73743593967"},
        // the true power is 892930327594907.533
        PowerCase{"PowerOneAndAHalf", u"9272817571", u"1.5", 0x1.960ec57e23cdcp+49,
                  u"892930327594908"}),
    test::RowName());

} // namespace
} // namespace orvante
