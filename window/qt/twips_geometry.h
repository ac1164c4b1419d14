#pragma once

#include "window/twips.h"

#include <QPoint>
#include <QRect>

class QWidget;

namespace orvante {

// Qt's logical pixels are 96 dpi pixels; Qt itself scales them for high-DPI screens.
inline constexpr int kLogicalDotsPerInch = 96;

int LogicalPixelsFromTwips(int twips);
QPoint LogicalPointFromTwips(TwipsPoint point);
QRect LogicalRectFromTwips(TwipsRect rect);

// Moves a top-level widget so that it sits in the middle of its screen's free area.
void CentreOnScreen(QWidget& window);

} // namespace orvante
