// What the desktop sees of the application: its identity and icon, and what a screen reader
// announces for each control.

#include "tests/qt/support/qt_test_main.h"
#include "tests/qt/support/shown_window.h"
#include "window/frm_calc_layout.h"
#include "window/qt/application_identity.h"
#include "window/qt/native_text.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

namespace orvante::qt::test {
namespace {

QAccessible::Role RoleOf(ControlKind kind) {
    switch (kind) {
    case ControlKind::TextBox:
        return QAccessible::EditableText;
    case ControlKind::PushButton:
        return QAccessible::Button;
    case ControlKind::Label:
        return QAccessible::StaticText;
    }
    return QAccessible::NoRole;
}

class DesktopTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // As the application's main does once its QApplication exists.
    void initTestCase() { SetApplicationIdentity(); }

    void reportsItsNameVersionAndDesktopEntry() {
        QCOMPARE(QApplication::applicationName(), QStringLiteral("ORVANTE"));
        QCOMPARE(QApplication::applicationVersion(), QStringLiteral("1.00"));
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.orvante.Calculator"));
    }

    void theWindowCarriesTheApplicationIconInBothSizes() {
        ShownWindow shown;
        const QIcon icon = shown.window().windowIcon();
        QVERIFY(!icon.isNull());
        const QList<QSize> sizes = icon.availableSizes();
        QVERIFY(sizes.contains(QSize(16, 16)));
        QVERIFY(sizes.contains(QSize(32, 32)));
    }

    // The boxes are announced by what they hold and the buttons by their operation, so
    // "+" is heard as "Addition"; tooltips become the descriptions.
    void everyControlAnnouncesItsPurposeAndRole() {
        ShownWindow shown;
        for (const ControlLayout& layout : kFrmCalcControls) {
            QAccessibleInterface* accessible =
                QAccessible::queryAccessibleInterface(&shown.widget(layout.id));
            QVERIFY2(accessible != nullptr, qPrintable(ControlName(layout.id)));
            QCOMPARE(accessible->text(QAccessible::Name), QStringFromText(layout.accessibleName));
            QCOMPARE(accessible->role(), RoleOf(layout.kind));
            QCOMPARE(accessible->text(QAccessible::Description), QStringFromText(layout.tooltip));
        }
    }

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Before Qt 6.8 a result is told by a notification that appears, named after it. Telling it
    // leaves every control its own role, in this window and in any made after it.
    void aResultAppearsAsANotificationNamedAfterIt() {
        ShownWindow shown;
        QTest::keyClicks(&shown.box(ControlId::txtNum1), QStringLiteral("7"));
        QTest::keyClicks(&shown.box(ControlId::txtNum2), QStringLiteral("2"));
        QTest::mouseClick(&shown.button(ControlId::cmdPlus), Qt::LeftButton);
        auto* notice = shown.window().findChild<QWidget*>(QStringLiteral("announcement"));
        QVERIFY(notice != nullptr);
        QVERIFY(notice->isVisible());
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(notice);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::Notification);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("9"));

        ShownWindow later;
        for (const ShownWindow* window : {&shown, &later}) {
            for (const ControlLayout& layout : kFrmCalcControls) {
                QCOMPARE(QAccessible::queryAccessibleInterface(&window->widget(layout.id))->role(),
                         RoleOf(layout.kind));
            }
        }
    }
#endif

    void theResultBoxIsAnnouncedAsReadOnly() {
        ShownWindow shown;
        for (const ControlId box : {ControlId::txtNum1, ControlId::txtNum2, ControlId::txtResult}) {
            QAccessibleInterface* accessible =
                QAccessible::queryAccessibleInterface(&shown.widget(box));
            QCOMPARE(bool(accessible->state().readOnly), box == ControlId::txtResult);
        }
    }
};

} // namespace

} // namespace orvante::qt::test

ORVANTE_QTEST_MAIN(orvante::qt::test::DesktopTest)
#include "desktop_test.moc"
