#include "window/qt/click_notifier.h"

#include <QMouseEvent>
#include <QWidget>

namespace orvante {

ClickNotifier::ClickNotifier(QWidget& watched) : QObject(&watched) {
    watched.installEventFilter(this);
}

bool ClickNotifier::eventFilter(QObject* watched, QEvent* event) {
    // The release completes the click; by then the press has given the box the focus, so a
    // handler that moves the focus elsewhere has the last word.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const auto* widget = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton &&
            widget->rect().contains(mouse->position().toPoint()))
            Q_EMIT clicked();
    }
    return false;
}

} // namespace orvante
