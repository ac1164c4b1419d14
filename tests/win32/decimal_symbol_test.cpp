// The decimal symbol as the user sets it in the regional settings, up to three characters,
// read whole from the locale by the real window.

#include "tests/win32/frm_calc_fixture.h"
#include "window/win32/native_text.h"

#include <gtest/gtest.h>
#include <string>

namespace orvante::win32::test {
namespace {

std::wstring UserDecimalSymbol() {
    wchar_t symbol[8]{};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol,
                                       static_cast<int>(std::size(symbol)));
    return std::wstring(symbol, length > 0 ? static_cast<std::size_t>(length - 1) : 0);
}

std::wstring RegistryDecimalSymbol() {
    wchar_t symbol[8]{};
    DWORD size = sizeof symbol;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ,
                     nullptr, symbol, &size) != ERROR_SUCCESS)
        return L"(none)";
    return symbol;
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

// Set before the window exists, restored after it is gone.
class TwoCharacterSymbol {
protected:
    DecimalSymbolSetTo symbol{L"::"};
};

class FrmCalcWithTwoCharacterSymbol : public TwoCharacterSymbol,
                                      public FrmCalcFixture,
                                      public ::testing::Test {};

TEST_F(FrmCalcWithTwoCharacterSymbol, WritesBothCharacters) {
    ASSERT_TRUE(symbol.set());
    ASSERT_EQ(RegistryDecimalSymbol(), L"::");
    paste(ControlId::txtNum1, u"1");
    paste(ControlId::txtNum2, u"4194304");
    click(ControlId::cmdDiv);
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "2::38418579101563E-07");

    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"0.5");
    click(ControlId::cmdPlus);
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "7::5")
        << "typed input still reads \".\"";
    EXPECT_TRUE(messages.shown.empty());
}

} // namespace
} // namespace orvante::win32::test
