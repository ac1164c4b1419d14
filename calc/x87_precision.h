#pragma once

namespace orvante {

// The 32-bit x86 builds compute with SSE2, but the prebuilt runtime libraries still use the
// x87 unit. Elsewhere (x86-64) both of these do nothing.

// Makes x87 instructions round to double (53 bits), as SSE2 arithmetic does, and leaves the
// rest of the control word alone. PrepareProcess calls it first thing, so that the runtime's
// x87 code (std::from_chars' fast path among it) rounds once, to double.
void SetX87PrecisionToDouble();

// While it lives, the x87 unit computes in its full 64-bit precision again: the runtime's pow
// is written for it and misses the nearest double by up to 13 units in the last place at 53.
class ExtendedX87Precision {
public:
    ExtendedX87Precision();
    ~ExtendedX87Precision();
    ExtendedX87Precision(const ExtendedX87Precision&) = delete;
    ExtendedX87Precision& operator=(const ExtendedX87Precision&) = delete;

private:
    unsigned int saved_ = 0;
};

} // namespace orvante
