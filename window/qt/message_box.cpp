#include "window/qt/message_box.h"

#include "window/qt/native_text.h"

#include <QMessageBox>

namespace orvante {

void ShowMessageBox(QWidget& owner, std::u16string_view title, std::u16string_view text) {
    QMessageBox box(QMessageBox::NoIcon, QStringFromText(title), QStringFromText(text),
                    QMessageBox::Ok, &owner);
    box.setObjectName(QStringLiteral("messageBox"));
    // Screen readers skip a label as short as "error" when they read out an alert; the
    // description is always read.
    box.setAccessibleDescription(QStringFromText(text));
    box.exec();
}

} // namespace orvante
