#pragma once

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>

namespace orvante::test {

// The size and seed of a run against MPFR: ORVANTE_POWER_PAIRS sets how many pairs the kinds
// draw in all (1,000,000 by default), ORVANTE_POWER_SEED their seed.
inline constexpr std::uint64_t kDefaultPairs = 1'000'000;
inline constexpr std::uint64_t kDefaultSeed = 20261213;

inline std::uint64_t FromEnvironment(const char* name, std::uint64_t fallback) {
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    std::uint64_t value = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc{} || stop != end) {
        std::cerr << name << " is not a whole number: " << text << "\n";
        std::exit(2);
    }
    return value;
}

inline std::uint64_t Seed() {
    return FromEnvironment("ORVANTE_POWER_SEED", kDefaultSeed);
}

inline std::uint64_t TotalPairs() {
    return FromEnvironment("ORVANTE_POWER_PAIRS", kDefaultPairs);
}

} // namespace orvante::test
