/*
 * Turns the layout's OLE colours and font records into Qt's. A system colour goes through a table
 * from Windows index to palette role and is read from the palette the caller passes; an RGB value
 * is split into its bytes. ApplyControlColours writes the results into a control's own palette,
 * and a filter on the application object reports palette changes, so that a caller can resolve the
 * colours again.
 */
#include "window/qt/colours_and_fonts.h"

#include "window/qt/native_text.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>
#include <utility>

namespace orvante {
namespace {

struct PaletteRoleRow {
    int systemColorIndex;
    QPalette::ColorRole role;
};

// Windows' system colour table, where Qt has a role of the same meaning.
constexpr auto kPaletteRoles = std::to_array<PaletteRoleRow>({
    {4, QPalette::Window},                        // menu
    {5, QPalette::Base},                          // window
    {6, QPalette::Shadow},                        // window frame
    {kSystemColorMenuText, QPalette::WindowText}, // menu text
    {8, QPalette::Text},                          // window text
    {13, QPalette::Highlight},                    // highlight
    {kSystemColorHighlightText, QPalette::HighlightedText},
    {15, QPalette::Button}, // button face
    {16, QPalette::Dark},   // button shadow
    {kSystemColorButtonText, QPalette::ButtonText},
    {20, QPalette::Light},       // button highlight
    {21, QPalette::Shadow},      // 3D dark shadow
    {22, QPalette::Midlight},    // 3D light
    {23, QPalette::ToolTipText}, // tooltip text
    {24, QPalette::ToolTipBase}, // tooltip background
});

// An index without a row, such as 0, gives nullopt, which ColourFromOle turns into an invalid
// colour.
std::optional<QPalette::ColorRole> PaletteRoleOf(int systemColorIndex) {
    for (const PaletteRoleRow& row : kPaletteRoles)
        if (row.systemColorIndex == systemColorIndex)
            return row.role;
    return std::nullopt;
}

// The palette roles that stand for a control's background and text.
struct ColourRoles {
    QPalette::ColorRole background;
    QPalette::ColorRole foreground;
};

// The kind decides which role a colour must replace: a background is Base in a text box but Button
// on a push button.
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

void SetResolvedColour(QPalette& palette, QPalette::ColorRole role, OleColor colour,
                       const QPalette& desktop) {
    const QColor resolved = ColourFromOle(colour, desktop);
    if (resolved.isValid())
        palette.setColor(role, resolved);
}

// The application object itself receives the palette change.
class PaletteFilter final : public QObject {
public:
    // The owner becomes the QObject parent and deletes the filter with itself. The application
    // object must already exist, as instance() is null before that.
    PaletteFilter(QObject& owner, std::function<void()> onChange)
        : QObject(&owner), onChange_(std::move(onChange)) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A filter on the application object sees other objects' events too, hence the check on
        // watched.
        if (watched == QCoreApplication::instance() &&
            event->type() == QEvent::ApplicationPaletteChange)
            onChange_();
        return false;
    }

private:
    std::function<void()> onChange_;
};

} // namespace

QColor ColourFromOle(OleColor ole, const QPalette& palette) {
    if (IsSystemColor(ole)) {
        const std::optional<QPalette::ColorRole> role = PaletteRoleOf(SystemColorIndex(ole));
        // For example, 0x80000012 has index 18, which the table maps to ButtonText.
        return role ? palette.color(QPalette::Active, *role) : QColor();
    }
    const Rgb rgb = RgbOf(ole);
    // Red is the lowest byte, so 0x000000FF gives 255, 0, 0.
    return {rgb.red, rgb.green, rgb.blue};
}

void ApplyControlColours(QWidget& control, const ControlLayout& row, const QPalette& desktop) {
    // A row without colours sets no palette, so the control goes on following the inherited one.
    if (!row.background && !row.foreground)
        return;
    const ColourRoles roles = RolesOf(row.kind);
    // Starting from the control's present palette keeps the roles that the row does not set.
    QPalette own = control.palette();
    if (row.background) {
        SetResolvedColour(own, roles.background, *row.background, desktop);
        control.setAutoFillBackground(true);
    }
    if (row.foreground)
        SetResolvedColour(own, roles.foreground, *row.foreground, desktop);
    control.setPalette(own);
}

void WatchDesktopPalette(QObject& owner, std::function<void()> onChange) {
    new PaletteFilter(owner, std::move(onChange));
}

void RegisterFontSubstitutes() {
    // Liberation Sans has Arial's metrics; Debian ships it as fonts-liberation.
    QFont::insertSubstitutions(QStringFromText(kControlFontFace),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                QStringLiteral("Liberation Sans")});
}

QFont FontOf(const ControlFont& font) {
    QFont qtFont(QStringFromText(font.face));
    // The floating-point setter keeps sizes such as 8.25 and 13.5 whole.
    qtFont.setPointSizeF(font.points);
    // Qt 6 weights run from 1 to 1000, so the layout's 700 is QFont::Bold without conversion.
    qtFont.setWeight(static_cast<QFont::Weight>(font.weight));
    qtFont.setItalic(false);
    qtFont.setUnderline(false);
    qtFont.setStrikeOut(false);
    return qtFont;
}

} // namespace orvante
