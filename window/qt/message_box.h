#pragma once

#include <functional>
#include <string_view>

class QWidget;

namespace orvante {

// Shows a message over the window and returns once it is dismissed. Tests put a recorder here.
using MessagePresenter =
    std::function<void(QWidget& owner, std::u16string_view title, std::u16string_view text)>;

// The application's message box: QMessageBox, modal, OK only, no icon.
void ShowMessageBox(QWidget& owner, std::u16string_view title, std::u16string_view text);

} // namespace orvante
