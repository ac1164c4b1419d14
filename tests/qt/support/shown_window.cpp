#include "tests/qt/support/shown_window.h"

#include "window/qt/native_text.h"

#include <QApplication>
#include <QTest>

#include <stdexcept>

namespace orvante::qt_testing {
namespace {

MessagePresenter RecorderInto(std::shared_ptr<QList<ShownMessage>> messages) {
    return [messages](QWidget& parent, std::u16string_view /*title*/, std::u16string_view text) {
        const auto boxText = [&parent](const char* name) {
            auto* box = parent.findChild<QLineEdit*>(QString::fromLatin1(name));
            return box != nullptr ? box->text() : QStringLiteral("(missing)");
        };
        messages->append({QStringFromText(text), boxText("txtNum1"), boxText("txtNum2"),
                          boxText("txtResult"), ShownWindow::focusName()});
    };
}

template <class Widget> Widget& FindByName(const QWidget& parent, const QString& name) {
    auto* found = parent.findChild<Widget*>(name);
    if (found == nullptr)
        throw std::runtime_error("no such control: " + name.toStdString());
    return *found;
}

} // namespace

ShownWindow::ShownWindow() {
    show(RecorderInto(messages_));
}

ShownWindow::ShownWindow(MessagePresenter presenter) {
    show(std::move(presenter));
}

void ShownWindow::show(MessagePresenter presenter) {
    window_ = std::make_unique<QtCalculatorWindow>(std::move(presenter));
    window_->show();
    if (!QTest::qWaitForWindowActive(window_.get()))
        throw std::runtime_error("frmCalc did not become active");
}

QWidget& ShownWindow::widget(const QString& name) const {
    return FindByName<QWidget>(*window_, name);
}

QLineEdit& ShownWindow::box(const QString& name) const {
    return FindByName<QLineEdit>(*window_, name);
}

QPushButton& ShownWindow::button(const QString& name) const {
    return FindByName<QPushButton>(*window_, name);
}

QString ShownWindow::focusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
}

QStringList ShownWindow::messageTexts() const {
    QStringList texts;
    for (const ShownMessage& message : *messages_)
        texts.append(message.text);
    return texts;
}

} // namespace orvante::qt_testing
