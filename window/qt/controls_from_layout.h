#pragma once

#include "window/frm_calc_layout.h"

#include <QPalette>

class QWidget;

namespace orvante {

// Creates the control of one layout row as a child of the client area: its kind of widget,
// object name, rectangle, caption, font, tooltip, alignment and input setting. The caller
// wires its events.
QWidget& CreateControl(const ControlLayout& layout, QWidget& clientArea);

// Gives the control the row's own colours, if it has any, resolved against the desktop's.
void ApplyControlColours(QWidget& control, const ControlLayout& layout, const QPalette& desktop);

} // namespace orvante
