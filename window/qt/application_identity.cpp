#include "window/qt/application_identity.h"

#include "window/application_info.h"
#include "window/qt/qt_text.h"

#include <QCoreApplication>

namespace orvante {

void SetApplicationIdentity() {
    QCoreApplication::setApplicationName(QStringFromLatin1(kApplicationName));
    QCoreApplication::setApplicationVersion(QStringFromLatin1(kApplicationVersion));
}

} // namespace orvante
