// The one place frmCalc's layout values are written out by hand. Every front end's suite takes
// its expected values from the layout table; these rows make sure the table itself is right.

#include "tests/support/printable_text.h"
#include "tests/support/row_name.h"
#include "window/frm_calc_layout.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace orvante {
namespace {

using test::PrintableText;

// The expected values of one control, with bounds in twips. An empty optional is a value too: the
// table must then leave that font or colour empty, and one that is set there fails.
struct PinnedControl {
    const char* name;
    int tabIndex;
    ControlKind kind;
    std::u16string_view caption;
    TwipsRect bounds;
    std::optional<double> boldPoints; // none: the platform's default dialog font
    std::u16string_view tooltip;
    TextAlignment alignment;
    bool readOnly;
    bool live;
    std::optional<OleColor> background;
    std::optional<OleColor> foreground;
    std::u16string_view accessibleName;
};

using test::PrintTo;

constexpr auto kNone = std::nullopt;

// What each kind fixes, written out here once by hand: a filler that drifts in the table's
// makers fails every row of its kind.
constexpr PinnedControl PinnedBox(const char* name, int tabIndex, TwipsRect bounds, bool readOnly,
                                  bool live, std::u16string_view accessibleName) {
    // Values are placed by position, so they must follow the member order of PinnedControl. A box
    // gets no caption, tooltip, font or colours.
    return {name,  tabIndex, ControlKind::TextBox, u"",      bounds,
            kNone, u"",      TextAlignment::Right, readOnly, live,
            kNone, kNone,    accessibleName};
}

// boldPoints is a plain double here, so a button cannot be pinned without a font. Tooltip and
// accessible name are separate because they can differ: cmdExp has the tooltip Exponents but the
// name Power, and cmdAVG has a name but an empty tooltip.
constexpr PinnedControl PinnedButton(const char* name, int tabIndex, std::u16string_view caption,
                                     TwipsRect bounds, double boldPoints,
                                     std::u16string_view tooltip,
                                     std::u16string_view accessibleName) {
    return {name,       tabIndex, ControlKind::PushButton, caption, bounds,
            boldPoints, tooltip,  TextAlignment::Centre,   false,   false,
            kNone,      kNone,    accessibleName};
}

// Background comes before foreground and both are OleColor, so swapped arguments would compile and
// show up only as failed comparisons: lblBCalc has background 0x80000012 and foreground
// 0x8000000E.
constexpr PinnedControl PinnedLabel(const char* name, int tabIndex, std::u16string_view caption,
                                    TwipsRect bounds, double boldPoints,
                                    std::u16string_view tooltip, OleColor background,
                                    OleColor foreground, std::u16string_view accessibleName) {
    return {name,       tabIndex,   ControlKind::Label,  caption, bounds,
            boldPoints, tooltip,    TextAlignment::Left, false,   false,
            background, foreground, accessibleName};
}

// readOnly and live are neighbouring bool parameters of PinnedBox, so the compiler would accept
// them in either order. These names let a row show which is which, as in kReadOnly, kLive for
// txtResult.
constexpr bool kReadOnly = true;
constexpr bool kTyped = false;
constexpr bool kLive = true;
constexpr bool kSilent = false;

// clang-format off
constexpr PinnedControl kPinnedControls[] = {
    //           name         tab  caption               left  top   width height  bold pt  tooltip            [read only, live / colours]  accessible name
    PinnedBox(   "txtNum1",   0,                         {480,  120,  1455, 285},                             kTyped, kSilent,          u"First number"),
    PinnedBox(   "txtNum2",   1,                         {480,  600,  1455, 285},                             kTyped, kSilent,          u"Second number"),
    PinnedButton("cmdPlus",   2,   u"+",                 {2280, 120,  615,  375}, 13.5,    u"Addition",                                 u"Addition"),
    PinnedButton("cmdMinus",  3,   u"-",                 {3000, 120,  615,  375}, 13.5,    u"Subtraction",                              u"Subtraction"),
    PinnedButton("cmdMult",   4,   u"*",                 {2280, 600,  615,  375}, 12.0,    u"Multiplication",                           u"Multiplication"),
    PinnedButton("cmdDiv",    5,   u"/",                 {3000, 600,  615,  375}, 12.0,    u"Division",                                 u"Division"),
    PinnedBox(   "txtResult", 6,                         {480,  1320, 1455, 285},                             kReadOnly, kLive,         u"Result"),
    PinnedLabel( "lblBCalc",  7,   u"Basic Calculator",  {2520, 2400, 1455, 255}, 8.25,    u"By Olvexa!",     0x80000012, 0x8000000E,   u"Basic Calculator"),
    PinnedButton("cmdExp",    8,   u"^",                 {2280, 1080, 615,  360}, 13.5,    u"Exponents",                                u"Power"),
    PinnedButton("cmdExit",   9,   u"E&xit",             {2280, 1800, 1335, 375}, 8.25,    u"Exit",                                     u"Exit"),
    PinnedButton("cmdClear",  10,  u"&Clear",            {480,  1800, 1455, 375}, 8.25,    u"Clear data",                               u"Clear"),
    PinnedButton("cmdAVG",    11,  u"AVG",               {3000, 1080, 615,  375}, 9.75,    u"",                                         u"Average"),
};
// clang-format on

class FrmCalcControlRow : public ::testing::TestWithParam<PinnedControl> {};

TEST_P(FrmCalcControlRow, MatchesTheTableRowAtItsTabIndex) {
    const PinnedControl& pinned = GetParam();
    // An ASSERT, so the test ends here instead of letting at() throw. A negative tab index fails
    // as well, since the cast to size_t turns it into a huge number.
    ASSERT_LT(static_cast<std::size_t>(pinned.tabIndex), kFrmCalcControls.size())
        << pinned.name << " is pinned at a tab index the table does not have";
    const ControlLayout& row = kFrmCalcControls.at(static_cast<std::size_t>(pinned.tabIndex));
    EXPECT_EQ(row.name, pinned.name);
    // Ties three orders together: a control's position in the table, its tab index and the numeric
    // value of its ControlId. With cmdDiv at position 5, its enumerator must also be 5.
    EXPECT_EQ(static_cast<int>(row.id), pinned.tabIndex);
    EXPECT_EQ(row.kind, pinned.kind);
    EXPECT_EQ(PrintableText(row.caption), PrintableText(pinned.caption));
    EXPECT_EQ(row.bounds.left, pinned.bounds.left);
    EXPECT_EQ(row.bounds.top, pinned.bounds.top);
    EXPECT_EQ(row.bounds.width, pinned.bounds.width);
    EXPECT_EQ(row.bounds.height, pinned.bounds.height);
    // Has to stop the test on a mismatch: the block below dereferences pinned.boldPoints after
    // checking only row.font, which would be undefined behaviour if the table alone had a font.
    ASSERT_EQ(row.font.has_value(), pinned.boldPoints.has_value());
    if (row.font) {
        EXPECT_EQ(PrintableText(row.font->face), "MS Sans Serif");
        EXPECT_EQ(row.font->points, *pinned.boldPoints);
        EXPECT_EQ(row.font->weight, 700);
    }
    EXPECT_EQ(PrintableText(row.tooltip), PrintableText(pinned.tooltip));
    EXPECT_EQ(row.alignment, pinned.alignment);
    EXPECT_EQ(row.readOnly, pinned.readOnly);
    EXPECT_EQ(row.live, pinned.live);
    // Optionals are compared whole: two empty ones are equal, and an empty one differs from any
    // colour, so a colour added to a box or button in the table fails here.
    EXPECT_EQ(row.background, pinned.background);
    EXPECT_EQ(row.foreground, pinned.foreground);
    EXPECT_EQ(PrintableText(row.accessibleName), PrintableText(pinned.accessibleName));
}

INSTANTIATE_TEST_SUITE_P(Pinned, FrmCalcControlRow, ::testing::ValuesIn(kPinnedControls),
                         test::RowName{});

// A row added to the table and not here, or the other way round, is named on its own rather
// than shifting the rows above.
TEST(FrmCalcControlRows, EveryTableRowIsPinnedAndEveryPinnedRowIsInTheTable) {
    for (const ControlLayout& row : kFrmCalcControls) {
        EXPECT_TRUE(std::ranges::any_of(
            kPinnedControls, [&](const PinnedControl& pinned) { return row.name == pinned.name; }))
            << row.name
            << " is in kFrmCalcControls (window/frm_calc_layout.h) but has no row in "
               "kPinnedControls "
               "(tests/window/frm_calc_layout_test.cpp)";
    }
    for (const PinnedControl& pinned : kPinnedControls) {
        EXPECT_TRUE(std::ranges::any_of(
            kFrmCalcControls, [&](const ControlLayout& row) { return row.name == pinned.name; }))
            << pinned.name
            << " is pinned in tests/window/frm_calc_layout_test.cpp but not in kFrmCalcControls "
               "(window/frm_calc_layout.h)";
    }
    // The name lookups pass even when a name occurs twice on one side. With cmdPlus twice in the
    // table both loops are content, but 13 rows against 12 pinned ones fail here.
    EXPECT_EQ(std::size(kPinnedControls), kFrmCalcControls.size());
}

TEST(FrmCalcWindowRow, IsTheCalculatorWithItsClientSizeAndBackground) {
    EXPECT_EQ(kFrmCalc.name, "frmCalc");
    EXPECT_EQ(PrintableText(kFrmCalc.caption), "Calculator");
    // In twips, 1440 to the inch: at 96 dots per inch the client area is 3990 * 96 / 1440 = 266 by
    // 2685 * 96 / 1440 = 179 pixels.
    EXPECT_EQ(kFrmCalc.clientWidth, 3990);
    EXPECT_EQ(kFrmCalc.clientHeight, 2685);
    // The high bit marks a system colour, and the low part, 7, is its index rather than an RGB
    // value.
    EXPECT_EQ(kFrmCalc.background, 0x80000007u);
}

struct PinnedLine {
    const char* name;
    TwipsPoint from;
    TwipsPoint to;
    int widthPixels;
    OleColor colour;
};

// The red byte is the lowest, so 0x000000FF is pure red. Both lines run from right to left: Line1
// goes from x 1920 to x 480, which is 1440 twips or one inch.
constexpr PinnedLine kPinnedLines[] = {
    {"Line1", {1920, 1080}, {480, 1080}, 5, 0x000000FF},
    {"Line2", {2520, 2520}, {0, 2520}, 4, 0x000000FF},
};

TEST(FrmCalcLineRows, AreTheTwoRedRulesInOrder) {
    // Guards the indexing below: with fewer pinned rows than table rows, kPinnedLines[i] would
    // read past the end of the array.
    ASSERT_EQ(std::size(kPinnedLines), kFrmCalcLines.size());
    for (std::size_t i = 0; i < kFrmCalcLines.size(); ++i) {
        const PinnedLine& pinned = kPinnedLines[i];
        const LineLayout& line = kFrmCalcLines[i];
        SCOPED_TRACE(pinned.name);
        EXPECT_EQ(line.name, pinned.name);
        // Each end is checked on its own, so a line with from and to exchanged fails although it
        // covers the same points.
        EXPECT_EQ(line.from.x, pinned.from.x);
        EXPECT_EQ(line.from.y, pinned.from.y);
        EXPECT_EQ(line.to.x, pinned.to.x);
        EXPECT_EQ(line.to.y, pinned.to.y);
        EXPECT_EQ(line.widthPixels, pinned.widthPixels);
        EXPECT_EQ(line.colour, pinned.colour);
    }
}

struct PinnedMenuEntry {
    const char* name;
    std::u16string_view caption;
};

constexpr PinnedMenuEntry kPinnedMenuBar[] = {
    {"File", u"&File"},
    {"About", u"&About"},
};

TEST(FrmCalcMenuRows, AreFileThenAbout) {
    // Entries are matched by position, so the same two in the other order fail. The sizes must
    // agree first, or the loop could run past the pinned array.
    ASSERT_EQ(std::size(kPinnedMenuBar), kFrmCalcMenuBar.size());
    for (std::size_t i = 0; i < kFrmCalcMenuBar.size(); ++i) {
        SCOPED_TRACE(kPinnedMenuBar[i].name);
        EXPECT_EQ(kFrmCalcMenuBar[i].name, kPinnedMenuBar[i].name);
        EXPECT_EQ(PrintableText(kFrmCalcMenuBar[i].caption),
                  PrintableText(kPinnedMenuBar[i].caption));
    }
}

} // namespace
} // namespace orvante
