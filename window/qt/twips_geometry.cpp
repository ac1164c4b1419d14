#include "window/qt/twips_geometry.h"

namespace orvante {

int LogicalPixelsFromTwips(int twips) {
    return PixelsFromTwips(twips, kLogicalDotsPerInch);
}

QPoint LogicalPointFromTwips(TwipsPoint point) {
    return {LogicalPixelsFromTwips(point.x), LogicalPixelsFromTwips(point.y)};
}

QRect LogicalRectFromTwips(TwipsRect rect) {
    // Each value is converted on its own, as the original toolkit did, so edges may be a pixel
    // off from converting the right and bottom edges.
    return {LogicalPixelsFromTwips(rect.left), LogicalPixelsFromTwips(rect.top),
            LogicalPixelsFromTwips(rect.width), LogicalPixelsFromTwips(rect.height)};
}

} // namespace orvante
