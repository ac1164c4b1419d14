// Failures, the real message box, and the decimal symbol as the user sets it in the regional
// settings.

#include "tests/support/operation_failure_rows.h"
#include "tests/support/row_name.h"
#include "tests/win32/decimal_symbol.h"
#include "tests/win32/frm_calc_fixture.h"
#include "window/report_failure.h"
#include "window/win32/message_box.h"
#include "window/win32/native_text.h"

#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace orvante::win32::test {
namespace {

// Rows print as their names.
using orvante::test::PrintTo;

using orvante::test::OperationFailureCase;

class FailingOperation : public FrmCalcFixture,
                         public ::testing::TestWithParam<OperationFailureCase> {};

TEST_P(FailingOperation, ReportsOnceAndKeepsWindowAndResult) {
    const OperationFailureCase& row = GetParam();
    paste(ControlId::txtNum1, u"40");
    paste(ControlId::txtNum2, u"1");
    click(ControlId::cmdPlus);
    paste(ControlId::txtNum1, row.num1);
    paste(ControlId::txtNum2, row.num2);
    const std::size_t before = messages.shown.size();

    click(row.button);

    ASSERT_EQ(messages.shown.size(), before + 1);
    EXPECT_EQ(PrintableText(messages.shown.back().message),
              PrintableText(FailureMessage(row.kind)));
    EXPECT_EQ(PrintableText(messages.shown.back().title), "ORVANTE");
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "41");
    EXPECT_TRUE(IsWindow(mainWindow));
    EXPECT_FALSE(quitPosted);

    paste(ControlId::txtNum1, u"7");
    paste(ControlId::txtNum2, u"2");
    click(ControlId::cmdMult);
    EXPECT_EQ(PrintableText(textOf(ControlId::txtResult)), "14") << "the window goes on working";
}

INSTANTIATE_TEST_SUITE_P(Win32Failure, FailingOperation,
                         ::testing::ValuesIn(orvante::test::kOperationFailures),
                         orvante::test::RowName{});

// What the real message box, MessageBoxW behind the window's seam, showed.
struct SeenMessageBox {
    std::u16string title;
    std::u16string text;
    std::vector<std::u16string> buttons;
    bool hasIcon = false;
    bool ownerEnabled = true;
    int count = 0;
};

// A timer procedure has no context of its own.
SeenMessageBox seen;
HWND owner = nullptr;

BOOL CALLBACK FindDialog(HWND window, LPARAM found) {
    wchar_t name[16]{};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    if (std::wstring(name) != L"#32770" || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

BOOL CALLBACK RecordChild(HWND child, LPARAM) {
    wchar_t name[16]{};
    GetClassNameW(child, name, static_cast<int>(std::size(name)));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
    if (!IsWindowVisible(child))
        return TRUE;
    if (CompareStringOrdinal(name, -1, L"Button", -1, TRUE) == CSTR_EQUAL)
        seen.buttons.push_back(WindowText(child));
    else if ((style & SS_TYPEMASK) == SS_ICON && SendMessageW(child, STM_GETICON, 0, 0) != 0)
        seen.hasIcon = true; // Wine keeps an empty icon control in every box
    return TRUE;
}

// Runs inside MessageBoxW's own modal loop: looks at the box, then presses its OK.
void CALLBACK InspectAndDismiss(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindDialog, reinterpret_cast<LPARAM>(&box));
    if (box == nullptr)
        return;
    KillTimer(nullptr, timer);
    ++seen.count;
    seen.title = WindowText(box);
    seen.text = WindowText(GetDlgItem(box, 0xFFFF));
    seen.ownerEnabled = IsWindowEnabled(owner);
    EnumChildWindows(box, RecordChild, 0);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

class Win32FailureRealMessageBox : public FrmCalcFixture, public ::testing::Test {
protected:
    Win32FailureRealMessageBox() : FrmCalcFixture(ShowMessageBox) {
        seen = {};
        owner = mainWindow;
    }
};

// Its title, text, buttons and icon, and where the focus is once the user has dismissed it.
TEST_F(Win32FailureRealMessageBox, ShowsErrorWithOkOnlyNoIconAndTheTitleThenTypingGoesOn) {
    pressKey(VK_TAB);
    ASSERT_EQ(GetFocus(), control(ControlId::txtNum2));

    SetTimer(nullptr, 0, 20, InspectAndDismiss);
    typeKey(u'0');

    EXPECT_EQ(seen.count, 1);
    EXPECT_EQ(PrintableText(seen.title), "ORVANTE");
    EXPECT_EQ(PrintableText(seen.text), "error");
    EXPECT_EQ(seen.buttons, std::vector<std::u16string>{u"OK"});
    EXPECT_FALSE(seen.hasIcon);
    EXPECT_FALSE(seen.ownerEnabled) << "modal to frmCalc";
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(GetFocus(), control(ControlId::txtNum2)) << "the caret is back where it was";
    EXPECT_EQ(PrintableText(textOf(ControlId::txtNum2)), "0");
}

std::wstring RegistryDecimalSymbol() {
    wchar_t symbol[8]{};
    DWORD size = sizeof symbol;
    if (RegGetValueW(HKEY_CURRENT_USER, L"Control Panel\\International", L"sDecimal", RRF_RT_REG_SZ,
                     nullptr, symbol, &size) != ERROR_SUCCESS)
        return L"(none)";
    return symbol;
}

// Set before the window exists, restored after it is gone.
class TwoCharacterSymbol {
protected:
    DecimalSymbolSetTo symbol{L"::"};
};

class Win32FailureTwoCharacterDecimalSymbol : public TwoCharacterSymbol,
                                              public FrmCalcFixture,
                                              public ::testing::Test {};

// Up to three characters, read whole from the locale by the real window.
TEST_F(Win32FailureTwoCharacterDecimalSymbol, WritesBothCharacters) {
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
