#include "window/win32/message_loop.h"

namespace orvante::win32 {

void RouteMessage(HWND dialog, MSG& message) {
    if (dialog != nullptr && IsWindow(dialog) && IsDialogMessageW(dialog, &message))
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
