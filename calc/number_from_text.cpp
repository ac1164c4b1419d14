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

// The digit's value, or npos for a character that is no digit in either case.
std::size_t DigitValue(char c) {
    return std::min(std::string_view("0123456789abcdef").find(c),
                    std::string_view("0123456789ABCDEF").find(c));
}

// A radix number that fits 16 bits reads as a 16-bit two's complement (&HFFFF is -1), one that
// fits 32 bits as a 32-bit two's complement (&HFFFFFFFF is -1); anything longer overflows.
double ReadRadixNumber(std::string_view digits, unsigned base) {
    std::uint64_t value = 0;
    for (const char c : digits) {
        const std::size_t digit = DigitValue(c);
        if (digit >= base)
            break;
        value = value * base + digit;
        if (value > 0xFFFF'FFFFu)
            throw Failure(FailureKind::Overflow);
    }
    if (value <= 0xFFFFu)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// For a non-zero decimal that std::from_chars found out of range: whether it is too large
// rather than too small, from the decimal exponent of its leading digit.
bool IsBeyondLargest(std::string_view number) {
    constexpr std::int64_t kSaturated = std::int64_t{1} << 62;
    const std::size_t e = number.find_first_of("eE");
    std::int64_t exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view written = number.substr(e + 1);
        // from_chars took the "e" only with digits after it, so there is a first character.
        const bool negative = written.front() == '-';
        if (negative || written.front() == '+')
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

// std::from_chars reads the longest beginning that has the form of a decimal number, an
// exponent without digits left out ("1e+" reads as 1), and nothing when it has no digit. It
// takes no "+", so that one is stripped first; "+-5" has no number.
double ReadDecimalNumber(std::string_view text) {
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        if (text.starts_with('-'))
            return 0.0;
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        const std::string_view number(text.data(), static_cast<std::size_t>(end - text.data()));
        if (IsBeyondLargest(number))
            throw Failure(FailureKind::Overflow);
        return number.front() == '-' ? -0.0 : 0.0;
    }
    return value; // 0 where there was no number
}

} // namespace

double NumberFromText(std::u16string_view text) {
    const std::string cleaned = CleanedPrefix(text);
    const std::string_view ascii = cleaned;
    if (ascii.starts_with("&H") || ascii.starts_with("&h"))
        return ReadRadixNumber(ascii.substr(2), 16);
    if (ascii.starts_with("&O") || ascii.starts_with("&o"))
        return ReadRadixNumber(ascii.substr(2), 8);
    return ReadDecimalNumber(ascii);
}

} // namespace orvante
