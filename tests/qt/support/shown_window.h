#pragma once

// frmCalc as the user gets it: built, shown and active, with its message boxes recorded
// instead of shown. Controls are found by their object names, which are the control names.

#include "window/qt/qt_calculator_window.h"

#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QString>

#include <memory>

namespace orvante::qt_testing {

// A message, with the three boxes' texts and the focus at the moment it was shown.
struct ShownMessage {
    QString text;
    QString num1;
    QString num2;
    QString result;
    QString focus;
};

class ShownWindow {
public:
    ShownWindow();
    explicit ShownWindow(MessagePresenter presenter);

    QtCalculatorWindow& window() { return *window_; }
    QWidget& widget(const QString& name) const;
    QLineEdit& box(const QString& name) const;
    QPushButton& button(const QString& name) const;

    // Object name of the widget with the keyboard focus, or "(none)".
    static QString focusName();

    QStringList messageTexts() const;
    const QList<ShownMessage>& messages() const { return *messages_; }

private:
    void show(MessagePresenter presenter);

    std::shared_ptr<QList<ShownMessage>> messages_ = std::make_shared<QList<ShownMessage>>();
    std::unique_ptr<QtCalculatorWindow> window_;
};

} // namespace orvante::qt_testing
