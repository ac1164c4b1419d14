#pragma once

namespace orvante {

// The first call of every program of ours, the test programs included, before anything
// computes: it puts the process's floating-point unit into the state the arithmetic is written
// for, so every build reads and computes alike.
void PrepareProcess();

} // namespace orvante
