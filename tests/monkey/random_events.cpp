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

#include <algorithm>
#include <array>
#include <string_view>

namespace orvante::monkey {
namespace {

struct NamedKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const std::array kEditingKeys{
    NamedKey{"Backspace", Qt::Key_Backspace, Qt::NoModifier},
    NamedKey{"Delete", Qt::Key_Delete, Qt::NoModifier},
    NamedKey{"Left", Qt::Key_Left, Qt::NoModifier},
    NamedKey{"Right", Qt::Key_Right, Qt::NoModifier},
    NamedKey{"Home", Qt::Key_Home, Qt::NoModifier},
    NamedKey{"Shift+End", Qt::Key_End, Qt::ShiftModifier},
    NamedKey{"Space", Qt::Key_Space, Qt::NoModifier},
    NamedKey{"Return", Qt::Key_Return, Qt::NoModifier},
    NamedKey{"Escape", Qt::Key_Escape, Qt::NoModifier},
    NamedKey{"Tab", Qt::Key_Tab, Qt::NoModifier},
    NamedKey{"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
    NamedKey{"Ctrl+A", Qt::Key_A, Qt::ControlModifier},
    NamedKey{"Ctrl+X", Qt::Key_X, Qt::ControlModifier},
    NamedKey{"Ctrl+C", Qt::Key_C, Qt::ControlModifier},
    NamedKey{"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier},
    NamedKey{"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier},
    NamedKey{"Alt+F4", Qt::Key_F4, Qt::AltModifier},
};

// Digits and the characters of a number come most often, so boxes often hold real numbers.
constexpr std::size_t kHugeText = 1 << 16;

constexpr std::string_view kTyped = "0123456789012345678900.-+Ee,&HhOo $xa";

std::string WidgetName(const QWidget& widget) {
    const QString name = widget.objectName();
    return name.isEmpty() ? std::string(widget.metaObject()->className()) : name.toStdString();
}

// The control a push button stands for; every push button on frmCalc runs a handler.
std::optional<ControlId> ButtonOf(const QWidget& widget) {
    if (qobject_cast<const QPushButton*>(&widget) == nullptr)
        return std::nullopt;
    for (const ControlLayout& layout : kFrmCalcControls)
        if (widget.objectName() ==
            QLatin1String(layout.name.data(), static_cast<qsizetype>(layout.name.size())))
            return layout.id;
    return std::nullopt;
}

} // namespace

std::size_t RandomEvents::below(std::size_t bound) {
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_);
}

const HostileText& RandomEvents::pickHostile() {
    // A few megabytes a run: enough to see the window live with one, not enough to be slow.
    if (below(150) == 0)
        return MegabyteOfDigits();
    return HostileTexts()[below(HostileTexts().size())];
}

SentEvent RandomEvents::sendNext(WatchedWindow& shown) {
    QWidget* focus = QApplication::focusWidget();
    QWidget& target = focus != nullptr ? *focus : static_cast<QWidget&>(shown.window());
    // A box holding a megabyte gets a handful of events, then Clear, as a user would.
    const Boxes boxes = shown.boxes();
    if (std::max(boxes.num1.size(), boxes.num2.size()) > kHugeText && below(4) == 0) {
        QWidget& clear = shown.control(ControlId::cmdClear);
        QTest::mouseClick(&clear, Qt::LeftButton, {}, clear.rect().center());
        return {"click cmdClear on a huge box", ControlId::cmdClear, ControlId::cmdClear};
    }
    const std::size_t roll = below(100);
    if (roll < 34)
        return typeCharacter(target);
    if (roll < 56)
        return pressEditingKey(target);
    if (roll < 60)
        return pressAltKey(target);
    if (roll < 80)
        return clickControl(shown);
    if (roll < 90)
        return pasteIntoFocus(target);
    if (roll < 99)
        return insertIntoBox(shown);
    // The close event the title bar's close box sends; the window must not refuse it.
    shown.window().close();
    return {"close the window", {}, {}, true};
}

SentEvent RandomEvents::typeCharacter(QWidget& target) {
    const char typed = kTyped[below(kTyped.size())];
    QTest::keyClick(&target, typed);
    return {std::string("type '") + typed + "' into " + WidgetName(target),
            {},
            typed == ' ' ? ButtonOf(target) : std::nullopt};
}

SentEvent RandomEvents::pressEditingKey(QWidget& target) {
    const NamedKey& key = kEditingKeys[below(kEditingKeys.size())];
    QTest::keyClick(&target, key.key, key.modifiers);
    // Space presses the focused button; Enter and Esc belong to no button.
    return {std::string(key.name) + " in " + WidgetName(target),
            {},
            key.key == Qt::Key_Space ? ButtonOf(target) : std::nullopt};
}

SentEvent RandomEvents::pressAltKey(QWidget& target) {
    // The access keys, the two menu entries, and any other letter, which selects nothing.
    constexpr std::string_view kLetters = "CXFA";
    const std::size_t pick = below(kLetters.size() + 1);
    const char letter =
        pick < kLetters.size() ? kLetters[pick] : static_cast<char>('A' + below(26));
    QTest::keyClick(&target, static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), Qt::AltModifier);
    std::optional<ControlId> activates;
    if (letter == 'C')
        activates = ControlId::cmdClear;
    if (letter == 'X')
        activates = ControlId::cmdExit;
    return {std::string("Alt+") + letter + " in " + WidgetName(target), {}, activates};
}

SentEvent RandomEvents::clickControl(WatchedWindow& shown) {
    const std::size_t menuEntries = kFrmCalcMenuBar.size();
    const std::size_t pick = below(kFrmCalcControls.size() + menuEntries);
    if (pick < kFrmCalcControls.size()) {
        const ControlId id = kFrmCalcControls[pick].id;
        QWidget& control = shown.control(id);
        QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
        return {"click " + WidgetName(control), id, ButtonOf(control)};
    }
    QMenuBar& bar = *shown.window().menuBar();
    QAction* entry = bar.actions().at(static_cast<qsizetype>(pick - kFrmCalcControls.size()));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(entry).center());
    return {"click menu " + entry->objectName().toStdString(), {}, {}};
}

SentEvent RandomEvents::pasteIntoFocus(QWidget& target) {
    const HostileText& hostile = pickHostile();
    QApplication::clipboard()->setText(QString::fromStdU16String(hostile.text));
    QTest::keyClick(&target, Qt::Key_V, Qt::ControlModifier);
    return {std::string("paste ") + hostile.name + " into " + WidgetName(target), {}, {}};
}

SentEvent RandomEvents::insertIntoBox(WatchedWindow& shown) {
    const HostileText& hostile = pickHostile();
    QLineEdit& box = shown.box(below(2) == 0 ? ControlId::txtNum1 : ControlId::txtNum2);
    // As an input method would: at the caret, over any selection.
    box.insert(QString::fromStdU16String(hostile.text));
    return {std::string("insert ") + hostile.name + " into " + WidgetName(box), {}, {}};
}

} // namespace orvante::monkey
