/*
 * Writes UTF-16 text as a quoted ASCII string, escaping the quote and the backslash too, and
 * stopping after 40 units.
 */
#include "tests/monkey/printable_text.h"

#include <cstdio>

namespace orvante::monkey {

std::string PrintableText(std::u16string_view text) {
    constexpr std::size_t kShown = 40;
    std::string out = "\"";
    for (std::size_t i = 0; i < text.size() && i < kShown; ++i) {
        const char16_t unit = text[i];
        if (unit >= 0x20 && unit < 0x7F && unit != u'\\' && unit != u'"') {
            out += static_cast<char>(unit);
        } else {
            // Six characters of escape and the terminating null make 7, since a char16_t never
            // needs more than four hex digits.
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(unit));
            out += escaped;
        }
    }
    out += '"';
    if (text.size() > kShown)
        out += "... (" + std::to_string(text.size()) + " code units)";
    return out;
}

} // namespace orvante::monkey
