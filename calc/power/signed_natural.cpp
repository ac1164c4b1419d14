/*
 * Adds numbers kept as sign and magnitude; equal magnitudes of opposite sign give zero with a's
 * sign.
 */
#include "calc/power/signed_natural.h"

namespace orvante {

SignedNatural operator+(SignedNatural a, const SignedNatural& b) {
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
