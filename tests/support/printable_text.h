#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orvante::test {

// A box text as UTF-8 for test output and comparisons. What would not show as itself is written
// \uXXXX: control characters, spaces other than U+0020, invisible format characters, lone
// surrogates, and the backslash, so that two texts print alike only when they are alike.
std::string PrintableText(std::u16string_view text);

// The same in quotes, cut to its first code units and followed by its length when longer, for
// reports about texts that may be a megabyte long.
std::string QuotedExcerpt(std::u16string_view text, std::size_t shownUnits = 40);

} // namespace orvante::test
