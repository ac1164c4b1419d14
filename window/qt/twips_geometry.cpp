#include "window/qt/twips_geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace orvante {

int LogicalPixelsFromTwips(int twips) {
    return PixelsFromTwips(twips, kLogicalDotsPerInch);
}

QPoint LogicalPointFromTwips(TwipsPoint point) {
    return {LogicalPixelsFromTwips(point.x), LogicalPixelsFromTwips(point.y)};
}

QRect LogicalRectFromTwips(TwipsRect rect) {
    // Each value is converted on its own, as the Win32 window does, so both front ends put every
    // control on the same pixels; an edge may be a pixel off from converting the edges instead.
    return {LogicalPixelsFromTwips(rect.left), LogicalPixelsFromTwips(rect.top),
            LogicalPixelsFromTwips(rect.width), LogicalPixelsFromTwips(rect.height)};
}

void CentreOnScreen(QWidget& window) {
    QScreen* screen = window.screen();
    if (screen == nullptr)
        screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    // The frame is known only once the window manager has decorated the window; until then
    // the window's own size stands in for it.
    QRect frame = window.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

} // namespace orvante
