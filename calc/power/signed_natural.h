#pragma once

#include "calc/power/big_natural.h"

namespace orvante {

// A fixed-point number of the power's interval: its magnitude in units and its sign apart.
struct SignedNatural {
    BigNatural magnitude;
    bool negative = false;
};

inline SignedNatural operator+(SignedNatural a, const SignedNatural& b) {
    if (a.negative == b.negative) {
        a.magnitude += b.magnitude;
        return a;
    }
    if (a.magnitude >= b.magnitude) {
        a.magnitude -= b.magnitude;
        return a;
    }
    return {b.magnitude - a.magnitude, b.negative};
}

} // namespace orvante
