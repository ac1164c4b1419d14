/*
 * Builds the calculator's main window from the layout table and lets the calculator logic work it
 * through box ids instead of widgets. Native clicks and text changes go out through dispatch; the
 * overrides come back in to read or replace a box's text, show a message, announce or move the
 * focus. Both directions share controls_, the widget table indexed by ControlId, which
 * buildControls must fill before anything looks up a control or a box.
 */
#include "window/qt/qt_calculator_window.h"

#include "window/control_of_box.h"
#include "window/qt/client_area.h"
#include "window/qt/colours_and_fonts.h"
#include "window/qt/controls_from_layout.h"
#include "window/qt/native_text.h"
#include "window/qt/polite_announcement.h"
#include "window/qt/twips_geometry.h"

#include <QApplication>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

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
    // Comes before the controls are built, so that their fonts can already resolve through the
    // substitutes.
    RegisterFontSubstitutes();
    setMenuBar(&CreateMenuBar(*this));
    setCentralWidget(client_);
    buildControls();
    // Looks up every row's control, so it can only follow buildControls.
    applyColours();
    WatchDesktopPalette(*this, [this] { applyColours(); });
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    focusFirstNumber();
}

void QtCalculatorWindow::buildControls() {
    QWidget* previous = nullptr;
    for (const ControlLayout& layout : kFrmCalcControls) {
        QWidget& control = CreateControl(layout, *client_);
        // The id's numeric value is the slot. The array has one slot per row, so ids must be
        // distinct and run from 0 to the row count less one.
        controls_[static_cast<std::size_t>(layout.id)] = &control;
        // CreateControl has already set the caption, so the initial text dispatches no Change.
        wireEvents(layout.id, control);
        if (control.focusPolicy() & Qt::TabFocus) {
            // Tab follows the order of the layout rows; labels refuse focus and are left out of
            // the chain.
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
        // clicked covers mouse and keyboard alike; going on to NotifyClicks would dispatch a mouse
        // click twice.
        return;
    }
    if (auto* lineEdit = qobject_cast<QLineEdit*>(&control)) {
        // textChanged comes for typing, deleting, cutting, pasting and setText alike, inside
        // the call that changed the text.
        connect(lineEdit, &QLineEdit::textChanged, this,
                [this, id] { dispatch(id, Event::Change); });
    }
    NotifyClicks(control, [this, id] { dispatch(id, Event::Click); });
}

void QtCalculatorWindow::applyColours() {
    // Starts from the application's palette, not a control's, which may already carry its row's
    // colours.
    const QPalette desktop = QApplication::palette();
    client_->applyColours(desktop);
    for (const ControlLayout& layout : kFrmCalcControls)
        ApplyControlColours(control(layout.id), layout, desktop);
}

QWidget& QtCalculatorWindow::control(ControlId id) const {
    return *controls_.at(static_cast<std::size_t>(id));
}

QLineEdit& QtCalculatorWindow::box(Box id) const {
    // Every box's row is a text box (control_of_box.h), which CreateControl makes a QLineEdit.
    return static_cast<QLineEdit&>(control(ControlOf(id)));
}

std::u16string QtCalculatorWindow::boxText(Box id) const {
    return TextFromQString(box(id).text());
}

void QtCalculatorWindow::replaceText(Box id, std::u16string_view text) {
    // textChanged, and with it txtNum2's change handler, runs before this returns.
    box(id).setText(QStringFromText(text));
}

void QtCalculatorWindow::focusFirstNumber() {
    box(Box::txtNum1).setFocus(Qt::OtherFocusReason);
}

void QtCalculatorWindow::presentMessage(std::u16string_view title, std::u16string_view message) {
    presenter_(*this, title, message);
}

void QtCalculatorWindow::announce(Box id, std::u16string_view text) {
    AnnouncePolitely(box(id), QStringFromText(text));
}

std::u16string QtCalculatorWindow::decimalSeparator() const {
    // Asked afresh on each call; a German default locale, for example, gives a comma.
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? u"." : TextFromQString(point);
}

void QtCalculatorWindow::endApplication() {
    close();
    // Only asks the event loop to end, so control still returns to the caller.
    QCoreApplication::quit();
}

void QtCalculatorWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Centres on the first show only; later shows leave the window where the user moved it.
    if (!placed_) {
        placed_ = true;
        CentreOnScreen(*this);
    }
}

} // namespace orvante
