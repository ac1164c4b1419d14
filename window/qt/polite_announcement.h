#pragma once

#include <QString>

class QWidget;

namespace orvante {

// Has a screen reader speak the text once, after what it is saying, while the focus stays
// where it is. The source is the control the text belongs to.
void AnnouncePolitely(QWidget& source, const QString& text);

} // namespace orvante
