/*
 * Draws user events from one seeded generator and finds a push button by the access key in its
 * caption. A first roll out of 100 picks the kind of event and further draws fill in its details,
 * with each draw going through below. A change to a weight, a table's length or the order of draws
 * therefore changes the events an existing seed brings back. Events that carry a text point into
 * the static lists of hostile texts, so they stay valid after next returns.
 */
#include "tests/monkey/event_choice.h"

#include "tests/monkey/hostile_texts.h"
#include "window/frm_calc_layout.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace orvante::monkey {
namespace {

constexpr std::array kEditingKeys{
    EditingKey::Backspace, EditingKey::Delete,   EditingKey::Left,     EditingKey::Right,
    EditingKey::Home,      EditingKey::ShiftEnd, EditingKey::Space,    EditingKey::Return,
    EditingKey::Escape,    EditingKey::Tab,      EditingKey::ShiftTab, EditingKey::CtrlA,
    EditingKey::CtrlX,     EditingKey::CtrlC,    EditingKey::CtrlZ,    EditingKey::CtrlShiftZ,
    EditingKey::AltF4,
};

// Digits and the characters of a number come most often, so boxes often hold real numbers.
constexpr std::string_view kTyped = "0123456789012345678900.-+Ee,&HhOo $xa";

// In UTF-16 code units. The megabyte text is well above this and 400 nines well below, so ordinary
// pastes don't set off the early Clear in next.
constexpr std::size_t kHugeText = 1 << 16;

// Folds ASCII letters only and returns anything else unchanged, so the locale plays no part.
char16_t Lower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

} // namespace

const char* NameOf(EditingKey key) {
    switch (key) {
    case EditingKey::Backspace:
        return "Backspace";
    case EditingKey::Delete:
        return "Delete";
    case EditingKey::Left:
        return "Left";
    case EditingKey::Right:
        return "Right";
    case EditingKey::Home:
        return "Home";
    case EditingKey::ShiftEnd:
        return "Shift+End";
    case EditingKey::Space:
        return "Space";
    case EditingKey::Return:
        return "Return";
    case EditingKey::Escape:
        return "Escape";
    case EditingKey::Tab:
        return "Tab";
    case EditingKey::ShiftTab:
        return "Shift+Tab";
    case EditingKey::CtrlA:
        return "Ctrl+A";
    case EditingKey::CtrlX:
        return "Ctrl+X";
    case EditingKey::CtrlC:
        return "Ctrl+C";
    case EditingKey::CtrlZ:
        return "Ctrl+Z";
    case EditingKey::CtrlShiftZ:
        return "Ctrl+Shift+Z";
    case EditingKey::AltF4:
        return "Alt+F4";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

// The distribution includes both ends, hence bound - 1. A bound of 0 would wrap round to the
// largest size_t, so callers must pass at least 1.
std::size_t EventChooser::below(std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
}

// Rolls 80 to 98 in next come here, 19 in 100, so about one event in 790 carries the megabyte.
const HostileText& EventChooser::pickHostile() {
    // A few megabytes a run: enough to see the window live with one, not enough to be slow.
    if (below(150) == 0)
        return MegabyteOfDigits();
    return HostileTexts()[below(HostileTexts().size())];
}

ChosenEvent EventChooser::next(const Boxes& boxes) {
    // The extra draw happens only while an entry box is huge, so two windows given one seed stay
    // in step only as long as their boxes agree.
    if (std::max(boxes.num1.size(), boxes.num2.size()) > kHugeText && below(4) == 0)
        return ClickControl{ControlId::cmdClear};
    // The limits below are cumulative: 34 typed characters, 22 editing keys, 4 Alt keys, 20
    // clicks, 10 pastes, 9 insertions and 1 close. A roll of 57 passes the first two limits and
    // gives an Alt key.
    const std::size_t roll = below(100);
    if (roll < 34)
        return TypeCharacter{kTyped[below(kTyped.size())]};
    if (roll < 56)
        return PressEditingKey{kEditingKeys[below(kEditingKeys.size())]};
    if (roll < 60)
        return altKey();
    if (roll < 80) {
        // One draw covers both tables, so a menu entry is as likely as a control. Picks past the
        // controls are shifted down to start at entry 0.
        const std::size_t pick = below(kFrmCalcControls.size() + kFrmCalcMenuBar.size());
        if (pick < kFrmCalcControls.size())
            return ClickControl{kFrmCalcControls[pick].id};
        return ClickMenuEntry{pick - kFrmCalcControls.size()};
    }
    if (roll < 90)
        return PasteIntoFocus{&pickHostile()};
    if (roll < 99) {
        const HostileText& text = pickHostile();
        return InsertIntoBox{below(2) == 0 ? ControlId::txtNum1 : ControlId::txtNum2, &text};
    }
    return CloseWindow{};
}

ChosenEvent EventChooser::altKey() {
    // The access keys, the two menu entries, and any other letter, which selects nothing.
    constexpr std::string_view kLetters = "CXFA";
    // Five equal picks: four name a listed letter, and the fifth draws from the whole alphabet.
    const std::size_t pick = below(kLetters.size() + 1);
    return PressAltKey{pick < kLetters.size() ? kLetters[pick]
                                              : static_cast<char>('A' + below(26))};
}

std::optional<ControlId> ButtonWithAccessKey(char16_t letter) {
    for (const ControlLayout& row : kFrmCalcControls) {
        // Only the first marker counts, and it must have a character after it: in "E&xit" it is at
        // 1 and the letter at 2. If two buttons share a letter, the earlier row wins.
        const std::size_t marker = row.caption.find(u'&');
        if (row.kind == ControlKind::PushButton && marker != std::u16string_view::npos &&
            marker + 1 < row.caption.size() && Lower(row.caption[marker + 1]) == Lower(letter))
            return row.id;
    }
    return std::nullopt;
}

} // namespace orvante::monkey
