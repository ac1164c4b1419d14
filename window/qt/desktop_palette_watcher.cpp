/*
 * Filters events on the application object, which must already exist, and emits changed() for its
 * own palette change without consuming the event.
 */
#include "window/qt/desktop_palette_watcher.h"

#include <QCoreApplication>
#include <QEvent>

namespace orvante {

DesktopPaletteWatcher::DesktopPaletteWatcher(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool DesktopPaletteWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == QCoreApplication::instance() &&
        event->type() == QEvent::ApplicationPaletteChange)
        Q_EMIT changed();
    return false;
}

} // namespace orvante
