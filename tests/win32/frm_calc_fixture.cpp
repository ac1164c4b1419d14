/*
 * Drives a real calculator window from the test's own thread and lets it settle after each step.
 * Text changes, button clicks and focus moves are made by direct calls, while keys, mouse presses
 * and closing are posted to the queue. Both kinds end in pump, which empties the queue through the
 * application's routing and notes a quit request. Tests can therefore check boxes, focus and
 * messages as soon as a helper returns.
 */
#include "tests/win32/frm_calc_fixture.h"

#include "tests/win32/held_modifiers.h"
#include "window/win32/message_loop.h"

#include <functional>
#include <utility>

namespace orvante::win32::test {
namespace {

constexpr LPARAM kKeyRepeatOnce = 1;
// Bit 29 of a key message's lParam says that Alt was down.
constexpr LPARAM kAltHeld = LPARAM{1} << 29;

} // namespace

// With no presenter given, the window gets a reference to the recorder, not a copy, so tests read
// the same record it writes to. The recorder is declared before the window and so outlives it.
FrmCalcFixture::FrmCalcFixture(MessagePresenter presenter, std::optional<UiaNotification> uia)
    : frmCalc(std::make_unique<SpiedWindow>(
          GetModuleHandleW(nullptr),
          presenter ? std::move(presenter) : MessagePresenter(std::ref(messages)), uia)) {
    mainWindow = frmCalc->handle();
    frmCalc->show(SW_SHOWNORMAL);
    pump();
}

FrmCalcFixture::~FrmCalcFixture() {
    // The window goes first, then the queue is drained, so that a WM_QUIT left by its end does not
    // reach the next test on this thread.
    frmCalc.reset();
    pump();
}

ControlId FrmCalcFixture::focused() const {
    const HWND focus = GetFocus();
    for (const ControlLayout& row : kFrmCalcControls) {
        if (control(row.id) == focus)
            return row.id;
    }
    ADD_FAILURE() << "the focus is on no control of frmCalc";
    // The label takes no focus, so this value cannot match an expected control by chance.
    return ControlId::lblBCalc;
}

void FrmCalcFixture::paste(ControlId box, std::u16string_view text) {
    const std::wstring wide = WideText(text);
    SendMessageW(control(box), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    pump();
}

void FrmCalcFixture::click(ControlId button) {
    SendMessageW(control(button), BM_CLICK, 0, 0);
    pump();
}

void FrmCalcFixture::clickInside(ControlId id) {
    const HWND box = control(id);
    const LPARAM inside = MAKELPARAM(4, 4);
    PostMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, inside);
    PostMessageW(box, WM_LBUTTONUP, 0, inside);
    pump();
}

void FrmCalcFixture::focus(ControlId id) {
    SetFocus(control(id));
    pump();
}

void FrmCalcFixture::typeKey(char16_t key) {
    PostMessageW(GetFocus(), WM_CHAR, key, kKeyRepeatOnce);
    pump();
}

void FrmCalcFixture::pressKey(UINT virtualKey) {
    PostMessageW(GetFocus(), WM_KEYDOWN, virtualKey, kKeyRepeatOnce);
    pump();
}

void FrmCalcFixture::pressShifted(UINT virtualKey) {
    // Must live until pressKey has pumped, because the key state is read when the message is
    // routed, not when it is posted.
    const HeldModifiers shift(kShift);
    pressKey(virtualKey);
}

void FrmCalcFixture::pressAlt(char16_t letter) {
    PostMessageW(GetFocus(), WM_SYSCHAR, letter, kKeyRepeatOnce | kAltHeld);
    pump();
}

void FrmCalcFixture::closeWindow() {
    PostMessageW(mainWindow, WM_CLOSE, 0, 0);
    pump();
}

void FrmCalcFixture::pump() {
    MSG message{};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // WM_QUIT belongs to no window, so it is recorded and not routed. The loop goes on, so
        // messages behind it are still delivered.
        if (message.message == WM_QUIT) {
            quitPosted = true;
            exitCode = message.wParam;
            continue;
        }
        RouteMessage(mainWindow, message);
    }
}

} // namespace orvante::win32::test
