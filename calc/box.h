#pragma once

namespace orvante {

// The three boxes the handlers read and write, named as their controls are. The window maps
// each to its control; the handlers know no other control.
enum class Box {
    txtNum1,
    txtNum2,
    txtResult,
};

} // namespace orvante
