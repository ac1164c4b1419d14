#pragma once

#include "window/control_id.h"
#include "window/handler_window.h"

#include <span>

namespace orvante {

// What a control reports that a handler can be wired to.
enum class Event {
    Click,
    Change,
};

using Handler = void (*)(HandlerWindow& window);

struct WiringRow {
    ControlId control;
    Event event;
    Handler handler;
};

// Which event reaches which handler. Anything not listed runs no code of the application.
extern const std::span<const WiringRow> kWiring;

const WiringRow* FindWiring(ControlId control, Event event);

void cmdExit_Click(HandlerWindow& window);

} // namespace orvante
