#pragma once

#include <string>
#include <string_view>

namespace orvante::test {

// A result as the tables write it, with a point, as a window shows it in a locale whose decimal
// separator is `separator`: every point replaced by the whole separator.
inline std::u16string WithSeparator(std::u16string_view written, std::u16string_view separator) {
    std::u16string shown;
    for (const char16_t unit : written) {
        if (unit == u'.')
            shown += separator;
        else
            shown += unit;
    }
    return shown;
}

} // namespace orvante::test
