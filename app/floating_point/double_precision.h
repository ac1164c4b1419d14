#pragma once

namespace orvante {

// Makes x87 instructions round to double (53 bits), as SSE2 arithmetic does, and leaves the
// rest of the control word alone. Does nothing where there is no x87 in use (x86-64).
void SetX87PrecisionToDouble();

} // namespace orvante
