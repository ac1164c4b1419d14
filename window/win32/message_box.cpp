/*
 * Converts both texts to null-terminated wide strings, held in locals that outlive the modal
 * MessageBoxW call using them.
 */
#include "window/win32/message_box.h"

#include "window/win32/native_text.h"

namespace orvante::win32 {

void ShowMessageBox(HWND owner, std::u16string_view title, std::u16string_view text) {
    const std::wstring caption = WideText(title);
    const std::wstring wide = WideText(text);
    MessageBoxW(owner, wide.c_str(), caption.c_str(), MB_OK | MB_APPLMODAL);
}

} // namespace orvante::win32
