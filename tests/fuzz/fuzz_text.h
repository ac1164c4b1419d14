#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvante::fuzz {

// The fuzzers' byte form of a box's UTF-16 text. A byte below 0xFF is the code unit of the same
// value, so ASCII seeds and dictionary words stay readable and mutate well; 0xFF is followed by
// the two bytes (low, high) of any other code unit, lone surrogates included.
std::u16string TextFromFuzzBytes(const std::uint8_t* data, std::size_t size);
std::string FuzzBytesFromText(std::u16string_view text);

} // namespace orvante::fuzz
