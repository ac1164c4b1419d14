#include "window/win32/win32_calculator_window.h"

#include "window/application_info.h"
#include "window/win32/accessible_name.h"
#include "window/win32/command_ids.h"
#include "window/win32/ole_color_gdi.h"
#include "window/win32/resource_ids.h"
#include "window/win32/wide_text.h"
#include "window/win32/window_dpi.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>

namespace orvante::win32 {
namespace {

constexpr wchar_t kWindowClassName[] = L"OrvanteFrmCalc";
constexpr DWORD kWindowStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr DWORD kWindowExStyle = WS_EX_CONTROLPARENT;
constexpr UINT_PTR kResultBoxSubclassId = 1;

[[noreturn]] void ThrowLastError(const char* what) {
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

void RegisterWindowClass(HINSTANCE instance, WNDPROC procedure) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(ORVANTE_ICON_RESOURCE_ID));
    windowClass.hIconSm = static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(ORVANTE_ICON_RESOURCE_ID), IMAGE_ICON,
                   GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kWindowClassName;
    // Tests create one window after another in the same process.
    if (RegisterClassExW(&windowClass) == 0 && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
        ThrowLastError("RegisterClassExW");
}

HMENU CreateMenuBar() {
    const HMENU menuBar = CreateMenu();
    if (menuBar == nullptr)
        ThrowLastError("CreateMenu");
    UINT_PTR commandId = kFileMenuCommandId;
    for (const MenuEntry& entry : kFrmCalcMenuBar) {
        const std::wstring caption = WideText(entry.caption);
        AppendMenuW(menuBar, MF_STRING, commandId++, caption.c_str());
    }
    return menuBar;
}

const wchar_t* WindowClassOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
        return L"EDIT";
    case ControlKind::PushButton:
        return L"BUTTON";
    case ControlKind::Label:
        return L"STATIC";
    }
    return L"STATIC";
}

DWORD AlignmentStyleOf(ControlKind kind, TextAlignment alignment) {
    switch (kind) {
    case ControlKind::TextBox:
        return alignment == TextAlignment::Right    ? ES_RIGHT
               : alignment == TextAlignment::Centre ? ES_CENTER
                                                    : ES_LEFT;
    case ControlKind::PushButton:
        return alignment == TextAlignment::Right    ? BS_RIGHT
               : alignment == TextAlignment::Centre ? BS_CENTER
                                                    : BS_LEFT;
    case ControlKind::Label:
        return alignment == TextAlignment::Right    ? SS_RIGHT
               : alignment == TextAlignment::Centre ? SS_CENTER
                                                    : SS_LEFT;
    }
    return 0;
}

DWORD StyleOf(const ControlLayout& row) {
    // Creation order is tab order; the label is passed over.
    DWORD style = WS_CHILD | WS_VISIBLE | AlignmentStyleOf(row.kind, row.alignment);
    if (row.tabIndex == 0)
        style |= WS_GROUP;
    switch (row.kind) {
    case ControlKind::TextBox:
        style |= WS_TABSTOP | ES_AUTOHSCROLL | (row.readOnly ? ES_READONLY : 0);
        break;
    case ControlKind::PushButton:
        // Never BS_DEFPUSHBUTTON: Enter must not press any button of frmCalc.
        style |= WS_TABSTOP | BS_PUSHBUTTON;
        break;
    case ControlKind::Label:
        // SS_NOTIFY lets the mouse reach the label, and so its tooltip.
        style |= SS_NOTIFY;
        break;
    }
    return style;
}

RECT PixelsOf(const TwipsRect& twips, UINT dpi) {
    const int perInch = static_cast<int>(dpi);
    const int left = PixelsFromTwips(twips.left, perInch);
    const int top = PixelsFromTwips(twips.top, perInch);
    return {left, top, left + PixelsFromTwips(twips.width, perInch),
            top + PixelsFromTwips(twips.height, perInch)};
}

POINT PixelsOf(const TwipsPoint& twips, UINT dpi) {
    return {PixelsFromTwips(twips.x, static_cast<int>(dpi)),
            PixelsFromTwips(twips.y, static_cast<int>(dpi))};
}

SIZE ClientSizeAt(UINT dpi) {
    return {PixelsFromTwips(kFrmCalc.clientWidth, static_cast<int>(dpi)),
            PixelsFromTwips(kFrmCalc.clientHeight, static_cast<int>(dpi))};
}

} // namespace

Win32CalculatorWindow::Win32CalculatorWindow(HINSTANCE instance, MessagePresenter& messages)
    : messages_(messages) {
    const INITCOMMONCONTROLSEX commonControls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    InitCommonControlsEx(&commonControls);
    RegisterWindowClass(instance, WindowProcedure);

    const HMENU menuBar = CreateMenuBar();
    const std::wstring caption = WideText(kFrmCalc.caption);
    // The size follows at WM_CREATE, once the window's DPI is known.
    const HWND created =
        CreateWindowExW(kWindowExStyle, kWindowClassName, caption.c_str(), kWindowStyle,
                        CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, menuBar, instance, this);
    if (created == nullptr) {
        const DWORD error = GetLastError();
        DestroyMenu(menuBar);
        throw std::system_error(static_cast<int>(error), std::system_category(), "CreateWindowExW");
    }
}

Win32CalculatorWindow::~Win32CalculatorWindow() {
    if (window_ != nullptr)
        DestroyWindow(window_);
}

void Win32CalculatorWindow::show(int showCommand) {
    if (window_ == nullptr)
        return;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    RECT frame{};
    if (GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor) &&
        GetWindowRect(window_, &frame)) {
        const RECT& work = monitor.rcWork;
        const LONG width = frame.right - frame.left;
        const LONG height = frame.bottom - frame.top;
        SetWindowPos(window_, nullptr, work.left + (work.right - work.left - width) / 2,
                     work.top + (work.bottom - work.top - height) / 2, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    focusFirstNumber();
}

HWND Win32CalculatorWindow::control(ControlId id) const {
    return controls_[static_cast<std::size_t>(id)];
}

std::u16string Win32CalculatorWindow::text(ControlId box) const {
    const HWND edit = control(box);
    if (edit == nullptr)
        return {};
    const int length = GetWindowTextLengthW(edit);
    std::wstring buffer(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(edit, buffer.data(), length + 1);
    buffer.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return Utf16Text(buffer);
}

void Win32CalculatorWindow::setText(ControlId box, std::u16string_view text) {
    const HWND edit = control(box);
    // The same text is no change, so it must not raise EN_CHANGE.
    if (edit == nullptr || this->text(box) == text)
        return;
    const std::wstring wide = WideText(text);
    // EN_CHANGE, and with it txtNum2's change handler, runs before this returns.
    SetWindowTextW(edit, wide.c_str());
}

void Win32CalculatorWindow::focusFirstNumber() {
    if (const HWND first = control(ControlId::txtNum1); first != nullptr)
        SetFocus(first);
}

void Win32CalculatorWindow::showMessage(std::u16string_view message) {
    messages_.present(window_, kApplicationTitle, message);
}

std::u16string Win32CalculatorWindow::decimalSeparator() const {
    wchar_t separator[8]{}; // the user may set up to three characters
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator,
                                       static_cast<int>(std::size(separator)));
    if (length > 1)
        return Utf16Text(std::wstring_view(separator, static_cast<std::size_t>(length - 1)));
    return u".";
}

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
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    } else {
        self = reinterpret_cast<Win32CalculatorWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    }
    if (self == nullptr)
        return DefWindowProcW(window, message, wParam, lParam);
    // Nothing may unwind into user32. Handler failures never get here (dispatch reports
    // them); only resource exhaustion while building the window could.
    try {
        return self->handle(message, wParam, lParam);
    } catch (...) {
        return message == WM_CREATE ? -1 : 0;
    }
}

LRESULT CALLBACK Win32CalculatorWindow::ResultBoxProcedure(HWND box, UINT message, WPARAM wParam,
                                                           LPARAM lParam, UINT_PTR subclassId,
                                                           DWORD_PTR self) noexcept {
    auto* const owner = reinterpret_cast<Win32CalculatorWindow*>(self);
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        owner->resultBoxPressed_ = true;
        break;
    case WM_LBUTTONUP: {
        // A click is a press and a release inside the box; the edit first takes its focus.
        const LRESULT result = DefSubclassProc(box, message, wParam, lParam);
        const bool pressed = std::exchange(owner->resultBoxPressed_, false);
        const POINT release{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        RECT client{};
        if (pressed && GetClientRect(box, &client) && PtInRect(&client, release))
            owner->dispatch(ControlId::txtResult, Event::Click);
        return result;
    }
    case WM_NCDESTROY:
        RemoveWindowSubclass(box, ResultBoxProcedure, subclassId);
        break;
    default:
        break;
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

LRESULT Win32CalculatorWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        dpi_ = DpiOfWindow(window_);
        createControls();
        createTooltips();
        applyLayout(dpi_);
        controlsReady_ = true;
        return 0;
    case WM_COMMAND:
        onCommand(wParam, lParam);
        return 0;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
        return onControlColor(message, reinterpret_cast<HDC>(wParam),
                              reinterpret_cast<HWND>(lParam));
    case WM_ERASEBKGND: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        RECT client{};
        GetClientRect(window_, &client);
        FillRect(dc, &client, BrushOf(dc, kFrmCalc.background));
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        const HDC dc = BeginPaint(window_, &paint);
        paintClientArea(dc);
        EndPaint(window_, &paint);
        return 0;
    }
    case WM_PRINTCLIENT: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        handle(WM_ERASEBKGND, wParam, 0);
        paintClientArea(dc);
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
            handle(WM_SETFOCUS, 0, 0);
        }
        return 0;
    case WM_SETFOCUS:
        if (focusBeforeDeactivation_ != nullptr && IsWindow(focusBeforeDeactivation_) &&
            IsChild(window_, focusBeforeDeactivation_))
            SetFocus(focusBeforeDeactivation_);
        else
            focusFirstNumber();
        return 0;
    case DM_GETDEFID:
        // No default push button: the dialog manager must not press one for Enter.
        return 0;
    case WM_DPICHANGED: {
        dpi_ = HIWORD(wParam);
        applyLayout(dpi_);
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top,
                     suggested->right - suggested->left, suggested->bottom - suggested->top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY: {
        controlsReady_ = false;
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
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    for (const ControlLayout& row : kFrmCalcControls) {
        const std::wstring caption = WideText(row.caption);
        const DWORD exStyle = row.kind == ControlKind::TextBox ? WS_EX_CLIENTEDGE : 0;
        // Positions and fonts follow in applyLayout.
        const HWND child = CreateWindowExW(
            exStyle, WindowClassOf(row.kind), caption.c_str(), StyleOf(row), 0, 0, 0, 0, window_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(CommandIdOf(row.id))), instance, nullptr);
        if (child == nullptr)
            ThrowLastError("CreateWindowExW");
        controls_[static_cast<std::size_t>(row.id)] = child;
        AttachAccessibleName(child, row.accessibleName, row.tooltip);
        if (row.kind == ControlKind::TextBox)
            SendMessageW(child, EM_SETLIMITTEXT, 0, 0); // 0: as long as Windows allows
    }
    SetWindowSubclass(control(ControlId::txtResult), ResultBoxProcedure, kResultBoxSubclassId,
                      reinterpret_cast<DWORD_PTR>(this));
}

void Win32CalculatorWindow::createTooltips() {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE));
    tooltip_ =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance, nullptr);
    if (tooltip_ == nullptr)
        return; // the window works without its tooltips
    for (const ControlLayout& row : kFrmCalcControls) {
        if (row.tooltip.empty())
            continue;
        std::wstring text = WideText(row.tooltip);
        TTTOOLINFOW tool{};
        // The version 5 size, which comctl32 accepts with or without the version 6 manifest.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window_;
        tool.uId = reinterpret_cast<UINT_PTR>(control(row.id));
        tool.lpszText = text.data(); // copied by the tooltip
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void Win32CalculatorWindow::applyLayout(UINT dpi) {
    auto fonts = std::make_unique<ControlFonts>(dpi);
    for (const ControlLayout& row : kFrmCalcControls) {
        const RECT bounds = PixelsOf(row.bounds, dpi);
        const HWND child = control(row.id);
        MoveWindow(child, bounds.left, bounds.top, bounds.right - bounds.left,
                   bounds.bottom - bounds.top, TRUE);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(fonts->fontOf(row.id)), TRUE);
    }
    // The old fonts go only once no control uses them any more.
    fonts_ = std::move(fonts);

    const SIZE outer = WindowSizeForClient(ClientSizeAt(dpi), kWindowStyle, kWindowExStyle, dpi);
    SetWindowPos(window_, nullptr, 0, 0, outer.cx, outer.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32CalculatorWindow::onCommand(WPARAM wParam, LPARAM lParam) {
    // Menu entries (lParam 0) and IDOK/IDCANCEL from Enter and Esc have no handler.
    const auto sender = reinterpret_cast<HWND>(lParam);
    const std::optional<ControlId> control = ControlOfCommandId(LOWORD(wParam));
    if (!controlsReady_ || sender == nullptr || !control || sender != this->control(*control))
        return;
    const UINT notification = HIWORD(wParam);
    switch (LayoutOf(*control).kind) {
    case ControlKind::PushButton:
        if (notification == BN_CLICKED)
            dispatch(*control, Event::Click);
        break;
    case ControlKind::TextBox:
        if (notification == EN_CHANGE)
            dispatch(*control, Event::Change);
        break;
    case ControlKind::Label:
        break;
    }
}

LRESULT Win32CalculatorWindow::onControlColor(UINT message, HDC dc, HWND child) {
    LRESULT brush = DefWindowProcW(window_, message, reinterpret_cast<WPARAM>(dc),
                                   reinterpret_cast<LPARAM>(child));
    const std::optional<ControlId> control = controlOf(child);
    if (!control)
        return brush;
    const ControlLayout& row = LayoutOf(*control);
    if (row.foreground)
        SetTextColor(dc, ColorRefOf(*row.foreground));
    if (row.background) {
        SetBkColor(dc, ColorRefOf(*row.background));
        brush = reinterpret_cast<LRESULT>(BrushOf(dc, *row.background));
    }
    return brush;
}

void Win32CalculatorWindow::paintClientArea(HDC dc) {
    for (const LineLayout& line : kFrmCalcLines) {
        const LOGBRUSH stroke{BS_SOLID, ColorRefOf(line.color), 0};
        // Widths are pixels at 96 DPI; flat ends so that a line stops where the table says.
        const HPEN pen =
            ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT,
                         static_cast<DWORD>(MulDiv(line.widthPixels, static_cast<int>(dpi_),
                                                   static_cast<int>(kDefaultDpi))),
                         &stroke, 0, nullptr);
        if (pen == nullptr)
            continue;
        const HGDIOBJ previous = SelectObject(dc, pen);
        const POINT from = PixelsOf(line.from, dpi_);
        const POINT to = PixelsOf(line.to, dpi_);
        MoveToEx(dc, from.x, from.y, nullptr);
        LineTo(dc, to.x, to.y);
        SelectObject(dc, previous);
        DeleteObject(pen);
    }
}

std::optional<ControlId> Win32CalculatorWindow::controlOf(HWND child) const {
    const auto found = std::find(controls_.begin(), controls_.end(), child);
    if (child == nullptr || found == controls_.end())
        return std::nullopt;
    return static_cast<ControlId>(found - controls_.begin());
}

} // namespace orvante::win32
