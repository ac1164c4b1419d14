#pragma once

#include <QObject>

namespace orvante {

// Signals when the application palette, which follows the desktop's colour scheme, changes.
// Qt 6 has no signal for it: the application object itself receives the event.
class DesktopPaletteWatcher final : public QObject {
    Q_OBJECT

public:
    explicit DesktopPaletteWatcher(QObject* parent);

Q_SIGNALS:
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace orvante
