#pragma once

#include <string>
#include <vector>

namespace orvante::monkey {

struct HostileText {
    const char* name;
    std::u16string text;
};

// Texts a user could paste that a box must survive: every reading row's (the empty text, NULs,
// lone surrogates, direction marks, look-alike spaces, numbers out of range, radix patterns,
// signed zeros), and a few of the monkey's own.
const std::vector<HostileText>& HostileTexts();

// Kept apart because each event on a box that holds it takes Qt a good part of a second.
const HostileText& MegabyteOfDigits();

} // namespace orvante::monkey
