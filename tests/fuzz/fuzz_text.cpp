#include "tests/fuzz/fuzz_text.h"

#include <cstdio>

namespace orvante::fuzz {

namespace {
constexpr std::uint8_t kEscape = 0xFF;
}

std::u16string TextFromFuzzBytes(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    text.reserve(size);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] != kEscape) {
            text += static_cast<char16_t>(data[i]);
        } else if (i + 2 < size) {
            text += static_cast<char16_t>(data[i + 1] | data[i + 2] << 8);
            i += 2;
        } else {
            break; // a cut-off escape carries no code unit
        }
    }
    return text;
}

std::string FuzzBytesFromText(std::u16string_view text) {
    std::string bytes;
    for (const char16_t unit : text) {
        if (unit < kEscape) {
            bytes += static_cast<char>(unit);
        } else {
            bytes += static_cast<char>(kEscape);
            bytes += static_cast<char>(unit & 0xFF);
            bytes += static_cast<char>(unit >> 8);
        }
    }
    return bytes;
}

std::string EscapedText(std::u16string_view text) {
    std::string escaped;
    for (const char16_t unit : text) {
        if (unit >= 0x20 && unit < 0x7F && unit != u'\\') {
            escaped += static_cast<char>(unit);
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\u%04X", static_cast<unsigned>(unit));
            escaped += code;
        }
    }
    return escaped;
}

} // namespace orvante::fuzz
