#include "calc/prepare_process.h"

#include "calc/x87_precision.h"

namespace orvante {

void PrepareProcess() {
    SetX87PrecisionToDouble();
}

} // namespace orvante
