#pragma once

// The monkey's next user event, picked at random from a seed but not yet sent: each front end's
// monkey turns it into its toolkit's own input. Both pick through this one chooser, so a seed
// means the same events on the Qt and the Win32 window.

#include "tests/monkey/event_log.h"
#include "window/control_id.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <variant>

namespace orvante::monkey {

struct HostileText;

enum class EditingKey {
    Backspace,
    Delete,
    Left,
    Right,
    Home,
    ShiftEnd,
    Space,
    Return,
    Escape,
    Tab,
    ShiftTab,
    CtrlA,
    CtrlX,
    CtrlC,
    CtrlZ,
    CtrlShiftZ,
    AltF4,
};

// As a user would call it: "Shift+End".
const char* NameOf(EditingKey key);

// A key with a character, into whatever has the focus.
struct TypeCharacter {
    char character;
};
struct PressEditingKey {
    EditingKey key;
};
// Alt with an upper-case letter: an access key, a menu entry's, or one that selects nothing.
struct PressAltKey {
    char letter;
};
struct ClickControl {
    ControlId control;
};
// An entry of the menu bar, by its index in kFrmCalcMenuBar.
struct ClickMenuEntry {
    std::size_t entry;
};
// The text goes to the clipboard, then Ctrl+V into whatever has the focus.
struct PasteIntoFocus {
    const HostileText* text;
};
// The text arrives in a box whether it has the focus or not, at its caret, over any selection:
// as an input method or the box's own Paste would put it.
struct InsertIntoBox {
    ControlId box;
    const HostileText* text;
};
// The title bar's close box.
struct CloseWindow {};

using ChosenEvent = std::variant<TypeCharacter, PressEditingKey, PressAltKey, ClickControl,
                                 ClickMenuEntry, PasteIntoFocus, InsertIntoBox, CloseWindow>;

// What a front end's monkey did with a chosen event, and what it owes.
struct SentEvent {
    std::string description;
    // The control a mouse click landed on, if the event was one.
    std::optional<ControlId> clicked;
    // The button whose handler this event must run: by a click, Space on it, or its access
    // key. Without one, no button's handler may run.
    std::optional<ControlId> activates;
    // The window was closed from its title bar or by Alt+F4, which ends the application like
    // Exit.
    bool closedWindow = false;
};

// Keys (typing, editing, Tab, Alt with access keys and other letters), mouse clicks on every
// control and menu entry, pastes of hostile text by Ctrl+V into the focused control or straight
// into a box, and now and then closing the window.
class EventChooser {
public:
    explicit EventChooser(std::uint64_t seed) : random_(seed) {}

    // The boxes as they are now: a box holding a megabyte gets a handful of events, then
    // Clear, as a user would.
    ChosenEvent next(const Boxes& boxes);

private:
    std::size_t below(std::size_t bound);
    const HostileText& pickHostile();
    ChosenEvent altKey();

    std::mt19937_64 random_;
};

// The push button whose caption marks letter as its access key ("E&xit" for x), any case.
std::optional<ControlId> ButtonWithAccessKey(char16_t letter);

} // namespace orvante::monkey
