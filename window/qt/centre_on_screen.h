#pragma once

class QWidget;

namespace orvante {

// Moves a top-level widget so that it sits in the middle of its screen's free area.
void CentreOnScreen(QWidget& window);

} // namespace orvante
