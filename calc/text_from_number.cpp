#include "calc/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <string>

namespace orvante {
namespace {

constexpr std::size_t kSignificantDigits = 15;

struct RoundedDigits {
    std::string digits; // the first is not zero; no trailing zeros
    int exponent;       // decimal exponent of the first digit
};

// Whether the exact value of a magnitude whose 17-digit rounding ends in "50" lies below the
// halfway point, i.e. its exact 16th digit is 4. A double's exact decimal expansion has at
// most 767 significant digits, so this many are the value itself.
bool BelowHalfway(double magnitude) {
    char exact[800];
    std::to_chars(std::begin(exact), std::end(exact), magnitude, std::chars_format::scientific,
                  766);
    return exact[kSignificantDigits + 1] < '5'; // after "d." and 14 more digits
}

// The magnitude rounded to 15 significant digits, exact halves away from zero as a person
// rounds (std::to_chars alone rounds them to even). Rounding the correctly rounded 17 digits
// again gives the same 15 digits unless those 17 end in "50": only then can the exact value
// lie just below halfway, and only then is it written out in full.
RoundedDigits RoundedToFifteenDigits(double magnitude) {
    char scientific[32]; // "d.dddddddddddddddde+xx"
    const auto written =
        std::to_chars(std::begin(scientific), std::end(scientific), magnitude,
                      std::chars_format::scientific, static_cast<int>(kSignificantDigits) + 1);
    const std::string_view seventeen(scientific,
                                     static_cast<std::size_t>(written.ptr - scientific));
    const std::size_t e = seventeen.find('e');

    RoundedDigits rounded{};
    rounded.digits += seventeen[0];
    rounded.digits += seventeen.substr(2, kSignificantDigits - 1);
    std::string_view exponentText = seventeen.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(),
                    rounded.exponent);

    const std::string_view beyond = seventeen.substr(kSignificantDigits + 1, 2);
    const bool up = beyond > "50" || (beyond == "50" && !BelowHalfway(magnitude));
    if (up) {
        const std::size_t carried = rounded.digits.find_last_not_of('9');
        if (carried == std::string::npos) { // 999999999999999|5 and above
            rounded.digits = "1";
            ++rounded.exponent;
        } else {
            ++rounded.digits[carried];
            rounded.digits.resize(carried + 1); // the nines turned to trailing zeros
        }
    }
    rounded.digits.resize(rounded.digits.find_last_not_of('0') + 1);
    return rounded;
}

} // namespace

std::u16string TextFromNumber(double value, std::u16string_view decimalSeparator) {
    // Checked in every build: digits written for an infinity would hide the caller's bug.
    if (!std::isfinite(value))
        throw std::domain_error("TextFromNumber takes finite numbers only");
    if (value == 0.0)
        return u"0";

    const RoundedDigits rounded = RoundedToFifteenDigits(std::fabs(value));
    const std::string_view digits = rounded.digits;
    const int exponent = rounded.exponent;

    std::u16string text;
    const auto put = [&text](std::string_view ascii) {
        for (const char c : ascii)
            text += static_cast<char16_t>(c);
    };

    if (std::signbit(value))
        text += u'-';
    if (exponent < -4 || exponent > 14) {
        put(digits.substr(0, 1));
        if (digits.size() > 1) {
            text += decimalSeparator;
            put(digits.substr(1));
        }
        text += exponent < 0 ? u"E-" : u"E+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            text += u'0';
        std::array<char, std::numeric_limits<int>::digits10 + 1> exponentDigits;
        const auto end = std::to_chars(exponentDigits.data(),
                                       exponentDigits.data() + exponentDigits.size(), magnitude);
        put({exponentDigits.data(), static_cast<std::size_t>(end.ptr - exponentDigits.data())});
    } else if (exponent >= 0) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        put(digits.substr(0, integerDigits));
        if (digits.size() > integerDigits) {
            text += decimalSeparator;
            put(digits.substr(integerDigits));
        } else {
            text.append(integerDigits - digits.size(), u'0');
        }
    } else {
        text += u'0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-exponent - 1), u'0');
        put(digits);
    }
    return text;
}

} // namespace orvante
