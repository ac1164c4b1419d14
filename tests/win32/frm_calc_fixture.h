#pragma once

// A real frmCalc, shown, driven with the messages the user's keyboard and mouse would send.
// Keystrokes go through the same RouteMessage (IsDialogMessageW) as the application's loop.

#include "tests/support/printable_text.h"
#include "tests/support/row_name.h"
#include "tests/win32/recording_presenter.h"
#include "window/twips.h"
#include "window/win32/com_apartment.h"
#include "window/win32/message_box.h"
#include "window/win32/twips_geometry.h"
#include "window/win32/win32_calculator_window.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orvante {

// Layout rows print as their controls' names.
using test::PrintTo;

} // namespace orvante

namespace orvante::win32::test {

// frmCalc with a record of every event that reaches dispatch, wired or not.
class SpiedWindow final : public Win32CalculatorWindow {
public:
    using Win32CalculatorWindow::Win32CalculatorWindow;

    bool dispatch(ControlId control, Event event) noexcept override {
        dispatched.push_back({control, event});
        return Win32CalculatorWindow::dispatch(control, event);
    }

    struct Dispatched {
        ControlId control;
        Event event;
        bool operator==(const Dispatched&) const = default;
    };
    std::vector<Dispatched> dispatched;
};

class FrmCalcFixture {
protected:
    // Messages go to the recorder below unless a test hands the window another presenter.
    // Results are announced through this system's UI Automation unless a test hands another.
    explicit FrmCalcFixture(MessagePresenter presenter = {},
                            std::optional<UiaNotification> uia = std::nullopt);
    ~FrmCalcFixture();

    HWND control(ControlId id) const { return frmCalc->control(id); }
    std::u16string textOf(ControlId box) const { return WindowText(control(box)); }
    ControlId focused() const;
    // At the window's own DPI.
    int pixels(int twips) const {
        return PixelsFromTwips(twips, static_cast<int>(DpiOfWindow(mainWindow)));
    }

    // What a paste does: replaces the box's text in one change.
    void paste(ControlId box, std::u16string_view text);
    void click(ControlId button);
    // A left press and release inside a control that is not a button.
    void clickInside(ControlId id);
    void focus(ControlId id);
    void typeKey(char16_t key);
    void pressKey(UINT virtualKey);
    // With Shift held in this thread's keyboard state, where the dialog manager looks for it.
    void pressShifted(UINT virtualKey);
    void pressAlt(char16_t letter);
    void closeWindow();

    // Delivers everything posted so far, as the message loop would.
    void pump();

    bool quitPosted = false;
    // The program's exit code, carried by the WM_QUIT the pump saw.
    WPARAM exitCode = ~WPARAM{0};
    ComApartment apartment; // before the window, which answers screen readers through COM
    RecordingPresenter messages;
    std::unique_ptr<SpiedWindow> frmCalc;
    // The whole window, frame and menu bar included; it stays set after the window is gone.
    HWND mainWindow = nullptr;
};

using orvante::test::PrintableText;

} // namespace orvante::win32::test
