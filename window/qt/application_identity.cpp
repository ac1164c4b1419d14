/*
 * Sets the application's name, version, desktop file name and icon through Qt's static setters, so
 * they hold for the whole process.
 */
#include "window/qt/application_identity.h"

#include "window/application_info.h"
#include "window/qt/native_text.h"

#include <QGuiApplication>
#include <QIcon>

namespace orvante {

void SetApplicationIdentity() {
    QCoreApplication::setApplicationName(QStringFromLatin1(kApplicationName));
    QCoreApplication::setApplicationVersion(QStringFromLatin1(kApplicationVersion));
    QGuiApplication::setDesktopFileName(QStringFromLatin1(kApplicationId));
    QIcon icon;
    // Both sizes go into one icon, and "16" loads :/icons/orvante-16.png.
    for (const char* size : {"16", "32"})
        icon.addFile(QStringLiteral(":/icons/orvante-%1.png").arg(QLatin1String(size)));
    QGuiApplication::setWindowIcon(icon);
}

} // namespace orvante
