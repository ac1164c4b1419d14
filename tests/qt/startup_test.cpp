// Start-up, the window's frame and the typical event end to end.

#include "tests/qt/support/qt_test_main.h"
#include "tests/qt/support/shown_window.h"
#include "window/frm_calc_layout.h"
#include "window/qt/application_identity.h"
#include "window/qt/native_text.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <cstddef>

namespace orvante::qt::test {
namespace {

// QtTest runs the private slots as tests in declaration order, with initTestCase first, and fills
// a slot's QFETCH values from the _data slot of the same name. Each test makes its own window as a
// local, so texts, focus and recorded messages cannot carry over into the next.
class StartupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // As the application's main does once its QApplication exists.
    void initTestCase() { SetApplicationIdentity(); }

    void startsEmptyWithTheCaretInTheFirstBox() {
        ShownWindow shown;
        QCOMPARE(shown.window().objectName(), QStringFromLatin1(kFrmCalc.name));
        QCOMPARE(shown.window().windowTitle(), QStringFromText(kFrmCalc.caption));
        for (const ControlId box : {ControlId::txtNum1, ControlId::txtNum2, ControlId::txtResult})
            QVERIFY2(shown.box(box).text().isEmpty(), qPrintable(ControlName(box)));
        // Focus is asked of the application, not of the window; it can be relied on because
        // ShownWindow's constructor returns only once the window is active.
        QCOMPARE(ShownWindow::focusName(), ControlName(ControlId::txtNum1));
        QVERIFY(shown.messages().isEmpty());
    }

    void sevenDividedByTwoGivesThreePointFive() {
        ShownWindow shown;
        QTest::keyClicks(&shown.box(ControlId::txtNum1), QStringLiteral("7"));
        // The click moves the focus as a user would, so the second keystrokes depend on the box
        // taking it.
        QTest::mouseClick(&shown.box(ControlId::txtNum2), Qt::LeftButton);
        QTest::keyClicks(&shown.box(ControlId::txtNum2), QStringLiteral("2"));
        QTest::mouseClick(&shown.button(ControlId::cmdDiv), Qt::LeftButton);
        QCOMPARE(shown.box(ControlId::txtResult).text(), QStringLiteral("3.5"));
        QCOMPARE(shown.box(ControlId::txtNum1).text(), QStringLiteral("7"));
        QCOMPARE(shown.box(ControlId::txtNum2).text(), QStringLiteral("2"));
        QVERIFY(shown.messages().isEmpty());
    }

    void isCentredAndOfFixedSizeWithTheMenuBarOutsideTheClientArea() {
        ShownWindow shown;
        QtCalculatorWindow& window = shown.window();
        QCOMPARE(window.minimumSize(), window.maximumSize());
        QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);

        const QWidget* client = window.centralWidget();
        // 15 twips to a pixel at the logical 96 dots per inch.
        const QSize clientSize(kFrmCalc.clientWidth / 15, kFrmCalc.clientHeight / 15);
        // The division is in whole numbers: a width of 4800 twips, for instance, would make 320
        // pixels.
        QCOMPARE(client->size(), clientSize);
        // The menu bar adds its height above the client area instead of taking from it: a bar of
        // 20 pixels makes the window 20 taller and puts the client's origin at 0,20.
        QCOMPARE(window.size(), clientSize + QSize(0, window.menuBar()->height()));
        QCOMPARE(client->mapTo(&window, QPoint(0, 0)), QPoint(0, window.menuBar()->height()));

        // availableGeometry leaves out taskbars, and frameGeometry counts the title bar and
        // borders. Centres are whole pixels, so odd sizes round; an offset of 1,-1 has length 2
        // and passes, 2,1 has length 3 and fails.
        const QPoint screenCentre = window.screen()->availableGeometry().center();
        const QPoint offCentre = window.frameGeometry().center() - screenCentre;
        QVERIFY2(offCentre.manhattanLength() <= 2,
                 qPrintable(
                     QStringLiteral("off centre by %1,%2").arg(offCentre.x()).arg(offCentre.y())));
    }

    // Restored from the taskbar, a window the user moved stays where it was put.
    void aMovedWindowKeepsItsPlaceWhenShownAgain() {
        ShownWindow shown;
        QtCalculatorWindow& window = shown.window();
        // Far enough from the starting place, 60 pixels in all, that centring again on the second
        // show would be noticed.
        const QPoint moved = window.pos() + QPoint(37, 23);
        window.move(moved);
        window.hide();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(window.pos(), moved);
    }

    // Centred on the screen it is shown on, which need not be the primary one (the suite runs
    // again on two screens).
    void isCentredOnTheScreenItIsShownOn_data() {
        QTest::addColumn<int>("screen");
        const QList<QScreen*> screens = QGuiApplication::screens();
        for (int index = 0; index < screens.size(); ++index)
            QTest::newRow(qPrintable(screens.at(index)->name())) << index;
    }
    void isCentredOnTheScreenItIsShownOn() {
        QFETCH(int, screen);
        QScreen* target = QGuiApplication::screens().at(screen);
        QtCalculatorWindow window;
        // Placed before it is shown, so that the target is already the window's screen when it
        // gets centred; ShownWindow would show it too early, in its constructor.
        window.move(target->availableGeometry().topLeft());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint offCentre =
            window.frameGeometry().center() - target->availableGeometry().center();
        QVERIFY2(offCentre.manhattanLength() <= 2,
                 qPrintable(
                     QStringLiteral("off centre by %1,%2").arg(offCentre.x()).arg(offCentre.y())));
    }

    void menuEntriesHaveNoSubEntriesAndDoNothing() {
        ShownWindow shown;
        shown.box(ControlId::txtNum1).setText(QStringLiteral("4"));
        const QList<QAction*> entries = shown.window().menuBar()->actions();
        // Compared first, because QCOMPARE leaves the test on a mismatch and the loop below
        // indexes the table by the menu bar's count.
        QCOMPARE(entries.size(), static_cast<qsizetype>(kFrmCalcMenuBar.size()));
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const MenuEntry& expected = kFrmCalcMenuBar[static_cast<std::size_t>(i)];
            QCOMPARE(entries[i]->objectName(), QStringFromLatin1(expected.name));
            QCOMPARE(entries[i]->text(), QStringFromText(expected.caption));
        }
        // The 4 set beforehand is the witness: an entry that cleared the box, hid the window or
        // raised a message would fail a check below.
        for (QAction* entry : entries) {
            QVERIFY(entry->menu() == nullptr);
            entry->trigger();
        }
        QVERIFY(shown.window().isVisible());
        QCOMPARE(shown.box(ControlId::txtNum1).text(), QStringLiteral("4"));
        QVERIFY(shown.messages().isEmpty());
    }

    // The application's own event loop ends, with no message, however the window goes.
    void exitAndClosingEndTheApplication_data() {
        QTest::addColumn<bool>("byExit");
        QTest::newRow("cmdExit") << true;
        QTest::newRow("closing the window") << false;
    }
    void exitAndClosingEndTheApplication() {
        QFETCH(bool, byExit);
        ShownWindow shown;
        shown.box(ControlId::txtNum1).setText(QStringLiteral("12"));
        shown.box(ControlId::txtNum2).setText(QStringLiteral("3"));
        // A zero timer fires only once exec() is processing events, so the end is asked of a
        // running loop; a quit before exec() would be lost. The window is the context object, so
        // neither timer can fire after it is gone.
        QTimer::singleShot(0, &shown.window(), [&shown, byExit] {
            if (byExit)
                QTest::mouseClick(&shown.button(ControlId::cmdExit), Qt::LeftButton);
            else
                shown.window().close();
        });
        // Should the loop not end, this ends it with a code the test rejects.
        QTimer::singleShot(5000, &shown.window(), [] { QCoreApplication::exit(1); });

        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!shown.window().isVisible());
        QVERIFY(shown.messages().isEmpty());
    }
};

} // namespace

} // namespace orvante::qt::test

// Expands to main(), which builds the suite only after the process is prepared and the
// QApplication exists.
ORVANTE_QTEST_MAIN(orvante::qt::test::StartupTest)
#include "startup_test.moc"
