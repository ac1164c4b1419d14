#pragma once

#include <cstdint>

namespace orvante {

// A colour in the OLE convention: high byte 0x80 means the low byte indexes the platform's
// system colour table; otherwise the low three bytes are red, green and blue, red lowest.
using OleColor = std::uint32_t;

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

constexpr bool IsSystemColor(OleColor color) {
    return (color >> 24) == 0x80;
}

constexpr int SystemColorIndex(OleColor color) {
    return static_cast<int>(color & 0xFF);
}

constexpr Rgb RgbOf(OleColor color) {
    return {static_cast<std::uint8_t>(color & 0xFF), static_cast<std::uint8_t>((color >> 8) & 0xFF),
            static_cast<std::uint8_t>((color >> 16) & 0xFF)};
}

// The system colour indices the layout uses.
inline constexpr int kSystemColorMenuText = 7;
inline constexpr int kSystemColorHighlightText = 14;
inline constexpr int kSystemColorButtonText = 18;

} // namespace orvante
