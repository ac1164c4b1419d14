#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace orvante::fuzz {

// libstdc++'s std::regex recurses once per character matched, so the oracle is only asked
// about texts it can match without running out of stack.
inline constexpr std::size_t kOracleLongestText = 8000;

// What a box's text reads as by the reading rules, worked out independently of NumberFromText:
// the number, or nothing when it overflows.
std::optional<double> NumberByTheRules(std::u16string_view text);

} // namespace orvante::fuzz
