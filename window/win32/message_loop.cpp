#include "window/win32/message_loop.h"

namespace orvante::win32 {
namespace {

// The dialog manager takes a letter typed on a control that wants no characters (a push
// button) as that control's access key. Here only Alt makes an access key, as on every other
// front end: the two access keys are Clear and Exit, and a stray "x" after clicking a button
// must not end the program and take the typed numbers with it.
bool IsLetterForAControlThatTakesNone(const MSG& message) {
    if (message.message != WM_CHAR || message.wParam < L' ')
        return false;
    const LRESULT wants = SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam,
                                       reinterpret_cast<LPARAM>(&message));
    return (wants & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) == 0;
}

// The dialog manager lets Enter press only a default push button, and frmCalc has none (Enter
// in a box presses nothing); a focused button is pressed by Enter as by Space, as Windows
// users expect of the button they tabbed to.
bool IsEnterOnAPushButton(HWND dialog, const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_RETURN ||
        !IsChild(dialog, message.hwnd))
        return false;
    const LRESULT code = SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam,
                                      reinterpret_cast<LPARAM>(&message));
    return (code & (DLGC_UNDEFPUSHBUTTON | DLGC_DEFPUSHBUTTON)) != 0;
}

} // namespace

void RouteMessage(HWND dialog, MSG& message) {
    const bool isDialog = dialog != nullptr && IsWindow(dialog);
    if (isDialog && IsEnterOnAPushButton(dialog, message)) {
        SendMessageW(message.hwnd, BM_CLICK, 0, 0);
        return;
    }
    if (isDialog && !IsLetterForAControlThatTakesNone(message) &&
        IsDialogMessageW(dialog, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

int RunMessageLoop(HWND dialog) {
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == 0)
            return static_cast<int>(message.wParam);
        if (got == -1)
            return 1;
        RouteMessage(dialog, message);
    }
}

} // namespace orvante::win32
