#pragma once

#include <locale.h>

namespace orvante::fuzz {

// The oracles parse and print numbers with "." whatever the machine's locale says.
inline locale_t CLocale() {
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t{});
    return locale;
}

} // namespace orvante::fuzz
