#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace orvante {

// Shows a message over the window and returns once it is dismissed. Tests put a recorder here.
using MessagePresenter = std::function<void(QWidget& parent, const QString& text)>;

// The application's message box: modal, no icon, OK only, titled with the application title.
void ShowMessageBox(QWidget& parent, const QString& text);

} // namespace orvante
