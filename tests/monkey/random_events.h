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

    std::string typeCharacter(QWidget& target);
    std::string pressEditingKey(QWidget& target);
    std::string pressAltKey(QWidget& target);
    SentEvent clickControl(WatchedWindow& shown);
    std::string pasteIntoFocus(QWidget& target);
    std::string insertIntoBox(WatchedWindow& shown);

    std::mt19937_64 random_;
};

} // namespace orvante::monkey
