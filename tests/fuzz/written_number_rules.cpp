/*
 * Judges written numbers against a rounding done on decimal digits. RoundedDigits reduces a
 * magnitude to at most 15 digits and an exponent, taken from its exact expansion.
 * RoundedToFifteenDigits turns these back into the double that reading should give, while
 * BrokenWritingRule extracts the same pair from the written text and compares. Both handle zero
 * before rounding, because zero has no leading significant digit.
 */
#include "tests/fuzz/written_number_rules.h"

#include "tests/fuzz/c_locale.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <stdlib.h>
#include <string>

namespace orvante::fuzz {
namespace {

// Every digit of a double: its exact decimal expansion has at most 767 significant digits.
std::string ExactScientific(double magnitude) {
    // snprintf takes its decimal point from the thread's locale, and RoundedDigits skips exactly
    // one character for it. The previous locale is put back for the caller.
    const locale_t previous = uselocale(CLocale());
    char text[800];
    std::snprintf(text, sizeof text, "%.766e", magnitude);
    uselocale(previous);
    return text;
}

// Stands for d.ddd times ten to the exponent: 1200 is "12" with exponent 3.
struct Rounded {
    std::string digits; // significant digits, no trailing zeros
    int exponent;       // of the leading digit
};

// Rounded by hand from the exact digits, as a person rounds: the 16th digit 5 or more rounds
// the magnitude up, so exact halves go away from zero.
Rounded RoundedDigits(double magnitude) {
    // The magnitude must be finite and not zero: an infinity prints without the "e" searched for
    // next.
    const std::string exact = ExactScientific(magnitude); // d.ddd...de+xx
    const std::size_t e = exact.find('e');
    std::string digits = exact.substr(0, 1) + exact.substr(2, e - 2);
    int exponent = std::atoi(exact.c_str() + e + 1);
    // The digits are exact, not already rounded, so the 16th alone decides.
    const bool up = digits[15] >= '5';
    digits.resize(15);
    if (up) {
        std::size_t at = digits.size();
        // Carries through nines: 999999999999999.5 has fifteen of them, which all turn to 0. A 1
        // then goes in front, the last 0 is dropped to keep 15 digits, and the exponent rises from
        // 14 to 15.
        while (at > 0 && digits[at - 1] == '9')
            digits[--at] = '0';
        if (at == 0) {
            digits.insert(0, 1, '1');
            digits.pop_back();
            ++exponent;
        } else {
            ++digits[at - 1];
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

} // namespace

std::optional<double> RoundedToFifteenDigits(double value) {
    if (value == 0)
        return value;
    const Rounded rounded = RoundedDigits(std::fabs(value));
    // The digits are placed after "0.", so the exponent is one higher: "12" with exponent 3
    // becomes "0.12e4".
    const std::string text = (std::signbit(value) ? "-0." : "0.") + rounded.digits + "e" +
                             std::to_string(rounded.exponent + 1);
    errno = 0;
    const double read = strtod_l(text.c_str(), nullptr, CLocale());
    // Rounding can leave the range of a double: DBL_MAX goes up to 1.79769313486232E308, which
    // reads as infinite.
    if (errno == ERANGE && std::isinf(read))
        return std::nullopt;
    return read;
}

// Returns the first rule broken, or an empty string when all hold. Form and sign are checked
// first, so that the later steps can rely on the parts matched.
std::string BrokenWritingRule(double value, std::u16string_view written) {
    std::string text;
    for (const char16_t unit : written) {
        if (unit >= 0x80)
            return "a character beyond ASCII";
        text += static_cast<char>(unit);
    }
    // Negative zero equals 0 as well, so it must also be written without a sign.
    if (value == 0)
        return text == "0" ? "" : "zero not written as 0";

    // Groups 1 to 3 are sign, integer part and fraction in both patterns, which lets the sign and
    // fraction checks serve either form.
    static const std::regex kFixed(R"((-?)([0-9]+)(?:\.([0-9]+))?)");
    static const std::regex kExponent(R"((-?)([1-9])(?:\.([0-9]+))?E([+-])([0-9]+))");
    std::smatch parts;
    const bool fixed = std::regex_match(text, parts, kFixed);
    if (!fixed && !std::regex_match(text, parts, kExponent))
        return "neither fixed nor exponent form";
    if (parts[1].matched && parts[1].length() > 0 && !std::signbit(value))
        return "a sign on a positive number";
    if (parts[1].length() == 0 && std::signbit(value))
        return "no sign on a negative number";
    const std::string fraction = parts[3].str();
    if (!fraction.empty() && fraction.back() == '0')
        return "a trailing zero in the fraction";

    const Rounded rounded = RoundedDigits(std::fabs(value));
    std::string digits;
    int exponent = 0;
    if (fixed) {
        const std::string integer = parts[2].str();
        if (integer.size() > 1 && integer.front() == '0')
            return "a leading zero";
        if (integer != "0") {
            // 1234.5 has four integer digits, so its exponent is 3 and its digits are "12345".
            exponent = static_cast<int>(integer.size()) - 1;
            digits = integer + fraction;
        } else {
            const std::size_t zeros = fraction.find_first_not_of('0');
            if (zeros == std::string::npos)
                return "a non-zero number written as zero";
            // 0.00012 has three zeros after the point, giving exponent -4 and digits "12".
            exponent = -static_cast<int>(zeros) - 1;
            digits = fraction.substr(zeros);
        }
        digits.erase(digits.find_last_not_of('0') + 1); // the integer part's padding
        if (exponent < -4 || exponent > 14)
            return "fixed form outside exponents -4 to 14";
    } else {
        const std::string magnitude = parts[5].str();
        // "05" and "100" pass; "5" is too short and "005" has a needless zero.
        if (magnitude.size() < 2 || (magnitude.size() > 2 && magnitude.front() == '0'))
            return "the exponent not written with two digits at least";
        exponent = std::stoi(magnitude) * (parts[4].str() == "-" ? -1 : 1);
        digits = parts[2].str() + fraction;
        if (exponent >= -4 && exponent <= 14)
            return "exponent form inside exponents -4 to 14";
    }
    if (digits.size() > 15)
        return "more than 15 significant digits";
    // Neither side has trailing zeros by now, so equal numbers have equal strings. In exponent
    // form the fraction check above ensures this.
    if (digits != rounded.digits || exponent != rounded.exponent)
        return "not the value rounded to 15 digits";
    return "";
}

} // namespace orvante::fuzz
