#pragma once

// The layout's OLE colours as Qt colours, which follow the desktop's palette, and the fonts of
// frmCalc's controls.

#include "window/frm_calc_layout.h"
#include "window/ole_color.h"

#include <QColor>
#include <QFont>
#include <QPalette>

#include <functional>

class QObject;
class QWidget;

namespace orvante {

// An RGB value as it is; a system colour as the palette role that plays the same part, so the
// window follows the desktop's colour scheme. An index with no such role gives an invalid
// colour, which leaves the widget's own colour in place.
QColor ColourFromOle(OleColor ole, const QPalette& palette);

// Gives the control the row's own colours, if it has any, resolved against the desktop's.
void ApplyControlColours(QWidget& control, const ControlLayout& row, const QPalette& desktop);

// Calls onChange, for as long as owner lives, whenever the application palette changes (it
// follows the desktop's colour scheme). Qt 6 has no signal for it.
void WatchDesktopPalette(QObject& owner, std::function<void()> onChange);

// "MS Sans Serif" is rarely installed off Windows. Left to fontconfig it becomes a much wider
// face and the label's text no longer fits its box, so name faces of close metrics first.
void RegisterFontSubstitutes();

QFont FontOf(const ControlFont& font);

} // namespace orvante
