#pragma once

namespace orvante {

// The 32-bit x86 builds compute with SSE2, but the prebuilt runtime libraries still use the
// x87 unit. Elsewhere (x86-64) this does nothing.

// Makes x87 instructions round to double (53 bits), as SSE2 arithmetic does, and leaves the
// rest of the control word alone. PrepareProcess calls it first thing, so that the runtime's
// x87 code (std::from_chars' fast path among it) rounds once, to double.
void SetX87PrecisionToDouble();

} // namespace orvante
