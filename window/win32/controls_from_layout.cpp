/*
 * Turns the rows of kFrmCalcControls into native child windows with tooltips, positions and fonts,
 * and builds the menu bar. CreateControls has to come first: it fills the array of handles,
 * indexed by control id, that CreateTooltips and PlaceControls read back. The controls have no
 * size until PlaceControls runs, and it can run again for another dpi. NotifyClicks works on a
 * single handle and watches its mouse messages through a subclass.
 */
#include "window/win32/controls_from_layout.h"

#include "window/win32/accessible_name.h"
#include "window/win32/control_subclass.h"
#include "window/win32/native_text.h"
#include "window/win32/twips_geometry.h"

#include <memory>
#include <string>
#include <utility>

namespace orvante::win32 {
namespace {

// One id serves every control, as comctl32 tells subclasses apart by window, procedure and id
// together; it leaves room for one click watch per control.
constexpr UINT_PTR kClickSubclassId = 1;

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

// The same alignment has different bits in each window class: Right is 0x0002 for an edit but
// 0x0200 for a button. An alignment other than Right or Centre counts as left.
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
    // Compares addresses, so row must refer to the element in kFrmCalcControls itself; a copy
    // would never match. No other row gets WS_GROUP, so all the controls form one group.
    if (&row == &kFrmCalcControls.front())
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
        // SS_NOTIFY lets the mouse reach the label, and so its tooltip and its clicks.
        style |= SS_NOTIFY;
        break;
    }
    return style;
}

// A click is a left press followed by a release inside the client area; pressed_ carries the press
// from one message to the next.
class ClickWatch final : public ControlSubclass {
public:
    explicit ClickWatch(std::function<void()> onClick) : onClick_(std::move(onClick)) {}

    LRESULT onMessage(HWND control, UINT message, WPARAM wParam, LPARAM lParam) noexcept override {
        switch (message) {
        case WM_LBUTTONDOWN:
        // In window classes that ask for double clicks, the second press of a quick pair arrives
        // as this message instead of WM_LBUTTONDOWN, and it has to count as a press too.
        case WM_LBUTTONDBLCLK:
            pressed_ = true;
            break;
        case WM_LBUTTONUP: {
            const LRESULT result = DefSubclassProc(control, message, wParam, lParam);
            // Cleared even when the release lands outside, so a later release needs a press of its
            // own.
            const bool pressed = std::exchange(pressed_, false);
            // Both halves are signed: a release 5 pixels left of the control arrives as 0xFFFB,
            // which the cast turns into -5 instead of 65531.
            const POINT release{static_cast<short>(LOWORD(lParam)),
                                static_cast<short>(HIWORD(lParam))};
            RECT client{};
            if (pressed && GetClientRect(control, &client) && PtInRect(&client, release)) {
                // A copy: a handler that ends the application destroys the control, and this
                // watch with it, while it runs.
                const std::function<void()> onClick = onClick_;
                onClick();
            }
            return result;
        }
        default:
            break;
        }
        return DefSubclassProc(control, message, wParam, lParam);
    }

private:
    std::function<void()> onClick_;
    bool pressed_ = false;
};

} // namespace

ControlHandles CreateControls(HWND parent) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    ControlHandles controls{};
    for (const ControlLayout& row : kFrmCalcControls) {
        const std::wstring caption = WideText(row.caption);
        const DWORD exStyle = row.kind == ControlKind::TextBox ? WS_EX_CLIENTEDGE : 0;
        // For a child window the menu parameter carries its command id: the control whose id is 2
        // gets 1002, which ControlOfCommandId turns back into 2.
        const HWND child = CreateWindowExW(
            exStyle, WindowClassOf(row.kind), caption.c_str(), StyleOf(row), 0, 0, 0, 0, parent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(CommandIdOf(row.id))), instance, nullptr);
        if (child == nullptr)
            ThrowLastError("CreateWindowExW");
        controls[static_cast<std::size_t>(row.id)] = child;
        AttachAccessibleName(child, row.accessibleName, row.tooltip, row.live);
        if (row.kind == ControlKind::TextBox)
            SendMessageW(child, EM_SETLIMITTEXT, 0, 0); // 0: as long as Windows allows
    }
    return controls;
}

HWND CreateTooltips(HWND parent, const ControlHandles& controls) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    const HWND tooltip =
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr, instance, nullptr);
    if (tooltip == nullptr)
        return nullptr;
    for (const ControlLayout& row : kFrmCalcControls) {
        if (row.tooltip.empty())
            continue;
        std::wstring text = WideText(row.tooltip);
        TTTOOLINFOW tool{};
        // The version 5 size, which comctl32 accepts with or without the version 6 manifest.
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        // TTF_IDISHWND makes uId a window handle, and TTF_SUBCLASS lets the tooltip watch that
        // control's mouse messages itself, so the message loop need not relay them.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = parent;
        tool.uId = reinterpret_cast<UINT_PTR>(controls[static_cast<std::size_t>(row.id)]);
        tool.lpszText = text.data(); // copied by the tooltip
        SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    return tooltip;
}

void PlaceControls(const ControlHandles& controls, const ControlFonts& fonts, UINT dpi) {
    for (const ControlLayout& row : kFrmCalcControls) {
        const RECT bounds = RectFromTwips(row.bounds, dpi);
        const HWND child = controls[static_cast<std::size_t>(row.id)];
        MoveWindow(child, bounds.left, bounds.top, bounds.right - bounds.left,
                   bounds.bottom - bounds.top, TRUE);
        SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(fonts.fontOf(row.id)), TRUE);
    }
}

HMENU CreateMenuBar() {
    const HMENU menuBar = CreateMenu();
    if (menuBar == nullptr)
        ThrowLastError("CreateMenu");
    // Entries get 900, 901 and so on, and must stay below 1000, where the controls' ids begin.
    UINT_PTR commandId = kFirstMenuCommandId;
    for (const MenuEntry& entry : kFrmCalcMenuBar) {
        const std::wstring caption = WideText(entry.caption);
        AppendMenuW(menuBar, MF_STRING, commandId++, caption.c_str());
    }
    return menuBar;
}

void NotifyClicks(HWND control, std::function<void()> onClick) {
    SubclassControl(control, kClickSubclassId, std::make_unique<ClickWatch>(std::move(onClick)));
}

} // namespace orvante::win32
