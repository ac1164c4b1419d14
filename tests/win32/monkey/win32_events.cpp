#include "tests/win32/monkey/win32_events.h"

#include "tests/monkey/hostile_texts.h"
#include "tests/win32/held_modifiers.h"
#include "tests/win32/monkey/watched_frm_calc.h"
#include "window/frm_calc_layout.h"
#include "window/win32/controls_from_layout.h"

#include <array>
#include <cstring>
#include <string>

namespace orvante::win32::test {
namespace {

using monkey::ChosenEvent;
using monkey::EditingKey;
using monkey::SentEvent;

// Longer texts arrive through the clipboard: typed, a megabyte would take minutes.
constexpr std::size_t kLongestTyped = 64;
// Wine's edit control takes seconds over every change of a line of 64 Ki characters, and
// minutes over a megabyte, so long texts arrive cut to a few thousand.
constexpr std::size_t kLongestPasted = 4096;

std::u16string_view Pasted(const monkey::HostileText& text) {
    return std::u16string_view(text.text).substr(0, kLongestPasted);
}

struct VirtualKey {
    UINT code;
    unsigned modifiers;
};

VirtualKey VirtualKeyOf(EditingKey key) {
    switch (key) {
    case EditingKey::Backspace:
        return {VK_BACK, kNone};
    case EditingKey::Delete:
        return {VK_DELETE, kNone};
    case EditingKey::Left:
        return {VK_LEFT, kNone};
    case EditingKey::Right:
        return {VK_RIGHT, kNone};
    case EditingKey::Home:
        return {VK_HOME, kNone};
    case EditingKey::ShiftEnd:
        return {VK_END, kShift};
    case EditingKey::Space:
        return {VK_SPACE, kNone};
    case EditingKey::Return:
        return {VK_RETURN, kNone};
    case EditingKey::Escape:
        return {VK_ESCAPE, kNone};
    case EditingKey::Tab:
        return {VK_TAB, kNone};
    case EditingKey::ShiftTab:
        return {VK_TAB, kShift};
    case EditingKey::CtrlA:
        return {'A', kControl};
    case EditingKey::CtrlX:
        return {'X', kControl};
    case EditingKey::CtrlC:
        return {'C', kControl};
    case EditingKey::CtrlZ:
        return {'Z', kControl};
    case EditingKey::CtrlShiftZ:
        return {'Z', kControl | kShift};
    case EditingKey::AltF4:
        return {VK_F4, kAlt};
    }
    return {0, kNone};
}

bool IsExtended(UINT code) {
    switch (code) {
    case VK_DELETE:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_HOME:
    case VK_END:
        return true;
    default:
        return false;
    }
}

// The key's lParam as the keyboard driver writes it: repeat count, scan code, extended key,
// Alt held, and for a release the previous state and the transition.
LPARAM KeyParameter(UINT code, unsigned modifiers, bool release) {
    LPARAM parameter = 1 | static_cast<LPARAM>(MapVirtualKeyW(code, MAPVK_VK_TO_VSC) << 16);
    if (IsExtended(code))
        parameter |= LPARAM{1} << 24;
    if ((modifiers & kAlt) != 0)
        parameter |= LPARAM{1} << 29;
    if (release)
        parameter |= (LPARAM{1} << 30) | (LPARAM{1} << 31);
    return parameter;
}

// Where a keyboard's messages go: the focus, or the active window when nothing has it.
HWND KeyboardTarget(const WatchedFrmCalc& shown) {
    const HWND focus = GetFocus();
    return focus != nullptr ? focus : shown.handle();
}

std::string NameOf(const WatchedFrmCalc& shown, HWND window) {
    if (window == shown.handle())
        return "frmCalc";
    for (const ControlLayout& row : kFrmCalcControls)
        if (shown.controlWindow(row.id) == window)
            return std::string(row.name);
    return "another window";
}

std::optional<ControlId> ControlOf(const WatchedFrmCalc& shown, HWND window) {
    for (const ControlLayout& row : kFrmCalcControls)
        if (window != nullptr && shown.controlWindow(row.id) == window)
            return row.id;
    return std::nullopt;
}

std::optional<ControlId> PushButtonOf(const WatchedFrmCalc& shown, HWND window) {
    const std::optional<ControlId> id = ControlOf(shown, window);
    if (id && LayoutOf(*id).kind == ControlKind::PushButton)
        return id;
    return std::nullopt;
}

void Keystroke(WatchedFrmCalc& shown, UINT code, unsigned modifiers) {
    const HeldModifiers held(modifiers);
    const bool system = (modifiers & kAlt) != 0 && (modifiers & kControl) == 0;
    const HWND target = KeyboardTarget(shown);
    PostMessageW(target, system ? WM_SYSKEYDOWN : WM_KEYDOWN, code,
                 KeyParameter(code, modifiers, false));
    shown.deliver();
    // The press may have moved the focus (Tab) or closed the window (Alt+F4); the release goes
    // where the keyboard now points.
    if (IsWindow(shown.handle()))
        PostMessageW(KeyboardTarget(shown), system ? WM_SYSKEYUP : WM_KEYUP, code,
                     KeyParameter(code, modifiers, true));
    shown.deliver();
}

// The key that types character on this keyboard layout, if TranslateMessage will make exactly
// that character of it.
std::optional<VirtualKey> KeyTyping(char16_t character) {
    const SHORT scan = VkKeyScanW(static_cast<WCHAR>(character));
    if (scan == -1)
        return std::nullopt;
    const VirtualKey key{static_cast<UINT>(LOBYTE(scan)),
                         (HIBYTE(scan) & 1 ? kShift : kNone) |
                             (HIBYTE(scan) & 2 ? kControl : kNone)};
    if (HIBYTE(scan) & ~3)
        return std::nullopt;
    std::array<BYTE, 256> state{};
    if ((key.modifiers & kShift) != 0)
        state[VK_SHIFT] = 0x80;
    WCHAR made[4]{};
    const int length = ToUnicode(key.code, MapVirtualKeyW(key.code, MAPVK_VK_TO_VSC), state.data(),
                                 made, static_cast<int>(std::size(made)), 0);
    if (length != 1 || made[0] != static_cast<WCHAR>(character))
        return std::nullopt;
    return key;
}

void Type(WatchedFrmCalc& shown, char16_t character) {
    if (const std::optional<VirtualKey> key = KeyTyping(character)) {
        Keystroke(shown, key->code, key->modifiers);
        return;
    }
    // A character the layout has no key for comes as an input method sends it.
    PostMessageW(KeyboardTarget(shown), WM_CHAR, character, 1);
    shown.deliver();
}

bool PutOnClipboard(HWND owner, std::u16string_view text) {
    // The clipboard text ends at its first NUL, as every program that pastes it reads it.
    const std::size_t bytes = (text.size() + 1) * sizeof(char16_t);
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory == nullptr)
        return false;
    auto* const copy = static_cast<char16_t*>(GlobalLock(memory));
    std::memcpy(copy, text.data(), text.size() * sizeof(char16_t));
    copy[text.size()] = u'\0';
    GlobalUnlock(memory);
    if (!OpenClipboard(owner)) {
        GlobalFree(memory);
        return false;
    }
    EmptyClipboard();
    const bool placed = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    if (!placed)
        GlobalFree(memory);
    return placed;
}

// Screen coordinates of a point, and the window under it, as the mouse would find it.
struct UnderPoint {
    HWND window;
    POINT client;
};

UnderPoint WindowUnder(HWND mainWindow, POINT screen) {
    POINT inClient = screen;
    ScreenToClient(mainWindow, &inClient);
    HWND under = ChildWindowFromPointEx(mainWindow, inClient, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED);
    if (under == nullptr)
        under = mainWindow;
    POINT client = screen;
    ScreenToClient(under, &client);
    return {under, client};
}

class Sender {
public:
    explicit Sender(WatchedFrmCalc& shown) : shown_(shown) {}

    SentEvent operator()(const monkey::TypeCharacter& event) {
        const HWND target = KeyboardTarget(shown_);
        SentEvent sent{std::string("type '") + event.character + "' into " + NameOf(shown_, target),
                       {},
                       event.character == ' ' ? PushButtonOf(shown_, target) : std::nullopt};
        Type(shown_, static_cast<char16_t>(event.character));
        return sent;
    }

    SentEvent operator()(const monkey::PressEditingKey& event) {
        const HWND target = KeyboardTarget(shown_);
        // Space presses the focused button, and so does Enter, as in every Windows dialog;
        // Esc belongs to no button. Alt+F4 closes the window it reaches.
        const bool pressesButton =
            event.key == EditingKey::Space || event.key == EditingKey::Return;
        SentEvent sent{std::string(monkey::NameOf(event.key)) + " in " + NameOf(shown_, target),
                       {},
                       pressesButton ? PushButtonOf(shown_, target) : std::nullopt,
                       event.key == EditingKey::AltF4};
        const VirtualKey key = VirtualKeyOf(event.key);
        Keystroke(shown_, key.code, key.modifiers);
        return sent;
    }

    SentEvent operator()(const monkey::PressAltKey& event) {
        SentEvent sent{std::string("Alt+") + event.letter + " in " +
                           NameOf(shown_, KeyboardTarget(shown_)),
                       {},
                       monkey::ButtonWithAccessKey(static_cast<char16_t>(event.letter))};
        Keystroke(shown_, static_cast<UINT>(event.letter), kAlt);
        return sent;
    }

    SentEvent operator()(const monkey::ClickControl& event) {
        RECT bounds{};
        GetWindowRect(shown_.controlWindow(event.control), &bounds);
        const POINT centre{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
        const UnderPoint under = WindowUnder(shown_.handle(), centre);
        SentEvent sent{"click " + NameOf(shown_, under.window), ControlOf(shown_, under.window),
                       PushButtonOf(shown_, under.window)};
        const LPARAM at = MAKELPARAM(under.client.x, under.client.y);
        PostMessageW(under.window, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(under.window, WM_LBUTTONUP, 0, at);
        shown_.deliver();
        return sent;
    }

    SentEvent operator()(const monkey::ClickMenuEntry& event) {
        const HWND mainWindow = shown_.handle();
        RECT item{};
        GetMenuItemRect(mainWindow, GetMenu(mainWindow), static_cast<UINT>(event.entry), &item);
        const POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
        SetCursorPos(centre.x, centre.y);
        const LPARAM at = MAKELPARAM(centre.x, centre.y);
        // The press starts the menu's own loop, which takes the release from the queue.
        PostMessageW(mainWindow, WM_NCLBUTTONDOWN, HTMENU, at);
        PostMessageW(mainWindow, WM_LBUTTONUP, 0, at);
        shown_.deliver();
        return {"click menu " + std::string(kFrmCalcMenuBar[event.entry].name), {}, {}};
    }

    SentEvent operator()(const monkey::PasteIntoFocus& event) {
        const HWND target = KeyboardTarget(shown_);
        const bool placed = PutOnClipboard(shown_.handle(), Pasted(*event.text));
        SentEvent sent{std::string("paste ") + event.text->name + " into " +
                           NameOf(shown_, target) + (placed ? "" : " (the clipboard refused it)"),
                       {},
                       {}};
        Keystroke(shown_, 'V', kControl);
        return sent;
    }

    SentEvent operator()(const monkey::InsertIntoBox& event) {
        const HWND box = shown_.controlWindow(event.box);
        const std::u16string& text = event.text->text;
        if (text.size() <= kLongestTyped) {
            // As an input method delivers its result, whether or not the box has the focus.
            for (const char16_t unit : text)
                PostMessageW(box, WM_CHAR, unit, 1);
            shown_.deliver();
            return {
                std::string("type ") + event.text->name + " into " + NameOf(shown_, box), {}, {}};
        }
        const bool placed = PutOnClipboard(shown_.handle(), Pasted(*event.text));
        // Paste from the box's context menu.
        PostMessageW(box, WM_PASTE, 0, 0);
        shown_.deliver();
        return {std::string("paste ") + event.text->name + " into " + NameOf(shown_, box) +
                    " from its menu" + (placed ? "" : " (the clipboard refused it)"),
                {},
                {}};
    }

    SentEvent operator()(const monkey::CloseWindow&) {
        // What the title bar's close box sends once it is released over it.
        PostMessageW(shown_.handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
        shown_.deliver();
        return {"close the window", {}, {}, true};
    }

private:
    WatchedFrmCalc& shown_;
};

} // namespace

SentEvent Win32Events::sendNext(WatchedFrmCalc& shown) {
    return std::visit(Sender(shown), chooser_.next(shown.boxes()));
}

} // namespace orvante::win32::test
