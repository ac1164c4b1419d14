#pragma once

#include "tests/power/power_outcome.h"

namespace orvante::test {

// x^y as MPFR rounds it to the nearest double (ties to even, subnormals included), after the
// error rules of Power in their order: zero to a negative power, a negative base to a fraction,
// then a result that rounds to infinity. Both arguments must be finite.
PowerOutcome ReferencePower(double x, double y);

} // namespace orvante::test
