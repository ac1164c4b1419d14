#pragma once

// frmCalc on the plain Win32 API, built from the layout tables. Every native event that has a
// handler goes to dispatch(): button clicks and txtNum2's EN_CHANGE through WM_COMMAND, the
// click in txtResult through a subclass of that edit. The message loop must pass messages
// through IsDialogMessageW (see message_loop.h) for Tab and the access keys.

#include "window/calculator_window.h"
#include "window/win32/control_fonts.h"
#include "window/win32/message_presenter.h"
#include "window/win32/win32_api.h"

#include <array>
#include <memory>

namespace orvante::win32 {

class Win32CalculatorWindow final : public CalculatorWindow {
public:
    // Creates the window hidden; throws std::system_error when Windows refuses.
    Win32CalculatorWindow(HINSTANCE instance, MessagePresenter& messages);
    ~Win32CalculatorWindow() override;

    Win32CalculatorWindow(const Win32CalculatorWindow&) = delete;
    Win32CalculatorWindow& operator=(const Win32CalculatorWindow&) = delete;

    // Centres the window on its screen's work area, shows it and puts the focus in txtNum1.
    void show(int showCommand);

    // Null once the window has been destroyed (Exit or closing it).
    HWND handle() const { return window_; }
    HWND control(ControlId id) const;

    std::u16string text(ControlId box) const override;
    void setText(ControlId box, std::u16string_view text) override;
    void focusFirstNumber() override;
    void showMessage(std::u16string_view message) override;
    std::u16string decimalSeparator() const override;
    void endApplication() override;

private:
    static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) noexcept;
    static LRESULT CALLBACK ResultBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam,
                                               UINT_PTR subclassId, DWORD_PTR self) noexcept;

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    void createControls();
    void createTooltips();
    void applyLayout(UINT dpi);
    void onCommand(WPARAM wParam, LPARAM lParam);
    LRESULT onControlColor(UINT message, HDC dc, HWND child);
    void paintClientArea(HDC dc);
    std::optional<ControlId> controlOf(HWND child) const;

    MessagePresenter& messages_;
    HWND window_ = nullptr;
    HWND tooltip_ = nullptr;
    std::array<HWND, kFrmCalcControls.size()> controls_{};
    std::unique_ptr<ControlFonts> fonts_;
    UINT dpi_ = 96;
    HWND focusBeforeDeactivation_ = nullptr;
    bool controlsReady_ = false;
    bool resultBoxPressed_ = false;
};

} // namespace orvante::win32
