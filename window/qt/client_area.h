#pragma once

#include <QWidget>

namespace orvante {

// frmCalc's client area: a fixed-size surface in its background colour with the two lines
// drawn on it. The controls are its children, placed at their twips rectangles.
class ClientArea final : public QWidget {
    Q_OBJECT

public:
    explicit ClientArea(QWidget* parent = nullptr);

    // Resolves the background and line colours against the given palette.
    void applyColours(const QPalette& desktop);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvante
