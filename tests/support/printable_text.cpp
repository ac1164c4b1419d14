/*
 * Turns UTF-16 text into UTF-8 that can be read and compared in test output. PrintableText walks
 * the code units once, joins surrogate pairs, and sends the rest to AppendUtf8 or, where a reader
 * could be misled, to AppendEscaped. QuotedExcerpt cuts the text first and passes only that piece
 * through PrintableText.
 */
#include "tests/support/printable_text.h"

#include <cstdio>

namespace orvante::test {
namespace {

bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Characters a reader could not tell from a space, from nothing, or from each other.
bool ShowsAsItself(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0xA0) || c == 0xAD || c == u'\\')
        return false;
    if (IsHighSurrogate(c) || IsLowSurrogate(c))
        return false;
    if (c == 0x1680 || c == 0x180E || (c >= 0x2000 && c <= 0x200F) ||
        (c >= 0x2028 && c <= 0x202F) || (c >= 0x205F && c <= 0x206F) || c == 0x3000 ||
        c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB) || c == 0xFFFE || c == 0xFFFF)
        return false;
    return true;
}

void AppendEscaped(std::string& out, char16_t unit) {
    // Backslash, u, four hex digits and the terminator take 7 bytes; a 16-bit unit never needs a
    // fifth digit.
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(unit));
    out += escaped;
}

void AppendUtf8(std::string& out, char32_t c) {
    const auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        // U+00E9 gives 0xC3 here and 0xA9 from the next line.
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string PrintableText(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (IsHighSurrogate(unit) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
            // The pair D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (ShowsAsItself(unit)) {
            AppendUtf8(out, unit);
        } else {
            AppendEscaped(out, text[i]);
        }
    }
    return out;
}

std::string QuotedExcerpt(std::u16string_view text, std::size_t shownUnits) {
    // The cut counts code units, so it can split a pair; the high half left at the end then prints
    // as an escape.
    std::string out = '"' + PrintableText(text.substr(0, shownUnits)) + '"';
    if (text.size() > shownUnits)
        out += "... (" + std::to_string(text.size()) + " code units)";
    return out;
}

} // namespace orvante::test
