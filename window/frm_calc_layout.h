#pragma once

// The window frmCalc as data. Every front end builds its window from these rows and types no
// coordinate, caption or colour of its own. Positions are twips from the client area's
// top-left corner; line widths are pixels; font sizes are points.

#include "window/control_id.h"
#include "window/ole_color.h"
#include "window/twips.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace orvante {

enum class ControlKind {
    TextBox,
    PushButton,
    Label,
};

enum class TextAlignment {
    Left,
    Centre,
    Right,
};

struct ControlFont {
    std::u16string_view face;
    double points;
    int weight;
};

// Rows are in tab order: both front ends create the controls in row order, and the first row
// takes the focus at start-up.
struct ControlLayout {
    ControlId id;
    // Qt's object name. Win32 children have no names: CommandIdOf(id) is theirs.
    std::string_view name;
    ControlKind kind;
    std::u16string_view caption{}; // "&" marks the access key
    TwipsRect bounds;
    std::optional<ControlFont> font{}; // none: the platform's default dialog font
    std::u16string_view tooltip{};     // empty: none
    TextAlignment alignment;
    bool readOnly = false;
    // A live box: a screen reader speaks each text a handler writes into it, wherever the
    // focus is.
    bool live = false;
    std::optional<OleColor> background{};
    std::optional<OleColor> foreground{};
    // What a screen reader announces: the purpose, not a symbol. Qt sets it on the widget;
    // Win32 applies it through MSAA. Both give the tooltip as its description.
    std::u16string_view accessibleName;
};

struct WindowLayout {
    std::string_view name;
    std::u16string_view caption;
    int clientWidth;
    int clientHeight;
    OleColor background;
};

struct LineLayout {
    std::string_view name;
    TwipsPoint from;
    TwipsPoint to;
    int widthPixels;
    OleColor colour;
};

struct MenuEntry {
    std::string_view name;
    std::u16string_view caption;
};

inline constexpr std::u16string_view kControlFontFace = u"MS Sans Serif";
inline constexpr int kBoldWeight = 700;

constexpr ControlFont BoldFont(double points) {
    return {kControlFontFace, points, kBoldWeight};
}

inline constexpr WindowLayout kFrmCalc{"frmCalc", u"Calculator", 3990, 2685, 0x80000007};

// One maker for each kind of control, taking only the fields that kind has, so that a row says
// only what is true of it and what the kind fixes is written once.

// An entry box: right-aligned numbers in the default dialog font, with no caption or tooltip.
constexpr ControlLayout TextBoxRow(ControlId id, std::string_view name, TwipsRect bounds,
                                   std::u16string_view accessibleName) {
    return {.id = id,
            .name = name,
            .kind = ControlKind::TextBox,
            .bounds = bounds,
            .alignment = TextAlignment::Right,
            .accessibleName = accessibleName};
}

// The result box is for reading: it takes no typed input.
constexpr ControlLayout ReadOnly(ControlLayout box) {
    box.readOnly = true;
    return box;
}

// A result is heard where the user pressed the button, with no Tab to the box and back.
constexpr ControlLayout Live(ControlLayout box) {
    box.live = true;
    return box;
}

constexpr ControlLayout PushButtonRow(ControlId id, std::string_view name,
                                      std::u16string_view caption, TwipsRect bounds,
                                      ControlFont font, std::u16string_view tooltip,
                                      std::u16string_view accessibleName) {
    return {.id = id,
            .name = name,
            .kind = ControlKind::PushButton,
            .caption = caption,
            .bounds = bounds,
            .font = font,
            .tooltip = tooltip,
            .alignment = TextAlignment::Centre,
            .accessibleName = accessibleName};
}

constexpr ControlLayout LabelRow(ControlId id, std::string_view name, std::u16string_view caption,
                                 TwipsRect bounds, ControlFont font, std::u16string_view tooltip,
                                 OleColor background, OleColor foreground,
                                 std::u16string_view accessibleName) {
    return {.id = id,
            .name = name,
            .kind = ControlKind::Label,
            .caption = caption,
            .bounds = bounds,
            .font = font,
            .tooltip = tooltip,
            .alignment = TextAlignment::Left,
            .background = background,
            .foreground = foreground,
            .accessibleName = accessibleName};
}

// clang-format off
inline constexpr auto kFrmCalcControls = std::to_array<ControlLayout>({
    //                   id                    name         caption              left  top   width height  font            tooltip            [colours]                accessible name
    TextBoxRow(          ControlId::txtNum1,   "txtNum1",                        {480,  120,  1455, 285},                                                             u"First number"),
    TextBoxRow(          ControlId::txtNum2,   "txtNum2",                        {480,  600,  1455, 285},                                                             u"Second number"),
    PushButtonRow(       ControlId::cmdPlus,   "cmdPlus",   u"+",                {2280, 120,  615,  375}, BoldFont(13.5), u"Addition",                                u"Addition"),
    PushButtonRow(       ControlId::cmdMinus,  "cmdMinus",  u"-",                {3000, 120,  615,  375}, BoldFont(13.5), u"Subtraction",                             u"Subtraction"),
    PushButtonRow(       ControlId::cmdMult,   "cmdMult",   u"*",                {2280, 600,  615,  375}, BoldFont(12),   u"Multiplication",                          u"Multiplication"),
    PushButtonRow(       ControlId::cmdDiv,    "cmdDiv",    u"/",                {3000, 600,  615,  375}, BoldFont(12),   u"Division",                                u"Division"),
    Live(ReadOnly(TextBoxRow(ControlId::txtResult, "txtResult",                  {480,  1320, 1455, 285},                                                             u"Result"))),
    LabelRow(            ControlId::lblBCalc,  "lblBCalc",  u"Basic Calculator", {2520, 2400, 1455, 255}, BoldFont(8.25), u"By Olvexa!",       0x80000012, 0x8000000E, u"Basic Calculator"),
    PushButtonRow(       ControlId::cmdExp,    "cmdExp",    u"^",                {2280, 1080, 615,  360}, BoldFont(13.5), u"Exponents",                               u"Power"),
    PushButtonRow(       ControlId::cmdExit,   "cmdExit",   u"E&xit",            {2280, 1800, 1335, 375}, BoldFont(8.25), u"Exit",                                    u"Exit"),
    PushButtonRow(       ControlId::cmdClear,  "cmdClear",  u"&Clear",           {480,  1800, 1455, 375}, BoldFont(8.25), u"Clear data",                              u"Clear"),
    PushButtonRow(       ControlId::cmdAVG,    "cmdAVG",    u"AVG",              {3000, 1080, 615,  375}, BoldFont(9.75), u"",                                        u"Average"),
});

inline constexpr auto kFrmCalcLines = std::to_array<LineLayout>({
    {"Line1", {1920, 1080}, {480, 1080}, 5, 0x000000FF},
    {"Line2", {2520, 2520}, {0, 2520},   4, 0x000000FF},
});
// clang-format on

inline constexpr auto kFrmCalcMenuBar = std::to_array<MenuEntry>({
    {"File", u"&File"},
    {"About", u"&About"},
});

constexpr const ControlLayout& LayoutOf(ControlId id) {
    return kFrmCalcControls[static_cast<std::size_t>(id)];
}

namespace detail {
// One instantiation per row, so that the compiler names the control: GCC and clang both print
// the template arguments of the instantiation whose assertion fails.
template <ControlId id, std::size_t place> constexpr void RowIsAtItsPlace() {
    static_assert(static_cast<std::size_t>(id) == place,
                  "the control this check is instantiated for has its row in kFrmCalcControls "
                  "(window/frm_calc_layout.h) at another place than its enumerator in ControlId "
                  "(window/control_id.h); both are in tab order");
}

template <std::size_t... place> constexpr bool RowsAreInIdOrder(std::index_sequence<place...>) {
    (RowIsAtItsPlace<kFrmCalcControls[place].id, place>(), ...);
    return true;
}
} // namespace detail

// LayoutOf indexes by id, and the enumerators are in tab order too.
static_assert(detail::RowsAreInIdOrder(std::make_index_sequence<kFrmCalcControls.size()>{}));

} // namespace orvante
