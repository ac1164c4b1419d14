/*
 * Converts between fuzzer bytes and UTF-16 text, so that text turned into bytes and back is
 * unchanged.
 */
#include "tests/fuzz/fuzz_text.h"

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
            // The shift binds tighter than the "|": FF AC 20 gives 0x20AC.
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
        // 0xFF itself must be escaped too, as FF FF 00, or it would be taken for the start of an
        // escape.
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

} // namespace orvante::fuzz
