#pragma once

#include "window/win32/win32_api.h"

#include <functional>
#include <string_view>

namespace orvante::win32 {

// Shows a message over the window and returns once it is dismissed. Tests put a recorder
// here: they cannot dismiss a real modal box.
using MessagePresenter =
    std::function<void(HWND owner, std::u16string_view title, std::u16string_view text)>;

// The application's message box: MessageBoxW, modal, OK only, no icon.
void ShowMessageBox(HWND owner, std::u16string_view title, std::u16string_view text);

} // namespace orvante::win32
