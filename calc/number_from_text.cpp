#include "calc/failure.h"
#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvante {
namespace {

enum class CharacterClass : unsigned char { Stop, Ignore, Keep };

// Blanks, tabs and line feeds are ignored wherever they stand; every character that some
// number can hold is kept; anything else ends the number. Non-ASCII always ends it.
constexpr std::array<CharacterClass, 128> kCharacterClasses = [] {
    std::array<CharacterClass, 128> classes{};
    for (const char c : std::string_view(" \t\n"))
        classes[static_cast<unsigned char>(c)] = CharacterClass::Ignore;
    for (const char c : std::string_view("0123456789abcdefABCDEF.+-&HhOo"))
        classes[static_cast<unsigned char>(c)] = CharacterClass::Keep;
    return classes;
}();

// The text with every blank, tab and line feed removed, up to the first character that no
// number can hold; what is left is ASCII.
std::string CleanedPrefix(std::u16string_view text) {
    std::string cleaned;
    for (const char16_t c : text) {
        const CharacterClass kind =
            c < kCharacterClasses.size() ? kCharacterClasses[c] : CharacterClass::Stop;
        if (kind == CharacterClass::Stop)
            break;
        if (kind == CharacterClass::Keep)
            cleaned += static_cast<char>(c);
    }
    return cleaned;
}

bool IsDigit(std::string_view text, std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
}

bool IsSign(std::string_view text, std::size_t at) {
    return at < text.size() && (text[at] == '+' || text[at] == '-');
}

std::size_t SkipDigits(std::string_view text, std::size_t at) {
    while (IsDigit(text, at))
        ++at;
    return at;
}

int DigitValue(char c, int base) {
    // A character that is no digit is found in neither list, and npos is no digit of any base.
    const std::size_t value = std::min(std::string_view("0123456789abcdef").find(c),
                                       std::string_view("0123456789ABCDEF").find(c));
    return value < static_cast<std::size_t>(base) ? static_cast<int>(value) : -1;
}

// A radix number fitting 16 bits is a two's-complement Integer pattern (&HFFFF is -1), one
// fitting 32 bits a Long pattern (&HFFFFFFFF is -1); anything longer overflows.
double ReadRadixNumber(std::string_view digits, int base) {
    std::uint64_t value = 0;
    for (const char c : digits) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            break;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        if (value > 0xFFFF'FFFFu)
            throw Failure(FailureKind::Overflow);
    }
    if (value <= 0xFFFFu)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Length of the longest beginning that has the form of a decimal number; 0 when it has no
// digit. An exponent without digits is not part of the number: "1e+" reads as 1.
std::size_t DecimalNumberLength(std::string_view text) {
    std::size_t at = IsSign(text, 0) ? 1 : 0;
    const std::size_t integerEnd = SkipDigits(text, at);
    bool sawDigit = integerEnd > at;
    at = integerEnd;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, at + 1);
        sawDigit = sawDigit || fractionEnd > at + 1;
        at = fractionEnd;
    }
    if (!sawDigit)
        return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        const std::size_t digitsStart = IsSign(text, at + 1) ? at + 2 : at + 1;
        const std::size_t exponentEnd = SkipDigits(text, digitsStart);
        if (exponentEnd > digitsStart)
            at = exponentEnd;
    }
    return at;
}

// For a non-zero decimal that std::from_chars found out of range: whether it is too large
// rather than too small, from the decimal exponent of its leading digit.
bool IsBeyondLargest(std::string_view number) {
    constexpr std::int64_t kSaturated = std::int64_t{1} << 62;
    const std::size_t e = number.find_first_of("eE");
    std::int64_t exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view written = number.substr(e + 1);
        const bool negative = written.front() == '-';
        if (IsSign(written, 0))
            written.remove_prefix(1);
        const auto [end, error] =
            std::from_chars(written.data(), written.data() + written.size(), exponent);
        if (error == std::errc::result_out_of_range)
            exponent = kSaturated;
        exponent = std::min(exponent, kSaturated);
        if (negative)
            exponent = -exponent;
    }
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t leading = mantissa.find_first_of("123456789");
    const std::int64_t leadingDigitExponent = leading < point
                                                  ? static_cast<std::int64_t>(point - leading - 1)
                                                  : -static_cast<std::int64_t>(leading - point);
    return exponent + leadingDigitExponent > 0;
}

double ReadDecimalNumber(std::string_view text) {
    std::string_view number = text.substr(0, DecimalNumberLength(text));
    if (number.empty())
        return 0.0;
    if (number.front() == '+') // the one form std::from_chars does not take
        number.remove_prefix(1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (IsBeyondLargest(number))
            throw Failure(FailureKind::Overflow);
        return number.front() == '-' ? -0.0 : 0.0;
    }
    return value;
}

} // namespace

double NumberFromText(std::u16string_view text) {
    const std::string cleaned = CleanedPrefix(text);
    const std::string_view ascii = cleaned;
    if (ascii.size() >= 2 && ascii[0] == '&') {
        if (ascii[1] == 'H' || ascii[1] == 'h')
            return ReadRadixNumber(ascii.substr(2), 16);
        if (ascii[1] == 'O' || ascii[1] == 'o')
            return ReadRadixNumber(ascii.substr(2), 8);
    }
    return ReadDecimalNumber(ascii);
}

} // namespace orvante
