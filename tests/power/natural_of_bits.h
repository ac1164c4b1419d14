#pragma once

#include "calc/power/big_natural.h"

#include <cstddef>
#include <initializer_list>
#include <ostream>

namespace orvante {

// Failures show the value's size and its lowest 64 bits rather than its bytes.
inline void PrintTo(const BigNatural& value, std::ostream* out) {
    *out << value.bitLength() << "-bit natural ending in 0x" << std::hex << value.low64();
}

namespace test {

// The natural whose set bits are exactly these, so that a row reads as the bits it tests.
inline BigNatural Bits(std::initializer_list<std::size_t> positions) {
    BigNatural value;
    for (const std::size_t position : positions)
        value.setBit(position);
    return value;
}

} // namespace test
} // namespace orvante
