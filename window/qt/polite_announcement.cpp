#include "window/qt/polite_announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace orvante {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
namespace {

// Before Qt 6.8 there is no announcement event. What Orca speaks without the focus moving is a
// notification that appears: a widget that draws nothing, named after the text and shown anew
// each time.
const QString kNoticeName = QStringLiteral("announcement");

QAccessibleInterface* NoticeAccessible(const QString& /*className*/, QObject* object) {
    if (object != nullptr && object->isWidgetType() && object->objectName() == kNoticeName)
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

QWidget& NoticeOf(QWidget& window) {
    static const bool installed = (QAccessible::installFactory(NoticeAccessible), true);
    (void)installed;
    if (auto* notice = window.findChild<QWidget*>(kNoticeName, Qt::FindDirectChildrenOnly))
        return *notice;
    auto& notice = *new QWidget(&window);
    notice.setObjectName(kNoticeName);
    notice.setAttribute(Qt::WA_TransparentForMouseEvents);
    notice.setFocusPolicy(Qt::NoFocus);
    notice.setGeometry(0, 0, 1, 1);
    return notice;
}

} // namespace
#endif

void AnnouncePolitely(QWidget& source, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(&source, text);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
#else
    QWidget& notice = NoticeOf(*source.window());
    notice.hide();
    notice.setAccessibleName(text);
    notice.show();
#endif
}

} // namespace orvante
