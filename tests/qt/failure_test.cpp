// Failures, the real message box, and the locale's decimal separator.

#include "tests/qt/support/modal_box_closer.h"
#include "tests/qt/support/qt_test_main.h"
#include "tests/qt/support/shown_window.h"
#include "tests/qt/support/try_check.h"
#include "tests/support/operation_failure_rows.h"
#include "window/qt/native_text.h"
#include "window/report_failure.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

namespace orvante::qt::test {
namespace {

// Drives a real calculator window with simulated keys and clicks, and checks what a failing
// calculation leaves behind. By default a window's messages are collected and compared with texts
// that MessageOf takes from FailureMessage. The two tests of the real box pass ShowMessageBox
// instead and compare with literal text. Each test builds its own window, and most end with
// CheckStillUsable, a fresh division that must still work.
QString MessageOf(FailureKind kind) {
    return QStringFromText(FailureMessage(kind));
}

// Call it last: it overwrites both boxes and the result. 7 / 2 gives 3.5, which differs from the
// 41 and the 1 left by its callers, so a stale result can't pass. It expects a decimal point, so
// it doesn't hold under the German locale. A failed check returns only from here, though the test
// still counts as failed.
void CheckStillUsable(ShownWindow& shown) {
    QVERIFY(shown.window().isVisible());
    QVERIFY(shown.window().isEnabled());
    shown.box(ControlId::txtNum1).setText(QStringLiteral("7"));
    shown.box(ControlId::txtNum2).setText(QStringLiteral("2"));
    QTest::mouseClick(&shown.button(ControlId::cmdDiv), Qt::LeftButton);
    QCOMPARE(shown.box(ControlId::txtResult).text(), QStringLiteral("3.5"));
}

class FailureTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function and data row, even one that a failed check ended early, so
    // the German default can't leak into later tests.
    void cleanup() { QLocale::setDefault(QLocale::system()); }

    // The failing rows the core and the Win32 window run too, each after a result to keep: one
    // message, the result and both boxes kept, and a window that still calculates.
    void eachFailingOperationReportsOnceAndKeepsTheResult_data() {
        // The values streamed into each row must follow the order and types of these columns.
        QTest::addColumn<ControlId>("button");
        QTest::addColumn<QString>("num1");
        QTest::addColumn<QString>("num2");
        QTest::addColumn<QString>("message");
        for (const orvante::test::OperationFailureCase& row : orvante::test::kOperationFailures)
            QTest::newRow(row.name) << row.button << QString::fromStdU16String(row.num1)
                                    << QString::fromStdU16String(row.num2) << MessageOf(row.kind);
    }
    void eachFailingOperationReportsOnceAndKeepsTheResult() {
        QFETCH(ControlId, button);
        QFETCH(QString, num1);
        QFETCH(QString, num2);
        QFETCH(QString, message);
        ShownWindow shown;
        shown.box(ControlId::txtNum1).setText(QStringLiteral("40"));
        shown.box(ControlId::txtNum2).setText(QStringLiteral("1"));
        QTest::mouseClick(&shown.button(ControlId::cmdPlus), Qt::LeftButton);
        shown.box(ControlId::txtNum1).setText(num1);
        shown.box(ControlId::txtNum2).setText(num2);
        // Counted after the boxes are filled, so that a message raised by the filling isn't taken
        // for the click's. The one-element list below then fails on no message as well as on two.
        const qsizetype before = shown.messages().size();

        QTest::mouseClick(&shown.button(button), Qt::LeftButton);

        QCOMPARE(shown.messageTexts().mid(before), QStringList{message});
        QCOMPARE(shown.box(ControlId::txtResult).text(), QStringLiteral("41"));
        QCOMPARE(shown.box(ControlId::txtNum1).text(), num1);
        QCOMPARE(shown.box(ControlId::txtNum2).text(), num2);
        CheckStillUsable(shown);
    }

    // 1E99 still fits a double, whose largest value is about 1.8E308, and 1E999 doesn't. One
    // message in all means the four shorter texts, the unfinished "1E" among them, reported
    // nothing.
    void aTooLargeNumberTypedIntoTheSecondBoxIsReportedAtTheLastKey() {
        ShownWindow shown;
        shown.box(ControlId::txtResult).setText(QStringLiteral("1"));
        QTest::keyClicks(&shown.box(ControlId::txtNum2), QStringLiteral("1E999"));

        QCOMPARE(shown.messageTexts(), QStringList{MessageOf(FailureKind::Overflow)});
        // The text recorded with the message is already complete: the last 9 was in the box when
        // the failure was reported.
        QCOMPARE(shown.messages()[0].num2, QStringLiteral("1E999"));
        QCOMPARE(shown.box(ControlId::txtNum2).text(), QStringLiteral("1E999"));
        QCOMPARE(shown.box(ControlId::txtResult).text(), QStringLiteral("1"));
        CheckStillUsable(shown);
    }

    void theRealMessageBoxIsModalWithoutIconWithOnlyOk() {
        // Must exist before the key press: a modal box holds up keyClicks until something closes
        // it.
        ModalBoxCloser closer;
        ShownWindow shown(ShowMessageBox);
        // The box opens inside the change handler, inside the key press that typed the 0.
        QTest::keyClicks(&shown.box(ControlId::txtNum2), QStringLiteral("0"));

        QCOMPARE(closer.seen().size(), 1);
        const SeenBox& box = closer.seen()[0];
        QCOMPARE(box.title, QStringLiteral("ORVANTE"));
        QCOMPARE(box.text, QStringLiteral("error"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(box.applicationModal);
        QCOMPARE(box.parentName, QStringLiteral("frmCalc"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(shown.box(ControlId::txtNum2).text(), QStringLiteral("0"));
        CheckStillUsable(shown);
    }

    void aRealBoxInsideClearLetsClearFinish() {
        ModalBoxCloser closer;
        ShownWindow shown(ShowMessageBox);
        shown.box(ControlId::txtNum1).setText(QStringLiteral("3"));
        shown.box(ControlId::txtNum2).setText(QStringLiteral("4"));
        QTest::keyClick(&shown.box(ControlId::txtNum2), Qt::Key_C, Qt::AltModifier);

        // One box in all, so filling in 3 and 4 opened none and Clear opened just one.
        ORVANTE_TRY_COMPARE(closer.seen().size(), 1);
        QCOMPARE(closer.seen()[0].text, QStringLiteral("error"));
        // Offscreen, nothing gives the window back its activation when the box closes; the
        // focus it returns to is its own focus widget.
        QCOMPARE(shown.window().focusWidget(), &shown.box(ControlId::txtNum1));
        shown.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&shown.window()));
        // focusName takes no window, so it is asked only once this one is active again.
        QCOMPARE(ShownWindow::focusName(), ControlName(ControlId::txtNum1));
        QCOMPARE(shown.box(ControlId::txtNum2).text(), QString());
        QVERIFY(shown.window().isVisible());
    }

    void aLocaleWithACommaWritesOneHalfAsZeroCommaFive() {
        // Set before the window is made and calculates, since a default locale reaches only
        // QLocale objects constructed after it.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ShownWindow shown;
        QTest::keyClicks(&shown.box(ControlId::txtNum1), QStringLiteral("1"));
        QTest::keyClicks(&shown.box(ControlId::txtNum2), QStringLiteral("2"));
        QTest::mouseClick(&shown.button(ControlId::cmdDiv), Qt::LeftButton);
        QCOMPARE(shown.box(ControlId::txtResult).text(), QStringLiteral("0,5"));

        // Input still reads ".": 0.5 + 2 is 2,5.
        shown.box(ControlId::txtNum1).setText(QStringLiteral("0.5"));
        // The second box still holds the 2 typed above.
        QTest::mouseClick(&shown.button(ControlId::cmdPlus), Qt::LeftButton);
        QCOMPARE(shown.box(ControlId::txtResult).text(), QStringLiteral("2,5"));
    }
};

} // namespace

} // namespace orvante::qt::test

// Stands outside the namespaces, hence the full name. The moc output has to be included after the
// class, because Q_OBJECT is used in a source file here.
ORVANTE_QTEST_MAIN(orvante::qt::test::FailureTest)
#include "failure_test.moc"
