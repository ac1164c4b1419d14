#include "window/win32/message_box_presenter.h"
#include "window/win32/native_text.h"

namespace orvante::win32 {

void MessageBoxPresenter::present(HWND owner, std::u16string_view title,
                                  std::u16string_view message) {
    const std::wstring caption = WideText(title);
    const std::wstring text = WideText(message);
    MessageBoxW(owner, text.c_str(), caption.c_str(), MB_OK | MB_APPLMODAL);
}

} // namespace orvante::win32
