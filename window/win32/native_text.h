#pragma once

#include <string>
#include <string_view>

namespace orvante::win32 {

// On Windows wchar_t is a UTF-16 code unit, like char16_t; only the type differs.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

inline std::wstring WideText(std::u16string_view text) {
    return std::wstring(text.begin(), text.end());
}

inline std::u16string Utf16Text(std::wstring_view text) {
    return std::u16string(text.begin(), text.end());
}

} // namespace orvante::win32
