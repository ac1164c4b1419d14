// The Win32 monkey must be seen to fail: each row plants one fault in the real window, as a
// subclass between Windows and frmCalc's own procedure, and the run must stop at it with a
// report that names the seed and the broken invariant.

#include "tests/support/row_name.h"
#include "tests/win32/monkey/win32_monkey.h"
#include "window/win32/controls_from_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace orvante::win32::test {
namespace {

using orvante::test::PrintTo;
using ::testing::HasSubstr;

constexpr UINT_PTR kFaultSubclassId = 0x46415554; // "FAUT"

HWND ControlOf(HWND mainWindow, ControlId id) {
    return GetDlgItem(mainWindow, CommandIdOf(id));
}

bool IsNotification(HWND mainWindow, WPARAM wParam, LPARAM lParam, ControlId from, UINT code) {
    return HIWORD(wParam) == code && reinterpret_cast<HWND>(lParam) == ControlOf(mainWindow, from);
}

template <LRESULT (*Fault)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK FaultProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                UINT_PTR subclassId, DWORD_PTR) noexcept {
    if (message == WM_NCDESTROY)
        RemoveWindowSubclass(window, FaultProcedure<Fault>, subclassId);
    return Fault(window, message, wParam, lParam);
}

// Puts the fault between Windows and the window's own procedure.
template <LRESULT (*Fault)(HWND, UINT, WPARAM, LPARAM)> void Plant(HWND window) {
    SetWindowSubclass(window, FaultProcedure<Fault>, kFaultSubclassId, 0);
}

// The result box writes every result without its last character.
LRESULT ResultCutShort(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETTEXT && lParam != 0) {
        std::wstring text(reinterpret_cast<const wchar_t*>(lParam));
        if (text.size() > 1) {
            text.pop_back();
            return DefSubclassProc(box, message, wParam, reinterpret_cast<LPARAM>(text.c_str()));
        }
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

// A control's notification never reaches the window: txtNum2's changes, so its check never
// runs, or Exit's click.
template <ControlId From, UINT Code>
LRESULT Unheard(HWND mainWindow, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && IsNotification(mainWindow, wParam, lParam, From, Code))
        return 0;
    return DefSubclassProc(mainWindow, message, wParam, lParam);
}

// After Clear the focus lands in the second box.
LRESULT ClearFocusesSecondBox(HWND mainWindow, UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = DefSubclassProc(mainWindow, message, wParam, lParam);
    if (message == WM_COMMAND &&
        IsNotification(mainWindow, wParam, lParam, ControlId::cmdClear, BN_CLICKED))
        SetFocus(ControlOf(mainWindow, ControlId::txtNum2));
    return result;
}

// Esc, which belongs to no button, runs cmdPlus.
LRESULT EscapeAdds(HWND mainWindow, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && LOWORD(wParam) == IDCANCEL) {
        const HWND plus = ControlOf(mainWindow, ControlId::cmdPlus);
        return SendMessageW(mainWindow, WM_COMMAND,
                            MAKEWPARAM(CommandIdOf(ControlId::cmdPlus), BN_CLICKED),
                            reinterpret_cast<LPARAM>(plus));
    }
    return DefSubclassProc(mainWindow, message, wParam, lParam);
}

struct FaultRow {
    const char* name;
    WatchedFrmCalc::Sabotage plant;
    const char* reported;
};

class PlantedFault : public ::testing::TestWithParam<FaultRow> {};

TEST_P(PlantedFault, StopsTheRunWithTheSeedAndTheBrokenInvariant) {
    const FaultRow& row = GetParam();
    monkey::RunSettings settings = monkey::RunSettings::FromEnvironment();
    settings.events = 3000;
    const MonkeyOutcome outcome = RunWin32Monkey(settings, row.plant);
    EXPECT_THAT(outcome.failure, HasSubstr("ORVANTE_MONKEY_SEED=" + std::to_string(settings.seed)));
    EXPECT_THAT(outcome.failure, HasSubstr(row.reported));
    std::printf("%s: stopped after %ld events\n", row.name, outcome.sent);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Win32Monkey, PlantedFault, ::testing::Values(
    FaultRow{"ResultCutShort",
             [](HWND mainWindow) {
                 Plant<ResultCutShort>(ControlOf(mainWindow, ControlId::txtResult));
             },
             ", owed txtResult="},
    FaultRow{"SecondBoxUnheard", Plant<Unheard<ControlId::txtNum2, EN_CHANGE>>, "txtNum2 became"},
    FaultRow{"ExitUnheard", Plant<Unheard<ControlId::cmdExit, BN_CLICKED>>,
             "Exit or closing left the window open"},
    FaultRow{"ClearFocusesSecondBox", Plant<ClearFocusesSecondBox>, "the focus did not go to txtNum1"},
    FaultRow{"EscapeAdds", Plant<EscapeAdds>, "buttons clicked: [cmdPlus], owed []"}),
    orvante::test::RowName{});
// clang-format on

} // namespace
} // namespace orvante::win32::test
