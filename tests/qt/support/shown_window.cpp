/*
 * Builds the calculator window, shows it and waits until it is active, so tests start with working
 * keyboard focus. Controls are looked up by the object names in the layout table. Unless the
 * caller brings its own presenter, each message goes into a list together with the box texts and
 * focus of that moment.
 */
#include "tests/qt/support/shown_window.h"

#include "window/frm_calc_layout.h"
#include "window/qt/native_text.h"

#include <QApplication>
#include <QTest>

#include <stdexcept>

namespace orvante::qt::test {
namespace {

MessagePresenter RecorderInto(std::shared_ptr<QList<ShownMessage>> messages) {
    // The lambda holds its own share of the list, so it needs no reference back to the
    // ShownWindow.
    return [messages](QWidget& parent, std::u16string_view /*title*/, std::u16string_view text) {
        const auto boxText = [&parent](ControlId id) {
            auto* box = parent.findChild<QLineEdit*>(ControlName(id));
            return box != nullptr ? box->text() : QStringLiteral("(missing)");
        };
        messages->append({QStringFromText(text), boxText(ControlId::txtNum1),
                          boxText(ControlId::txtNum2), boxText(ControlId::txtResult),
                          ShownWindow::focusName()});
    };
}

// A control that has the name but another widget type counts as missing, and the test gets an
// exception instead of a null dereference.
template <class Widget> Widget& FindControl(const QWidget& parent, ControlId id) {
    auto* found = parent.findChild<Widget*>(ControlName(id));
    if (found == nullptr)
        throw std::runtime_error("no such control of its kind: " + std::string(LayoutOf(id).name));
    return *found;
}

} // namespace

QString ControlName(ControlId id) {
    return QStringFromLatin1(LayoutOf(id).name);
}

ShownWindow::ShownWindow() {
    show(RecorderInto(messages_));
}

ShownWindow::ShownWindow(MessagePresenter presenter) {
    // Nothing fills messages_ in this case, so messages() stays empty.
    show(std::move(presenter));
}

void ShownWindow::show(MessagePresenter presenter) {
    window_ = std::make_unique<QtCalculatorWindow>(std::move(presenter));
    window_->show();
    if (!QTest::qWaitForWindowActive(window_.get()))
        throw std::runtime_error("frmCalc did not become active");
}

QWidget& ShownWindow::widget(ControlId id) const {
    return FindControl<QWidget>(*window_, id);
}

QLineEdit& ShownWindow::box(ControlId id) const {
    return FindControl<QLineEdit>(*window_, id);
}

QPushButton& ShownWindow::button(ControlId id) const {
    return FindControl<QPushButton>(*window_, id);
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

} // namespace orvante::qt::test
