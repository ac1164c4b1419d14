#include "window/qt/message_box.h"

#include "window/application_info.h"
#include "window/qt/native_text.h"

#include <QMessageBox>

namespace orvante {

void ShowMessageBox(QWidget& parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QStringFromText(kApplicationTitle), text, QMessageBox::Ok,
                    &parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.exec();
}

} // namespace orvante
