#pragma once

#include "window/ole_color.h"

#include <QColor>
#include <QPalette>

namespace orvante {

// An RGB value as it is; a system colour as the palette role that plays the same part, so the
// window follows the desktop's colour scheme. An index with no such role gives an invalid
// colour, which leaves the widget's own colour in place.
QColor ColorFromOle(OleColor color, const QPalette& palette);

} // namespace orvante
