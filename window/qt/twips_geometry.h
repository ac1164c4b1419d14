#pragma once

#include "window/twips.h"

#include <QPoint>
#include <QRect>

namespace orvante {

// Qt's logical pixels are 96 dpi pixels; Qt itself scales them for high-DPI screens.
inline constexpr int kLogicalDotsPerInch = 96;

int LogicalPixelsFromTwips(int twips);
QPoint LogicalPointFromTwips(TwipsPoint point);
QRect LogicalRectFromTwips(TwipsRect rect);

} // namespace orvante
