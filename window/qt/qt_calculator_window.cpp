#include "window/qt/qt_calculator_window.h"

#include "window/qt/centre_on_screen.h"
#include "window/qt/click_notifier.h"
#include "window/qt/client_area.h"
#include "window/qt/controls_from_layout.h"
#include "window/qt/desktop_palette_watcher.h"
#include "window/qt/font_substitutes.h"
#include "window/qt/qt_text.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>

#include <stdexcept>
#include <utility>

namespace orvante {

QtCalculatorWindow::QtCalculatorWindow(MessagePresenter presenter, QWidget* parent)
    : QMainWindow(parent), presenter_(std::move(presenter)), client_(new ClientArea(this)) {
    setObjectName(QStringFromLatin1(kFrmCalc.name));
    setWindowTitle(QStringFromText(kFrmCalc.caption));
    // A fixed single border: a caption with minimise and close, no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    RegisterFontSubstitutes();
    buildMenuBar();
    setCentralWidget(client_);
    buildControls();
    applyColours();
    auto* scheme = new DesktopPaletteWatcher(this);
    connect(scheme, &DesktopPaletteWatcher::changed, this, &QtCalculatorWindow::applyColours);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    focusFirstNumber();
}

void QtCalculatorWindow::buildMenuBar() {
    auto* bar = new QMenuBar(this);
    for (const MenuEntry& entry : kFrmCalcMenuBar) {
        // Entries without menus: choosing one triggers an action that nothing listens to.
        QAction* action = bar->addAction(QStringFromText(entry.caption));
        action->setObjectName(QStringFromLatin1(entry.name));
    }
    setMenuBar(bar);
}

void QtCalculatorWindow::buildControls() {
    QWidget* previous = nullptr;
    for (const ControlLayout& layout : kFrmCalcControls) {
        QWidget& control = CreateControl(layout, *client_);
        controls_[static_cast<std::size_t>(layout.id)] = &control;
        wireEvents(layout.id, control);
        if (control.focusPolicy() & Qt::TabFocus) {
            if (previous != nullptr)
                setTabOrder(previous, &control);
            previous = &control;
        }
    }
}

void QtCalculatorWindow::wireEvents(ControlId id, QWidget& control) {
    // Every event goes to dispatch; the wiring table alone decides whether anything runs.
    if (auto* button = qobject_cast<QPushButton*>(&control)) {
        connect(button, &QPushButton::clicked, this, [this, id] { dispatch(id, Event::Click); });
        return;
    }
    if (auto* lineEdit = qobject_cast<QLineEdit*>(&control)) {
        // textChanged comes for typing, deleting, cutting, pasting and setText alike, inside
        // the call that changed the text.
        connect(lineEdit, &QLineEdit::textChanged, this,
                [this, id] { dispatch(id, Event::Change); });
    }
    auto* clicks = new ClickNotifier(control);
    connect(clicks, &ClickNotifier::clicked, this, [this, id] { dispatch(id, Event::Click); });
}

void QtCalculatorWindow::applyColours() {
    const QPalette desktop = QApplication::palette();
    client_->applyColours(desktop);
    for (const ControlLayout& layout : kFrmCalcControls)
        ApplyControlColours(control(layout.id), layout, desktop);
}

QWidget& QtCalculatorWindow::control(ControlId id) const {
    return *controls_.at(static_cast<std::size_t>(id));
}

QLineEdit& QtCalculatorWindow::box(ControlId id) const {
    auto* lineEdit = qobject_cast<QLineEdit*>(&control(id));
    if (lineEdit == nullptr)
        throw std::invalid_argument("not a text box");
    return *lineEdit;
}

std::u16string QtCalculatorWindow::text(ControlId id) const {
    return TextFromQString(box(id).text());
}

void QtCalculatorWindow::setText(ControlId id, std::u16string_view text) {
    // QLineEdit signals textChanged only when the text differs, and does so before returning.
    box(id).setText(QStringFromText(text));
}

void QtCalculatorWindow::focusFirstNumber() {
    box(ControlId::txtNum1).setFocus(Qt::OtherFocusReason);
}

void QtCalculatorWindow::showMessage(std::u16string_view message) {
    presenter_(*this, QStringFromText(message));
}

std::u16string QtCalculatorWindow::decimalSeparator() const {
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? u"." : TextFromQString(point);
}

void QtCalculatorWindow::endApplication() {
    close();
    QCoreApplication::quit();
}

void QtCalculatorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!placed_) {
        placed_ = true;
        CentreOnScreen(*this);
    }
}

} // namespace orvante
