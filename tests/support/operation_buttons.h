#pragma once

// The operation buttons, each with the core formula it runs: the monkeys' invariant checker and
// the fuzzers take their buttons from here. The core's table test checks this list against the
// layout, wiring, operation and failing tables, so a button forgotten here fails there, by name.

#include "calc/arithmetic.h"
#include "window/control_id.h"

#include <array>

namespace orvante::test {

struct OperationButton {
    ControlId button;
    double (*formula)(double a, double b);
};

inline constexpr auto kOperationButtons = std::to_array<OperationButton>({
    {ControlId::cmdPlus, Sum},
    {ControlId::cmdMinus, Difference},
    {ControlId::cmdMult, Product},
    {ControlId::cmdDiv, Quotient},
    {ControlId::cmdExp, Power},
    {ControlId::cmdAVG, Average},
});

// The push buttons that run no operation.
inline constexpr std::array kHousekeepingButtons = {ControlId::cmdClear, ControlId::cmdExit};

} // namespace orvante::test
