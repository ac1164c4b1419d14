#pragma once

#include <QObject>

namespace orvante {

// Turns a left-button click inside a widget into clicked(): Qt's text boxes have no click
// signal of their own. The widget still sees the mouse as usual.
class ClickNotifier final : public QObject {
    Q_OBJECT

public:
    explicit ClickNotifier(QWidget& watched);

Q_SIGNALS:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace orvante
