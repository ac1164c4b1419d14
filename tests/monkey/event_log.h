#pragma once

// What the monkey saw happen inside one event, in the order it happened. The window's own
// slots run first, so a message shown by txtNum2_Change is logged before that box's change,
// and an operation's result before its click.

#include "window/control_id.h"

#include <string>
#include <vector>

namespace orvante::monkey {

enum class Step {
    MessageShown, // text: the message
    TextChanged,  // control: the box; text: its new text
    Pressed,      // control: the button, before its handler
    Clicked,      // control: the button, after its handler
};

struct LoggedStep {
    Step step;
    ControlId control;
    std::u16string text;
};

using EventLog = std::vector<LoggedStep>;

struct Boxes {
    std::u16string num1;
    std::u16string num2;
    std::u16string result;

    bool operator==(const Boxes&) const = default;
};

} // namespace orvante::monkey
