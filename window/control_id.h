#pragma once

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

} // namespace orvante
