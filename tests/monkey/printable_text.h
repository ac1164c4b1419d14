#pragma once

#include <string>
#include <string_view>

namespace orvante::monkey {

// A box text as a short quoted ASCII string for a failure report: code units outside
// printable ASCII as \uXXXX, and a megabyte cut down to its start and its length.
std::string PrintableText(std::u16string_view text);

} // namespace orvante::monkey
