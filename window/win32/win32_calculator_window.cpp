/*
 * Runs the calculator window through one window procedure: WM_NCCREATE ties the HWND to its
 * object, WM_CREATE builds and places the controls, and what the controls report afterwards
 * becomes dispatch() calls carrying a control id and an event. controlsReady_ holds back
 * WM_COMMAND traffic until the layout is done. WM_NCDESTROY clears window_ and the control
 * handles, so the object can outlive its window, and several methods test for null for that
 * reason.
 */
#include "window/win32/win32_calculator_window.h"

#include "window/control_of_box.h"
#include "window/win32/application_identity.h"
#include "window/win32/client_area.h"
#include "window/win32/native_text.h"
#include "window/win32/twips_geometry.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>

namespace orvante::win32 {
namespace {

constexpr wchar_t kWindowClassName[] = L"OrvanteFrmCalc";
// No sizing border or maximise box, so the layout runs only at creation and on a DPI change.
// WS_VISIBLE is absent because show() reveals the window; WS_CLIPCHILDREN keeps the erasing and
// line drawing off the controls.
constexpr DWORD kWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = WS_EX_CONTROLPARENT;

} // namespace

Win32CalculatorWindow::Win32CalculatorWindow(HINSTANCE instance, MessagePresenter presenter,
                                             std::optional<UiaNotification> uia)
    : presenter_(std::move(presenter)), uia_(uia) {
    // Must precede CreateWindowExW, which runs WM_CREATE, and with it CreateTooltips, before it
    // returns.
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&commonControls);
    RegisterWindowClass(instance, kWindowClassName, WindowProcedure);

    const HMENU menuBar = CreateMenuBar();
    const std::wstring caption = WideText(kFrmCalc.caption);
    // The size follows at WM_CREATE, once the window's DPI is known.
    const HWND created =
        CreateWindowExW(kWindowExStyle, kWindowClassName, caption.c_str(), kWindowStyle,
                        CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, menuBar, instance, this);
    if (created == nullptr) {
        // Read before DestroyMenu, which may overwrite the thread's last error. The menu belongs
        // to the window only once creation succeeds.
        const DWORD error = GetLastError();
        DestroyMenu(menuBar);
        throw std::system_error(static_cast<int>(error), std::system_category(), "CreateWindowExW");
    }
}

// DestroyWindow delivers WM_DESTROY and WM_NCDESTROY before it returns, so the members they touch
// still exist. window_ is already null if the user closed the window.
Win32CalculatorWindow::~Win32CalculatorWindow() {
    if (window_ != nullptr)
        DestroyWindow(window_);
}

void Win32CalculatorWindow::show(int showCommand) {
    if (window_ == nullptr)
        return;
    // The size was set during WM_CREATE, so centring can be worked out before the window becomes
    // visible.
    CentreOnScreen(window_);
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    focusFirstNumber();
}

// Ids double as indexes into controls_. The result is null before WM_CREATE has filled the array
// and again after WM_NCDESTROY.
HWND Win32CalculatorWindow::control(ControlId id) const {
    return controls_[static_cast<std::size_t>(id)];
}

std::u16string Win32CalculatorWindow::boxText(Box box) const {
    const HWND edit = control(ControlOf(box));
    return edit != nullptr ? WindowText(edit) : std::u16string();
}

void Win32CalculatorWindow::replaceText(Box box, std::u16string_view text) {
    const HWND edit = control(ControlOf(box));
    if (edit == nullptr)
        return;
    const std::wstring wide = WideText(text);
    // EN_CHANGE, and with it txtNum2's change handler, runs before this returns.
    SetWindowTextW(edit, wide.c_str());
}

void Win32CalculatorWindow::focusFirstNumber() {
    if (const HWND first = control(ControlId::txtNum1); first != nullptr)
        SetFocus(first);
}

void Win32CalculatorWindow::presentMessage(std::u16string_view title, std::u16string_view message) {
    presenter_(window_, title, message);
}

void Win32CalculatorWindow::announce(Box box, std::u16string_view text) {
    AnnounceNewText(control(ControlOf(box)), text, uia_ ? *uia_ : SystemUiaNotification());
}

std::u16string Win32CalculatorWindow::decimalSeparator() const {
    wchar_t separator[8]{}; // the user may set up to three characters
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                                       static_cast<int>(std::size(separator)));
    // The returned length counts the terminating null: "," gives 2, so one character is kept. 0
    // means failure and 1 an empty separator; both fall back to the point.
    if (length > 1)
        return Utf16Text(std::wstring_view(separator, static_cast<std::size_t>(length - 1)));
    return u".";
}

// When this returns, window_ is null and the quit message is posted, while the click handler that
// called it is still running.
void Win32CalculatorWindow::endApplication() {
    if (window_ != nullptr)
        DestroyWindow(window_);
}

LRESULT CALLBACK Win32CalculatorWindow::WindowProcedure(HWND window, UINT message, WPARAM wParam,
                                                        LPARAM lParam) noexcept {
    Win32CalculatorWindow* self = nullptr;
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        self = static_cast<Win32CalculatorWindow*>(creation->lpCreateParams);
        // Stored here because CreateWindowExW has not returned yet, and WM_CREATE already needs
        // the handle.
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<Win32CalculatorWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    }
    // Messages sent before WM_NCCREATE, such as WM_GETMINMAXINFO, find no object in the user data
    // yet.
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    // Nothing may unwind into user32. Handler failures never get here (dispatch reports
    // them); only resource exhaustion while building the window could.
    try {
        return self->onMessage(message, wParam, lParam);
    } catch (...) {
        // -1 makes Windows destroy the half-built window and CreateWindowExW return null, which
        // the constructor turns into its exception.
        return message == WM_CREATE ? -1 : 0;
    }
}

LRESULT Win32CalculatorWindow::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        dpi_ = DpiOfWindow(window_);
        createControls();
        applyLayout(dpi_);
        // Set last, so that an EN_CHANGE sent while the boxes are being created or placed reaches
        // no handler.
        controlsReady_ = true;
        return 0;
    case WM_COMMAND:
        onCommand(wParam, lParam);
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        return onCtlColor(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_ERASEBKGND:
        EraseClientArea(window_, reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        // BeginPaint also validates the update region, without which WM_PAINT would keep coming.
        // It sends any pending erase first, so the lines land on a fresh background.
        DrawLines(BeginPaint(window_, &paint), dpi_);
        EndPaint(window_, &paint);
        return 0;
    }
    case WM_PRINTCLIENT: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        // The caller supplies the device context and no WM_ERASEBKGND comes with it, so the
        // background is drawn here as well.
        EraseClientArea(window_, dc);
        DrawLines(dc, dpi_);
        return 0;
    }
    case WM_ACTIVATE:
        // A plain window forgets its focused child when another window (a message box)
        // is active; keep it, so typing goes on where it was.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus != nullptr && IsChild(window_, focus))
                focusBeforeDeactivation_ = focus;
        } else if (HIWORD(wParam) == 0) {
            // A nonzero high word means the window is minimised; the focus is then not moved into
            // a control.
            restoreFocus();
        }
        // Not passed to DefWindowProcW, which on activation would put the focus on the window
        // itself and take it from the control.
        return 0;
    case WM_SETFOCUS:
        restoreFocus();
        return 0;
    case DM_GETDEFID:
        // No default push button: the dialog manager must not press one for Enter.
        return 0;
    case WM_DPICHANGED: {
        // The high word is the new vertical DPI, equal to the horizontal one; 144 stands for 150 %
        // scaling.
        dpi_ = HIWORD(wParam);
        applyLayout(dpi_);
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        // Comes after applyLayout, which also sizes the window, so that the rectangle Windows
        // suggests for the new screen has the last word.
        SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DESTROY:
        // Only a window that was made ends the loop: after a failed WM_CREATE the queued quit
        // would close the start-up error box as soon as it opened.
        if (controlsReady_)
            PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY: {
        controlsReady_ = false;
        // The children are already destroyed, so every stored handle is stale. The local copy
        // remains because the default processing below still needs this window's handle.
        const HWND closing = std::exchange(window_, nullptr);
        controls_ = {};
        tooltip_ = nullptr;
        focusBeforeDeactivation_ = nullptr;
        SetWindowLongPtrW(closing, GWLP_USERDATA, 0);
        return DefWindowProcW(closing, message, wParam, lParam);
    }
    default:
        return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void Win32CalculatorWindow::createControls() {
    controls_ = CreateControls(window_);
    tooltip_ = CreateTooltips(window_, controls_);
    // Buttons report their clicks through WM_COMMAND; the other controls do not.
    for (const ControlLayout& row : kFrmCalcControls) {
        // A push button registered here too would dispatch each click twice. The callback holds
        // this, so the object must live as long as the controls; the destructor sees to that by
        // destroying the window.
        if (row.kind != ControlKind::PushButton)
            NotifyClicks(control(row.id), [this, id = row.id] { dispatch(id, Event::Click); });
    }
}

void Win32CalculatorWindow::applyLayout(UINT dpi) {
    auto fonts = std::make_unique<ControlFonts>(dpi);
    PlaceControls(controls_, *fonts, dpi);
    // The old fonts go only once no control uses them any more.
    fonts_ = std::move(fonts);

    // The layout fixes the client area, so the outer size is derived from it. The styles must be
    // the ones the window was created with, or the frame would be miscounted.
    const SIZE outer = WindowSizeForClient(ClientSizeAt(dpi), kWindowStyle, kWindowExStyle, dpi);
    SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32CalculatorWindow::restoreFocus() {
    // IsChild is needed besides IsWindow, because Windows may reuse a destroyed window's handle
    // for an unrelated one.
    if (focusBeforeDeactivation_ != nullptr && IsWindow(focusBeforeDeactivation_) &&
        IsChild(window_, focusBeforeDeactivation_))
        SetFocus(focusBeforeDeactivation_);
    else
        focusFirstNumber();
}

void Win32CalculatorWindow::onCommand(WPARAM wParam, LPARAM lParam) {
    // Menu entries (lParam 0) and IDOK/IDCANCEL from Enter and Esc have no handler.
    const auto sender = reinterpret_cast<HWND>(lParam);
    const std::optional<ControlId> control = ControlOfCommandId(LOWORD(wParam));
    if (!controlsReady_ || sender == nullptr || !control || sender != this->control(*control))
        return;
    const UINT notification = HIWORD(wParam);
    // The codes are defined per control class, so the kind is settled before the code is compared.
    switch (LayoutOf(*control).kind) {
    case ControlKind::PushButton:
        if (notification == BN_CLICKED)
            dispatch(*control, Event::Click);
        break;
    case ControlKind::TextBox:
        if (notification == EN_CHANGE)
            dispatch(*control, Event::Change);
        break;
    // Label clicks arrive through NotifyClicks instead.
    case ControlKind::Label:
        break;
    }
}

LRESULT Win32CalculatorWindow::onCtlColor(UINT message, HDC dc, HWND child) {
    // Called first because it sets default colours in dc, which ApplyControlColours can then
    // override. A child outside the table keeps this default brush.
    const auto platformBrush = reinterpret_cast<HBRUSH>(DefWindowProcW(
        window_, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(child)));
    const std::optional<ControlId> control = controlOf(child);
    if (!control)
        return reinterpret_cast<LRESULT>(platformBrush);
    return reinterpret_cast<LRESULT>(ApplyControlColours(dc, LayoutOf(*control), platformBrush));
}

std::optional<ControlId> Win32CalculatorWindow::controlOf(HWND child) const {
    const auto found = std::find(controls_.begin(), controls_.end(), child);
    // Null is refused explicitly: while controls_ is empty its entries are null, and a null child
    // would match the first id.
    if (child == nullptr || found == controls_.end())
        return std::nullopt;
    return static_cast<ControlId>(found - controls_.begin());
}

} // namespace orvante::win32
