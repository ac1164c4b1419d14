#pragma once

#include "calc/failure.h"
#include "tests/support/failure_name.h"

#include <bit>
#include <cstdint>
#include <ios>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

namespace orvante::test {

// What one power gives: a double, or the failure it throws. Two outcomes are the same when they
// fail alike or when their doubles have the same bits, so that -0 and 0 differ.
struct PowerOutcome {
    constexpr PowerOutcome() = default;
    // Implicit, so that a table's row reads {x, y, 0x1p-3} or {x, y, FailureKind::Overflow}.
    constexpr PowerOutcome(double result) : value(result) {}
    constexpr PowerOutcome(FailureKind kind) : failure(kind) {}

    double value = 0;
    std::optional<FailureKind> failure;

    friend bool operator==(const PowerOutcome& a, const PowerOutcome& b) {
        if (a.failure || b.failure)
            return a.failure == b.failure;
        return std::bit_cast<std::uint64_t>(a.value) == std::bit_cast<std::uint64_t>(b.value);
    }
};

// The outcome of a call of Power, its Failure caught.
template <class PowerCall> PowerOutcome OutcomeOf(PowerCall power) {
    try {
        return power();
    } catch (const Failure& failure) {
        return failure.kind();
    }
}

// A double's 64 bits as 16 lower-case hexadecimal digits, the same text on every build.
inline std::string BitsText(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    std::string text(16, '0');
    for (int digit = 0; digit < 16; ++digit)
        text[static_cast<std::size_t>(15 - digit)] =
            "0123456789abcdef"[(bits >> (4 * digit)) & 0xf];
    return text;
}

// The line a build writes for one outcome: the double's bits, or the failure's name.
inline std::string OutcomeLine(const PowerOutcome& outcome) {
    return outcome.failure ? std::string(FailureName(*outcome.failure)) : BitsText(outcome.value);
}

// For people: the double in hexadecimal floating point beside its bits.
inline std::string Described(double value) {
    std::ostringstream text;
    text << std::hexfloat << value << " [" << BitsText(value) << "]";
    return text.str();
}

inline void PrintTo(const PowerOutcome& outcome, std::ostream* out) {
    *out << (outcome.failure ? std::string(FailureName(*outcome.failure))
                             : Described(outcome.value));
}

} // namespace orvante::test
