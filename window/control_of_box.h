#pragma once

// Which control shows each of the boxes the handlers read and write.

#include "calc/box.h"
#include "window/control_id.h"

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

} // namespace orvante
