#pragma once

// frmCalc's controls as Qt widgets, one per layout row, and the clicks that Qt's text boxes
// and labels do not report by themselves.

#include "window/frm_calc_layout.h"

#include <functional>

class QMenuBar;
class QWidget;

namespace orvante {

// Creates the control of one layout row as a child of the client area: its kind of widget,
// object name, rectangle, caption, font, tooltip, accessible name, alignment and input
// setting. The caller wires its events.
QWidget& CreateControl(const ControlLayout& layout, QWidget& clientArea);

// The menu bar with its entries, which have no menus and no handlers.
QMenuBar& CreateMenuBar(QWidget& window);

// Calls onClick for a left press and release inside the control, after the control has had
// them (so a text box has taken the focus first).
void NotifyClicks(QWidget& control, std::function<void()> onClick);

} // namespace orvante
