#pragma once

#include "calc/box.h"

namespace orvante {

// The controls of frmCalc, in tab order. The enumerators carry the controls' own names.
enum class ControlId {
    txtNum1,
    txtNum2,
    cmdPlus,
    cmdMinus,
    cmdMult,
    cmdDiv,
    txtResult,
    lblBCalc,
    cmdExp,
    cmdExit,
    cmdClear,
    cmdAVG,
};

enum class Event {
    Click,
    Change,
};

constexpr ControlId ControlOf(Box box) {
    switch (box) {
    case Box::txtNum1:
        return ControlId::txtNum1;
    case Box::txtNum2:
        return ControlId::txtNum2;
    case Box::txtResult:
        return ControlId::txtResult;
    }
    return ControlId::txtResult;
}

} // namespace orvante
