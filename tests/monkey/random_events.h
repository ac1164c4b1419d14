#pragma once

#include "tests/monkey/event_choice.h"

#include <cstdint>

class QWidget;

namespace orvante::monkey {

class WatchedWindow;

// The chosen events sent to the Qt window as QTest's key and mouse events.
class RandomEvents {
public:
    explicit RandomEvents(std::uint64_t seed) : chooser_(seed) {}

    // Sends one event to the window and says what it was.
    SentEvent sendNext(WatchedWindow& shown);

private:
    // Each into the focused control, target, or where the event says.
    static SentEvent send(const TypeCharacter& event, WatchedWindow& shown, QWidget& target);
    static SentEvent send(const PressEditingKey& event, WatchedWindow& shown, QWidget& target);
    static SentEvent send(const PressAltKey& event, WatchedWindow& shown, QWidget& target);
    static SentEvent send(const ClickControl& event, WatchedWindow& shown, QWidget& target);
    static SentEvent send(const ClickMenuEntry& event, WatchedWindow& shown, QWidget& target);
    static SentEvent send(const PasteIntoFocus& event, WatchedWindow& shown, QWidget& target);
    static SentEvent send(const InsertIntoBox& event, WatchedWindow& shown, QWidget& target);
    static SentEvent send(const CloseWindow& event, WatchedWindow& shown, QWidget& target);

    EventChooser chooser_;
};

} // namespace orvante::monkey
