/*
 * Paints frmCalc's background and lines from the layout data. The constructor fixes the size,
 * applyColours stores the resolved background in the widget's own palette, and paintEvent resolves
 * the line colours against that palette at each repaint.
 */
#include "window/qt/client_area.h"

#include "window/frm_calc_layout.h"
#include "window/qt/colours_and_fonts.h"
#include "window/qt/twips_geometry.h"

#include <QPainter>
#include <QPen>

namespace orvante {

ClientArea::ClientArea(QWidget* parent) : QWidget(parent) {
    setFixedSize(LogicalPixelsFromTwips(kFrmCalc.clientWidth),
                 LogicalPixelsFromTwips(kFrmCalc.clientHeight));
    // A child widget does not fill itself with its Window colour unless told to.
    setAutoFillBackground(true);
}

void ClientArea::applyColours(const QPalette& desktop) {
    QPalette own = palette();
    const QColor background = ColourFromOle(kFrmCalc.background, desktop);
    // An invalid colour would spoil the palette, so the existing Window colour stays.
    if (background.isValid())
        own.setColor(QPalette::Window, background);
    setPalette(own);
    update();
}

void ClientArea::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QPalette desktop = palette();
    for (const LineLayout& line : kFrmCalcLines) {
        // Flat caps: the line covers exactly its two end points' span, as wide as it says.
        QPen pen(ColourFromOle(line.colour, desktop), line.widthPixels, Qt::SolidLine, Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(LogicalPointFromTwips(line.from), LogicalPointFromTwips(line.to));
    }
}

} // namespace orvante
