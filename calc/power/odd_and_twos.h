#pragma once

#include <cstdint>

namespace orvante {

// A positive finite double as odd × 2^twos, exactly: every double is an integer of at most 53
// bits times a power of two.
struct OddAndTwos {
    std::uint64_t odd;
    std::int64_t twos;
};

OddAndTwos OddAndTwosOf(double positive);

} // namespace orvante
