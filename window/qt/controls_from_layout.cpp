#include "window/qt/controls_from_layout.h"

#include "window/qt/colours_and_fonts.h"
#include "window/qt/native_text.h"
#include "window/qt/twips_geometry.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

#include <limits>
#include <utility>

namespace orvante {
namespace {

Qt::Alignment AlignmentOf(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Left:
        return Qt::AlignLeft | Qt::AlignTop;
    case TextAlignment::Centre:
        return Qt::AlignCenter;
    case TextAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

QWidget& CreateTextBox(const ControlLayout& layout, QWidget& parent) {
    auto& box = *new QLineEdit(QStringFromText(layout.caption), &parent);
    // Qt stops at 32767 characters by default; the boxes hold any length.
    box.setMaxLength(std::numeric_limits<int>::max());
    box.setAlignment(AlignmentOf(layout.alignment));
    // A read-only box still takes the focus, by Tab and by click.
    box.setReadOnly(layout.readOnly);
    return box;
}

QWidget& CreatePushButton(const ControlLayout& layout, QWidget& parent) {
    auto& button = *new QPushButton(QStringFromText(layout.caption), &parent);
    // Enter and Esc belong to no button.
    button.setAutoDefault(false);
    button.setDefault(false);
    return button;
}

QWidget& CreateLabel(const ControlLayout& layout, QWidget& parent) {
    auto& label = *new QLabel(QStringFromText(layout.caption), &parent);
    label.setAlignment(AlignmentOf(layout.alignment));
    label.setTextFormat(Qt::PlainText);
    label.setFocusPolicy(Qt::NoFocus);
    return label;
}

QWidget& CreateWidgetOfKind(const ControlLayout& layout, QWidget& parent) {
    switch (layout.kind) {
    case ControlKind::TextBox:
        return CreateTextBox(layout, parent);
    case ControlKind::PushButton:
        return CreatePushButton(layout, parent);
    case ControlKind::Label:
        return CreateLabel(layout, parent);
    }
    return CreateLabel(layout, parent);
}

// Qt's text boxes and labels have no click signal of their own.
class ClickFilter final : public QObject {
public:
    ClickFilter(QWidget& control, std::function<void()> onClick)
        : QObject(&control), onClick_(std::move(onClick)) {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The release completes the click; by then the press has given the box the focus, so
        // a handler that moves the focus elsewhere has the last word.
        if (event->type() == QEvent::MouseButtonRelease) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            const auto* widget = static_cast<QWidget*>(watched);
            if (mouse->button() == Qt::LeftButton &&
                widget->rect().contains(mouse->position().toPoint()))
                onClick_();
        }
        return false; // the control still sees the mouse as usual
    }

private:
    std::function<void()> onClick_;
};

} // namespace

QWidget& CreateControl(const ControlLayout& layout, QWidget& clientArea) {
    QWidget& control = CreateWidgetOfKind(layout, clientArea);
    control.setObjectName(QStringFromLatin1(layout.name));
    control.setGeometry(LogicalRectFromTwips(layout.bounds));
    if (layout.font)
        control.setFont(FontOf(*layout.font));
    if (!layout.tooltip.empty())
        control.setToolTip(QStringFromText(layout.tooltip));
    control.setAccessibleName(QStringFromText(layout.accessibleName));
    return control;
}

QMenuBar& CreateMenuBar(QWidget& window) {
    auto& bar = *new QMenuBar(&window);
    for (const MenuEntry& entry : kFrmCalcMenuBar) {
        // Entries without menus: choosing one triggers an action that nothing listens to.
        QAction* action = bar.addAction(QStringFromText(entry.caption));
        action->setObjectName(QStringFromLatin1(entry.name));
    }
    return bar;
}

void NotifyClicks(QWidget& control, std::function<void()> onClick) {
    new ClickFilter(control, std::move(onClick));
}

} // namespace orvante
