/*
 * Turns the events picked by the seeded chooser into Qt input and reports what was sent. sendNext
 * finds the receiving widget, and std::visit picks the send overload for the event's type. The
 * overload delivers the input and returns a SentEvent holding a description, the control clicked
 * if there was one, and the button whose handler is now owed. CheckActivation compares that last
 * part with the clicks in the log, so a wrong answer here shows up as a broken invariant even when
 * the window behaved.
 */
#include "tests/monkey/random_events.h"

#include "tests/monkey/hostile_texts.h"
#include "tests/monkey/watched_window.h"
#include "window/frm_calc_layout.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace orvante::monkey {
namespace {

struct QtKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

QtKey QtKeyOf(EditingKey key) {
    switch (key) {
    case EditingKey::Backspace:
        return {Qt::Key_Backspace, Qt::NoModifier};
    case EditingKey::Delete:
        return {Qt::Key_Delete, Qt::NoModifier};
    case EditingKey::Left:
        return {Qt::Key_Left, Qt::NoModifier};
    case EditingKey::Right:
        return {Qt::Key_Right, Qt::NoModifier};
    case EditingKey::Home:
        return {Qt::Key_Home, Qt::NoModifier};
    case EditingKey::ShiftEnd:
        return {Qt::Key_End, Qt::ShiftModifier};
    case EditingKey::Space:
        return {Qt::Key_Space, Qt::NoModifier};
    case EditingKey::Return:
        return {Qt::Key_Return, Qt::NoModifier};
    case EditingKey::Escape:
        return {Qt::Key_Escape, Qt::NoModifier};
    case EditingKey::Tab:
        return {Qt::Key_Tab, Qt::NoModifier};
    // Qt reports Shift+Tab as Key_Backtab with Shift still held, so the key changes here as well
    // as the modifier.
    case EditingKey::ShiftTab:
        return {Qt::Key_Backtab, Qt::ShiftModifier};
    case EditingKey::CtrlA:
        return {Qt::Key_A, Qt::ControlModifier};
    case EditingKey::CtrlX:
        return {Qt::Key_X, Qt::ControlModifier};
    case EditingKey::CtrlC:
        return {Qt::Key_C, Qt::ControlModifier};
    case EditingKey::CtrlZ:
        return {Qt::Key_Z, Qt::ControlModifier};
    case EditingKey::CtrlShiftZ:
        return {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier};
    case EditingKey::AltF4:
        return {Qt::Key_F4, Qt::AltModifier};
    }
    return {Qt::Key_unknown, Qt::NoModifier};
}

std::string WidgetName(const QWidget& widget) {
    const QString name = widget.objectName();
    return name.isEmpty() ? std::string(widget.metaObject()->className()) : name.toStdString();
}

// The control a push button stands for; every push button on frmCalc runs a handler.
std::optional<ControlId> ButtonOf(const QWidget& widget) {
    // A text box or label leaves here, so a space typed into a box owes no click.
    if (qobject_cast<const QPushButton*>(&widget) == nullptr)
        return std::nullopt;
    // The layout name is compared with its explicit length, so it need not end in a null. A push
    // button with no matching entry owes nothing.
    for (const ControlLayout& layout : kFrmCalcControls)
        if (widget.objectName() ==
            QLatin1String(layout.name.data(), static_cast<qsizetype>(layout.name.size())))
            return layout.id;
    return std::nullopt;
}

} // namespace

SentEvent RandomEvents::sendNext(WatchedWindow& shown) {
    // Chosen before the event goes out, so the description names the widget that received it even
    // when the event moves the focus.
    QWidget* focus = QApplication::focusWidget();
    QWidget& target = focus != nullptr ? *focus : static_cast<QWidget&>(shown.window());
    // The choice depends on the current box texts as well as the seed, so a replay needs the
    // window to answer as it did before.
    return std::visit([&](const auto& event) { return send(event, shown, target); },
                      chooser_.next(shown.boxes()));
}

// A space typed on a focused push button presses it just as EditingKey::Space does, so it owes
// that button's handler. Other characters owe none.
SentEvent RandomEvents::send(const TypeCharacter& event, WatchedWindow&, QWidget& target) {
    QTest::keyClick(&target, event.character);
    return {std::string("type '") + event.character + "' into " + WidgetName(target),
            {},
            event.character == ' ' ? ButtonOf(target) : std::nullopt};
}

SentEvent RandomEvents::send(const PressEditingKey& event, WatchedWindow&, QWidget& target) {
    const QtKey key = QtKeyOf(event.key);
    QTest::keyClick(&target, key.key, key.modifiers);
    // Space presses the focused button; Enter and Esc belong to no button.
    return {std::string(NameOf(event.key)) + " in " + WidgetName(target),
            {},
            event.key == EditingKey::Space ? ButtonOf(target) : std::nullopt};
}

// The letter must be a capital: 'C' gives Qt::Key_A + 2, which is Qt::Key_C. The owed button is
// looked up by letter and not by focus, because an access key works from whichever control has the
// focus.
SentEvent RandomEvents::send(const PressAltKey& event, WatchedWindow&, QWidget& target) {
    QTest::keyClick(&target, static_cast<Qt::Key>(Qt::Key_A + (event.letter - 'A')),
                    Qt::AltModifier);
    return {std::string("Alt+") + event.letter + " in " + WidgetName(target),
            {},
            ButtonWithAccessKey(static_cast<char16_t>(event.letter))};
}

// The one overload that fills in the clicked control, which CheckWindow needs to tell that a click
// on txtResult should move the focus.
SentEvent RandomEvents::send(const ClickControl& event, WatchedWindow& shown, QWidget&) {
    QWidget& control = shown.control(event.control);
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
    return {"click " + WidgetName(control), event.control, ButtonOf(control)};
}

// The entry is an index into the menu bar's top-level actions and must be below their count, as
// at() requires.
SentEvent RandomEvents::send(const ClickMenuEntry& event, WatchedWindow& shown, QWidget&) {
    QMenuBar& bar = *shown.window().menuBar();
    QAction* entry = bar.actions().at(static_cast<qsizetype>(event.entry));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(entry).center());
    return {"click menu " + entry->objectName().toStdString(), {}, {}};
}

// Goes through the clipboard and Ctrl+V, so the focused widget's own key handling decides what
// happens. The clipboard keeps the text afterwards.
SentEvent RandomEvents::send(const PasteIntoFocus& event, WatchedWindow&, QWidget& target) {
    QApplication::clipboard()->setText(QString::fromStdU16String(event.text->text));
    QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
    return {std::string("paste ") + event.text->name + " into " + WidgetName(target), {}, {}};
}

// Needs neither focus nor clipboard: insert puts the text at the box's cursor, replacing any
// selection.
SentEvent RandomEvents::send(const InsertIntoBox& event, WatchedWindow& shown, QWidget&) {
    QLineEdit& box = shown.box(event.box);
    box.insert(QString::fromStdU16String(event.text->text));
    return {std::string("insert ") + event.text->name + " into " + WidgetName(box), {}, {}};
}

SentEvent RandomEvents::send(const CloseWindow&, WatchedWindow& shown, QWidget&) {
    // The close event the title bar's close box sends; the window must not refuse it.
    shown.window().close();
    // The final true tells EndsApplication that the window was meant to go; without it CheckWindow
    // would report the closed window as a violation.
    return {"close the window", {}, {}, true};
}

} // namespace orvante::monkey
