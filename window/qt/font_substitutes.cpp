#include "window/qt/font_substitutes.h"

#include "window/frm_calc_layout.h"
#include "window/qt/native_text.h"

#include <QFont>
#include <QStringList>

namespace orvante {

void RegisterFontSubstitutes() {
    // Liberation Sans has Arial's metrics; Debian ships it as fonts-liberation.
    QFont::insertSubstitutions(QStringFromText(kControlFontFace),
                               {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
                                QStringLiteral("Liberation Sans")});
}

} // namespace orvante
