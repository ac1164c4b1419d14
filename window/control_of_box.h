#pragma once

// Which control shows each of the boxes the handlers read and write.

#include "calc/box.h"
#include "window/control_id.h"
#include "window/frm_calc_layout.h"

namespace orvante {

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

// The front ends read and write each box as a text box of their toolkit.
static_assert(LayoutOf(ControlOf(Box::txtNum1)).kind == ControlKind::TextBox &&
              LayoutOf(ControlOf(Box::txtNum2)).kind == ControlKind::TextBox &&
              LayoutOf(ControlOf(Box::txtResult)).kind == ControlKind::TextBox);

} // namespace orvante
