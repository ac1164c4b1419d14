#pragma once

// frmCalc as the user gets it: built, shown and active, with its message boxes recorded
// instead of shown. Controls are found by their ids, through the layout table's names, which
// are their object names.

#include "window/control_id.h"
#include "window/qt/qt_calculator_window.h"

#include <QLineEdit>
#include <QList>
#include <QMetaType>
#include <QPushButton>
#include <QString>

#include <memory>

// So that data-driven tests can take controls as a column.
Q_DECLARE_METATYPE(orvante::ControlId)

namespace orvante::qt::test {

// The control's object name, as focusName() and the messages' focus report it.
QString ControlName(ControlId id);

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

    QtCalculatorWindow& window() const { return *window_; }
    QWidget& widget(ControlId id) const;
    QLineEdit& box(ControlId id) const;
    QPushButton& button(ControlId id) const;

    // Object name of the widget with the keyboard focus, or "(none)".
    static QString focusName();

    QStringList messageTexts() const;
    const QList<ShownMessage>& messages() const { return *messages_; }

private:
    void show(MessagePresenter presenter);

    std::shared_ptr<QList<ShownMessage>> messages_ = std::make_shared<QList<ShownMessage>>();
    std::unique_ptr<QtCalculatorWindow> window_;
};

} // namespace orvante::qt::test
