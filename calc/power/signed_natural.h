#pragma once

#include "calc/power/big_natural.h"

namespace orvante {

// A fixed-point number of the power's interval: its magnitude in units and its sign apart.
struct SignedNatural {
    BigNatural magnitude;
    bool negative = false;
};

// Exact: a sum of opposite signs subtracts the smaller magnitude from the larger.
SignedNatural operator+(SignedNatural a, const SignedNatural& b);

} // namespace orvante
