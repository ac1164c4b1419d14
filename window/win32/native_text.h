#pragma once

#include "window/win32/win32_api.h"

#include <algorithm>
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

inline std::u16string WindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, buffer.data(), length + 1);
    buffer.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return Utf16Text(buffer);
}

} // namespace orvante::win32
