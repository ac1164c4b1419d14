#include "window/qt/controls_from_layout.h"

#include "window/qt/colours_and_fonts.h"
#include "window/qt/native_text.h"
#include "window/qt/twips_geometry.h"

#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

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

// The palette roles that stand for a control's background and text.
struct ColourRoles {
    QPalette::ColorRole background;
    QPalette::ColorRole foreground;
};

ColourRoles RolesOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
        return {QPalette::Base, QPalette::Text};
    case ControlKind::PushButton:
        return {QPalette::Button, QPalette::ButtonText};
    case ControlKind::Label:
        return {QPalette::Window, QPalette::WindowText};
    }
    return {QPalette::Window, QPalette::WindowText};
}

void SetResolvedColour(QPalette& palette, QPalette::ColorRole role, OleColor color,
                       const QPalette& desktop) {
    const QColor resolved = ColorFromOle(color, desktop);
    if (resolved.isValid())
        palette.setColor(role, resolved);
}

} // namespace

QWidget& CreateControl(const ControlLayout& layout, QWidget& clientArea) {
    QWidget& control = CreateWidgetOfKind(layout, clientArea);
    control.setObjectName(QStringFromLatin1(layout.name));
    control.setGeometry(LogicalRectFromTwips(layout.bounds));
    if (layout.font) {
        QFont font(QStringFromText(layout.font->face));
        font.setPointSizeF(layout.font->points);
        font.setWeight(static_cast<QFont::Weight>(layout.font->weight));
        font.setItalic(false);
        font.setUnderline(false);
        font.setStrikeOut(false);
        control.setFont(font);
    }
    if (!layout.tooltip.empty())
        control.setToolTip(QStringFromText(layout.tooltip));
    control.setAccessibleName(QStringFromText(layout.accessibleName));
    return control;
}

void ApplyControlColours(QWidget& control, const ControlLayout& layout, const QPalette& desktop) {
    if (!layout.background && !layout.foreground)
        return;
    const ColourRoles roles = RolesOf(layout.kind);
    QPalette own = control.palette();
    if (layout.background) {
        SetResolvedColour(own, roles.background, *layout.background, desktop);
        control.setAutoFillBackground(true);
    }
    if (layout.foreground)
        SetResolvedColour(own, roles.foreground, *layout.foreground, desktop);
    control.setPalette(own);
}

} // namespace orvante
