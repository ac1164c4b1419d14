/*
 * Works out what a text reads as, as a second opinion to compare a reader with. The text is first
 * reduced to ASCII without blanks, then its prefix sends it to the radix or the decimal reader.
 * Both take the longest valid start and ignore the rest, give 0 when there is none, and return
 * nothing on overflow.
 */
#include "tests/fuzz/number_reading_oracle.h"

#include "tests/fuzz/c_locale.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <regex>
#include <stdlib.h>
#include <string>

namespace orvante::fuzz {
namespace {

// Only ASCII can be part of a number; everything else becomes a character that stops reading.
std::string CleanedAscii(std::u16string_view text) {
    std::string cleaned;
    for (const char16_t unit : text) {
        if (unit == u' ' || unit == u'\t' || unit == u'\n')
            continue;
        // 0x7F is in no digit alphabet and matches no part of the decimal pattern, so "1", U+00A0,
        // "2" reads as 1, while "1 2" reads as 12.
        cleaned += unit < 0x80 ? static_cast<char>(unit) : '\x7F';
    }
    return cleaned;
}

std::optional<double> RadixNumber(std::string_view afterPrefix, int base) {
    const std::string_view alphabet = base == 16 ? "0123456789abcdefABCDEF" : "01234567";
    std::string digits(afterPrefix.substr(0, afterPrefix.find_first_not_of(alphabet)));
    // Leading zeros must not count towards the digit limit; if there are only zeros, this empties
    // the string.
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.empty())
        return 0.0;
    const std::size_t mostDigits = base == 16 ? 8 : 11; // 32 bits, or 33 for octal
    // Checked before stoull, which would throw on a value too long for it.
    if (digits.size() > mostDigits)
        return std::nullopt;
    const unsigned long long value = std::stoull(digits, nullptr, base);
    // Eleven octal digits can exceed 32 bits: &O77777777777 is 2^33 - 1 and overflows.
    if (value > 0xFFFF'FFFFull)
        return std::nullopt;
    const double pattern = static_cast<double>(value);
    // The value, not the number of digits, chooses 16 or 32 bits: &HFFFF and &H0000FFFF are both
    // -1, &H10000 is 65536, and &HFFFFFFFF is -1 again.
    if (value <= 0xFFFFull)
        return value >= 0x8000ull ? pattern - 65536.0 : pattern;
    return value >= 0x8000'0000ull ? pattern - 4294967296.0 : pattern;
}

std::optional<double> DecimalNumber(const std::string& text) {
    static const std::regex kDecimalNumber(
        R"([+-]?(?:[0-9]+(?:\.[0-9]*)?|\.[0-9]+)(?:[eE][+-]?[0-9]+)?)");
    std::smatch match;
    // match_continuous ties the match to the first character. The exponent is optional as a whole,
    // so "1E" reads as 1.
    if (!std::regex_search(text, match, kDecimalNumber, std::regex_constants::match_continuous))
        return 0.0;
    const std::string number = match.str();
    errno = 0;
    const double value = strtod_l(number.c_str(), nullptr, CLocale());
    // ERANGE may also report underflow, as for 1E-400, which is no failure; an infinite result
    // tells overflow apart.
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<double> NumberByTheRules(std::u16string_view text) {
    const std::string cleaned = CleanedAscii(text);
    if (cleaned.starts_with("&H") || cleaned.starts_with("&h"))
        return RadixNumber(std::string_view(cleaned).substr(2), 16);
    if (cleaned.starts_with("&O") || cleaned.starts_with("&o"))
        return RadixNumber(std::string_view(cleaned).substr(2), 8);
    if (cleaned.starts_with("&"))
        return 0.0;
    return DecimalNumber(cleaned);
}

} // namespace orvante::fuzz
