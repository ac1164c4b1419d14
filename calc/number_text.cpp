#include "calc/number_text.h"

#include "calc/failure.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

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
// number can hold; what is left is ASCII. Kept on the stack while it is as short as typed
// numbers are: reading runs on every keystroke in the second box.
class CleanedPrefix {
public:
    explicit CleanedPrefix(std::u16string_view text) {
        std::size_t length = 0; // a local, so the character stores cannot alias it
        for (const char16_t c : text) {
            const CharacterClass kind =
                c < kCharacterClasses.size() ? kCharacterClasses[c] : CharacterClass::Stop;
            if (kind == CharacterClass::Stop)
                break;
            if (kind == CharacterClass::Ignore)
                continue;
            if (length < local_.size()) {
                local_[length] = static_cast<char>(c);
            } else {
                if (length == local_.size())
                    spilled_.assign(local_.data(), length);
                spilled_ += static_cast<char>(c);
            }
            ++length;
        }
        length_ = length;
    }

    std::string_view view() const {
        return {length_ > local_.size() ? spilled_.data() : local_.data(), length_};
    }

private:
    std::array<char, 64> local_;
    std::string spilled_;
    std::size_t length_ = 0;
};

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
    int value = base;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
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

constexpr std::size_t kSignificantDigits = 15;

struct RoundedDigits {
    char digits[kSignificantDigits]; // d1 is not zero; no trailing zeros
    std::size_t count;
    int exponent; // decimal exponent of d1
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
    rounded.digits[0] = seventeen[0];
    for (std::size_t i = 1; i < kSignificantDigits; ++i)
        rounded.digits[i] = seventeen[i + 1];
    rounded.count = kSignificantDigits;
    std::string_view exponentText = seventeen.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(),
                    rounded.exponent);

    const std::string_view beyond = seventeen.substr(kSignificantDigits + 1, 2);
    const bool up = beyond > "50" || (beyond == "50" && !BelowHalfway(magnitude));
    if (up) {
        std::size_t at = kSignificantDigits;
        while (at > 0 && rounded.digits[at - 1] == '9')
            rounded.digits[--at] = '0';
        if (at > 0) {
            ++rounded.digits[at - 1];
        } else { // 999999999999999|5 and above carry into the exponent
            rounded.digits[0] = '1';
            ++rounded.exponent;
        }
    }
    while (rounded.digits[rounded.count - 1] == '0')
        --rounded.count;
    return rounded;
}

} // namespace

double NumberFromText(std::u16string_view text) {
    const CleanedPrefix cleaned(text);
    const std::string_view ascii = cleaned.view();
    if (ascii.size() >= 2 && ascii[0] == '&') {
        if (ascii[1] == 'H' || ascii[1] == 'h')
            return ReadRadixNumber(ascii.substr(2), 16);
        if (ascii[1] == 'O' || ascii[1] == 'o')
            return ReadRadixNumber(ascii.substr(2), 8);
    }
    return ReadDecimalNumber(ascii);
}

std::u16string TextFromNumber(double value, std::u16string_view decimalSeparator) {
    if (value == 0.0)
        return u"0";

    const RoundedDigits rounded = RoundedToFifteenDigits(std::fabs(value));
    const std::string_view digits(rounded.digits, rounded.count);
    const int exponent = rounded.exponent;

    // Composed in ASCII with "." standing for the separator, then widened in one go.
    char composed[40];
    std::size_t length = 0;
    const auto put = [&](std::string_view part) {
        for (const char c : part)
            composed[length++] = c;
    };
    const auto putZeros = [&](std::size_t count) {
        for (; count > 0; --count)
            composed[length++] = '0';
    };

    if (value < 0)
        put("-");
    if (exponent >= 0 && exponent <= 14) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        put(digits.substr(0, integerDigits));
        if (digits.size() < integerDigits)
            putZeros(integerDigits - digits.size());
        else if (digits.size() > integerDigits) {
            put(".");
            put(digits.substr(integerDigits));
        }
    } else if (exponent < 0 && exponent >= -4) {
        put("0.");
        putZeros(static_cast<std::size_t>(-exponent - 1));
        put(digits);
    } else {
        put(digits.substr(0, 1));
        if (digits.size() > 1) {
            put(".");
            put(digits.substr(1));
        }
        put(exponent < 0 ? "E-" : "E+");
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            put("0");
        const auto end = std::to_chars(composed + length, std::end(composed), magnitude);
        length = static_cast<std::size_t>(end.ptr - composed);
    }

    std::u16string text;
    text.reserve(length + decimalSeparator.size());
    for (std::size_t i = 0; i < length; ++i) {
        if (composed[i] == '.')
            text += decimalSeparator;
        else
            text += static_cast<char16_t>(composed[i]);
    }
    return text;
}

} // namespace orvante
