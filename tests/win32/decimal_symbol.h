#pragma once

// The decimal symbol in the user's regional settings, which a test sets itself when it expects
// one.

#include "window/win32/win32_api.h"

#include <iterator>
#include <string>

namespace orvante::win32::test {

inline std::wstring UserDecimalSymbol() {
    wchar_t symbol[8]{};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol,
                                       static_cast<int>(std::size(symbol)));
    return std::wstring(symbol, length > 0 ? static_cast<std::size_t>(length - 1) : 0);
}

// Sets the user's decimal symbol for the life of the test and puts the old one back, as the
// regional settings do: SetLocaleInfoW writes sDecimal under
// HKCU\Control Panel\International and refreshes the locale data the process already holds.
// Wine reads the key once per process, so a value written with the registry API alone reaches
// new processes only.
class DecimalSymbolSetTo {
public:
    explicit DecimalSymbolSetTo(const wchar_t* symbol) : previous_(UserDecimalSymbol()) {
        set_ = SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, symbol) != FALSE;
    }
    ~DecimalSymbolSetTo() {
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, previous_.c_str());
    }
    DecimalSymbolSetTo(const DecimalSymbolSetTo&) = delete;
    DecimalSymbolSetTo& operator=(const DecimalSymbolSetTo&) = delete;

    bool set() const { return set_; }

private:
    std::wstring previous_;
    bool set_ = false;
};

} // namespace orvante::win32::test
