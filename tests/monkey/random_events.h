#pragma once

#include "window/control_id.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>

class QWidget;

namespace orvante::monkey {

class WatchedWindow;
struct HostileText;

// User events picked at random from a seed, so a run can be replayed: keys (typing, editing,
// Tab, Alt with access keys and other letters), mouse clicks on every control and menu entry,
// pastes of hostile text by Ctrl+V into the focused control or typed straight into a box, and
// now and then closing the window.
struct SentEvent {
    std::string description;
    // The control a mouse click landed on, if the event was one.
    std::optional<ControlId> clicked;
    // The button whose handler this event must run: by a click, Space on it, or its access
    // key. Without one, no button's handler may run.
    std::optional<ControlId> activates;
    // The window was closed from its title bar, which ends the application like Exit.
    bool closedWindow = false;
};

class RandomEvents {
public:
    explicit RandomEvents(std::uint64_t seed) : random_(seed) {}

    // Sends one event to the window and says what it was.
    SentEvent sendNext(WatchedWindow& shown);

private:
    std::size_t below(std::size_t bound);
    const HostileText& pickHostile();

    SentEvent typeCharacter(QWidget& target);
    SentEvent pressEditingKey(QWidget& target);
    SentEvent pressAltKey(QWidget& target);
    SentEvent clickControl(WatchedWindow& shown);
    SentEvent pasteIntoFocus(QWidget& target);
    SentEvent insertIntoBox(WatchedWindow& shown);

    std::mt19937_64 random_;
};

} // namespace orvante::monkey
