#pragma once

// frmCalc on the plain Win32 API, built from the layout tables. Every native event of a
// control goes to dispatch(), which lets the wiring table decide: button clicks and the text
// boxes' EN_CHANGE through WM_COMMAND, clicks in the text boxes and the label through
// NotifyClicks. The message loop must pass messages through IsDialogMessageW (see
// message_loop.h) for Tab and the access keys.

#include "window/calculator_window.h"
#include "window/win32/colours_and_fonts.h"
#include "window/win32/controls_from_layout.h"
#include "window/win32/message_box.h"
#include "window/win32/text_announcement.h"
#include "window/win32/win32_api.h"

#include <memory>
#include <optional>

namespace orvante::win32 {

class Win32CalculatorWindow : public CalculatorWindow {
public:
    // Creates the window hidden; throws std::system_error when Windows refuses. Results are
    // announced through uia, by default this system's, looked up at the first result so that
    // start-up does not pay for loading UI Automation.
    explicit Win32CalculatorWindow(HINSTANCE instance, MessagePresenter presenter = ShowMessageBox,
                                   std::optional<UiaNotification> uia = std::nullopt);
    ~Win32CalculatorWindow() override;

    Win32CalculatorWindow(const Win32CalculatorWindow&) = delete;
    Win32CalculatorWindow& operator=(const Win32CalculatorWindow&) = delete;

    // Centres the window on its screen's work area, shows it and puts the focus in txtNum1.
    void show(int showCommand);

    // Null once the window has been destroyed (Exit or closing it).
    HWND handle() const { return window_; }
    HWND control(ControlId id) const;

    void focusFirstNumber() override;
    std::u16string decimalSeparator() const override;
    void endApplication() override;

protected:
    std::u16string boxText(Box box) const override;
    void replaceText(Box box, std::u16string_view text) override;
    void presentMessage(std::u16string_view title, std::u16string_view message) override;
    void announce(Box box, std::u16string_view text) override;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) noexcept;

    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void createControls();
    void applyLayout(UINT dpi);
    // Back to the control that had the focus when the window was deactivated, or else to the
    // first box.
    void restoreFocus();
    void onCommand(WPARAM wParam, LPARAM lParam);
    LRESULT onCtlColor(UINT message, HDC dc, HWND child);
    std::optional<ControlId> controlOf(HWND child) const;

    MessagePresenter presenter_;
    std::optional<UiaNotification> uia_;
    HWND window_ = nullptr;
    HWND tooltip_ = nullptr;
    ControlHandles controls_{};
    std::unique_ptr<ControlFonts> fonts_;
    UINT dpi_ = 96;
    HWND focusBeforeDeactivation_ = nullptr;
    bool controlsReady_ = false;
};

} // namespace orvante::win32
