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

// The names with "Color" are Windows' and OLE's own: OLE_COLOR, the system colours that
// GetSysColor indexes, and COLOR_MENUTEXT and its kin below.
constexpr bool IsSystemColor(OleColor ole) {
    return (ole >> 24) == 0x80;
}

constexpr int SystemColorIndex(OleColor ole) {
    return static_cast<int>(ole & 0xFF);
}

constexpr Rgb RgbOf(OleColor ole) {
    return {static_cast<std::uint8_t>(ole & 0xFF), static_cast<std::uint8_t>((ole >> 8) & 0xFF),
            static_cast<std::uint8_t>((ole >> 16) & 0xFF)};
}

// The system colour indices the layout uses: COLOR_MENUTEXT, COLOR_HIGHLIGHTTEXT, COLOR_BTNTEXT.
inline constexpr int kSystemColorMenuText = 7;
inline constexpr int kSystemColorHighlightText = 14;
inline constexpr int kSystemColorButtonText = 18;

} // namespace orvante
