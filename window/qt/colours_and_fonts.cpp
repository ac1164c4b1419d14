#include "window/qt/colours_and_fonts.h"

#include <array>
#include <optional>

namespace orvante {
namespace {

struct SystemColorRole {
    int index;
    QPalette::ColorRole role;
};

// Windows' system colour table, where Qt has a role of the same meaning.
constexpr std::array<SystemColorRole, 15> kSystemColorRoles{{
    {4, QPalette::Window},                        // menu
    {5, QPalette::Base},                          // window
    {6, QPalette::Shadow},                        // window frame
    {kSystemColorMenuText, QPalette::WindowText}, // menu text
    {8, QPalette::Text},                          // window text
    {13, QPalette::Highlight},                    // highlight
    {kSystemColorHighlightText, QPalette::HighlightedText},
    {15, QPalette::Button}, // button face
    {16, QPalette::Dark},   // button shadow
    {kSystemColorButtonText, QPalette::ButtonText},
    {20, QPalette::Light},       // button highlight
    {21, QPalette::Shadow},      // 3D dark shadow
    {22, QPalette::Midlight},    // 3D light
    {23, QPalette::ToolTipText}, // tooltip text
    {24, QPalette::ToolTipBase}, // tooltip background
}};

std::optional<QPalette::ColorRole> RoleOfSystemColor(int index) {
    for (const SystemColorRole& row : kSystemColorRoles)
        if (row.index == index)
            return row.role;
    return std::nullopt;
}

} // namespace

QColor ColorFromOle(OleColor color, const QPalette& palette) {
    if (IsSystemColor(color)) {
        const std::optional<QPalette::ColorRole> role = RoleOfSystemColor(SystemColorIndex(color));
        return role ? palette.color(QPalette::Active, *role) : QColor();
    }
    const Rgb rgb = RgbOf(color);
    return {rgb.red, rgb.green, rgb.blue};
}

} // namespace orvante
