#include "tests/fuzz/written_number_rules.h"

#include "tests/fuzz/c_locale.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <stdlib.h>

namespace orvante::fuzz {
namespace {

std::string FifteenDigitScientific(double value) {
    const locale_t previous = uselocale(CLocale());
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", value);
    uselocale(previous);
    return text;
}

struct Rounded {
    std::string digits; // significant digits, no trailing zeros
    int exponent;       // of the leading digit
};

Rounded RoundedDigits(double magnitude) {
    const std::string scientific = FifteenDigitScientific(magnitude); // d.dddddddddddddde+xx
    const std::size_t e = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, std::atoi(scientific.c_str() + e + 1)};
}

} // namespace

std::optional<double> RoundedToFifteenDigits(double value) {
    errno = 0;
    const double rounded = strtod_l(FifteenDigitScientific(value).c_str(), nullptr, CLocale());
    if (errno == ERANGE && std::isinf(rounded))
        return std::nullopt;
    return rounded;
}

std::string BrokenWritingRule(double value, std::u16string_view written) {
    std::string text;
    for (const char16_t unit : written) {
        if (unit >= 0x80)
            return "a character beyond ASCII";
        text += static_cast<char>(unit);
    }
    if (value == 0)
        return text == "0" ? "" : "zero not written as 0";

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
            exponent = static_cast<int>(integer.size()) - 1;
            digits = integer + fraction;
        } else {
            const std::size_t zeros = fraction.find_first_not_of('0');
            if (zeros == std::string::npos)
                return "a non-zero number written as zero";
            exponent = -static_cast<int>(zeros) - 1;
            digits = fraction.substr(zeros);
        }
        digits.erase(digits.find_last_not_of('0') + 1); // the integer part's padding
        if (exponent < -4 || exponent > 14)
            return "fixed form outside exponents -4 to 14";
    } else {
        const std::string magnitude = parts[5].str();
        if (magnitude.size() < 2 || (magnitude.size() > 2 && magnitude.front() == '0'))
            return "the exponent not written with two digits at least";
        exponent = std::stoi(magnitude) * (parts[4].str() == "-" ? -1 : 1);
        digits = parts[2].str() + fraction;
        if (exponent >= -4 && exponent <= 14)
            return "exponent form inside exponents -4 to 14";
    }
    if (digits.size() > 15)
        return "more than 15 significant digits";
    if (digits != rounded.digits || exponent != rounded.exponent)
        return "not the value rounded to 15 digits";
    return "";
}

} // namespace orvante::fuzz
