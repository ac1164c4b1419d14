#include "calc/number_text.h"

#include "calc/failure.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace orvante {
namespace {

// Walks a text as if every blank, tab and line feed had been removed, without copying it.
class CleanedText {
public:
    explicit CleanedText(std::u16string_view text) : text_(text) { skipIgnored(); }

    // The end of the text reads as NUL, which stops every reading rule just as a real NUL does.
    char16_t current() const { return position_ < text_.size() ? text_[position_] : u'\0'; }

    void advance() {
        ++position_;
        skipIgnored();
    }

private:
    void skipIgnored() {
        while (position_ < text_.size() && IsIgnored(text_[position_]))
            ++position_;
    }

    static bool IsIgnored(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

    std::u16string_view text_;
    std::size_t position_ = 0;
};

bool IsDecimalDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

int DigitValue(char16_t c, int base) {
    int value = base;
    if (c >= u'0' && c <= u'9')
        value = c - u'0';
    else if (c >= u'a' && c <= u'f')
        value = c - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        value = c - u'A' + 10;
    return value < base ? value : -1;
}

// A radix number fitting 16 bits is a two's-complement Integer pattern (&HFFFF is -1), one
// fitting 32 bits a Long pattern (&HFFFFFFFF is -1); anything longer overflows.
double ReadRadixNumber(CleanedText& text, int base) {
    std::uint64_t value = 0;
    for (int digit = DigitValue(text.current(), base); digit >= 0;
         digit = DigitValue(text.current(), base)) {
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        if (value > 0xFFFF'FFFFu)
            throw Failure(FailureKind::Overflow);
        text.advance();
    }
    if (value <= 0xFFFFu)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Collects the longest beginning that has the form of a decimal number, as plain ASCII that
// std::from_chars accepts: no "+" sign, "e" for the exponent. Empty when no digit was read.
std::string DecimalPrefix(CleanedText& text) {
    std::string number;
    if (text.current() == u'-' || text.current() == u'+') {
        if (text.current() == u'-')
            number += '-';
        text.advance();
    }
    bool sawDigit = false;
    auto takeDigits = [&] {
        for (; IsDecimalDigit(text.current()); text.advance()) {
            number += static_cast<char>(text.current());
            sawDigit = true;
        }
    };
    takeDigits();
    if (text.current() == u'.') {
        number += '.';
        text.advance();
        takeDigits();
    }
    if (!sawDigit)
        return {};

    const std::size_t mantissaLength = number.size();
    if (text.current() == u'e' || text.current() == u'E') {
        number += 'e';
        text.advance();
        if (text.current() == u'-' || text.current() == u'+') {
            if (text.current() == u'-')
                number += '-';
            text.advance();
        }
        const std::size_t exponentDigitsStart = number.size();
        for (; IsDecimalDigit(text.current()); text.advance())
            number += static_cast<char>(text.current());
        if (number.size() == exponentDigitsStart)
            number.resize(mantissaLength); // "1e" and "1e+" read as 1
    }
    return number;
}

// For a non-zero decimal that std::from_chars found out of range: whether it is too large
// rather than too small, from the decimal exponent of its leading digit.
bool IsBeyondLargest(std::string_view number) {
    constexpr std::int64_t kSaturated = std::int64_t{1} << 62;
    const std::size_t e = number.find('e');
    std::int64_t exponent = 0;
    if (e != std::string_view::npos) {
        const std::string_view written = number.substr(e + 1);
        const auto [end, error] =
            std::from_chars(written.data(), written.data() + written.size(), exponent);
        if (error == std::errc::result_out_of_range)
            exponent = written.front() == '-' ? -kSaturated : kSaturated;
        exponent = std::clamp(exponent, -kSaturated, kSaturated);
    }
    const std::string_view mantissa = number.substr(0, e);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t leading = mantissa.find_first_of("123456789");
    const std::int64_t leadingDigitExponent = leading < point
                                                  ? static_cast<std::int64_t>(point - leading - 1)
                                                  : -static_cast<std::int64_t>(leading - point);
    return exponent + leadingDigitExponent > 0;
}

double ReadDecimalNumber(CleanedText& text) {
    const std::string number = DecimalPrefix(text);
    if (number.empty())
        return 0.0;
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        if (IsBeyondLargest(number))
            throw Failure(FailureKind::Overflow);
        return number.front() == '-' ? -0.0 : 0.0;
    }
    return value;
}

void AppendAscii(std::u16string& out, std::string_view ascii) {
    for (const char c : ascii)
        out += static_cast<char16_t>(c);
}

} // namespace

double NumberFromText(std::u16string_view text) {
    CleanedText cleaned(text);
    if (cleaned.current() == u'&') {
        cleaned.advance();
        switch (cleaned.current()) {
        case u'H':
        case u'h':
            cleaned.advance();
            return ReadRadixNumber(cleaned, 16);
        case u'O':
        case u'o':
            cleaned.advance();
            return ReadRadixNumber(cleaned, 8);
        default:
            return 0.0;
        }
    }
    return ReadDecimalNumber(cleaned);
}

std::u16string TextFromNumber(double value, char16_t decimalSeparator) {
    if (value == 0.0)
        return u"0";

    constexpr int kSignificantDigits = 15;
    // Correctly rounded "d.dddddddddddddde+xx"; rounding may carry into the exponent.
    char scientific[32];
    const auto written =
        std::to_chars(std::begin(scientific), std::end(scientific), std::fabs(value),
                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view rounded(scientific, static_cast<std::size_t>(written.ptr - scientific));
    const std::size_t e = rounded.find('e');

    std::string digits;
    digits += rounded.front();
    digits.append(rounded.substr(2, e - 2));
    digits.erase(digits.find_last_not_of('0') + 1);

    std::string_view exponentText = rounded.substr(e + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);

    std::u16string text;
    if (value < 0)
        text += u'-';
    if (exponent >= 0 && exponent <= 14) {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        AppendAscii(text, std::string_view(digits).substr(0, integerDigits));
        if (digits.size() < integerDigits)
            text.append(integerDigits - digits.size(), u'0');
        else if (digits.size() > integerDigits) {
            text += decimalSeparator;
            AppendAscii(text, std::string_view(digits).substr(integerDigits));
        }
    } else if (exponent < 0 && exponent >= -4) {
        text += u'0';
        text += decimalSeparator;
        text.append(static_cast<std::size_t>(-exponent - 1), u'0');
        AppendAscii(text, digits);
    } else {
        text += static_cast<char16_t>(digits.front());
        if (digits.size() > 1) {
            text += decimalSeparator;
            AppendAscii(text, std::string_view(digits).substr(1));
        }
        text += u'E';
        text += exponent < 0 ? u'-' : u'+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            text += u'0';
        char magnitudeText[8];
        const auto end =
            std::to_chars(std::begin(magnitudeText), std::end(magnitudeText), magnitude);
        AppendAscii(text, std::string_view(magnitudeText,
                                           static_cast<std::size_t>(end.ptr - magnitudeText)));
    }
    return text;
}

} // namespace orvante
