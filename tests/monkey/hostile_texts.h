#pragma once

#include <string>
#include <vector>

namespace orvante::monkey {

struct HostileText {
    const char* name;
    std::u16string text;
};

// Texts a user could paste that a box must survive: the empty text, NULs, lone surrogates,
// direction marks, non-breaking spaces, numbers out of range, radix patterns and signed zeros.
const std::vector<HostileText>& HostileTexts();

// Kept apart because each event on a box that holds it takes Qt a good part of a second.
const HostileText& MegabyteOfDigits();

} // namespace orvante::monkey
