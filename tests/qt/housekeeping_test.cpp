// The check on the second number, Clear, the click on the result box, and the boxes' length.

#include "tests/qt/support/qt_test_main.h"
#include "tests/qt/support/shown_window.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace orvante::qt::test {
// One value for each way of editing the second box. The data rows of
// everyEditOfTheSecondBoxIsChecked carry the value and the switch there turns it into key presses,
// so a new value needs both a row and a case.
enum class Edit { Typing, Backspace, Delete, Cutting, Pasting };
} // namespace orvante::qt::test

// The macro specialises a Qt template, so it has to stand at global scope: the namespace closes
// above it and reopens below. It must also come before addColumn<Edit> and QFETCH, which pass the
// value through Qt's metatype system.
Q_DECLARE_METATYPE(orvante::qt::test::Edit)

namespace orvante::qt::test {
namespace {

// Each test builds its own ShownWindow, drives it with events or setText, then reads messages() to
// see how often the check spoke and what the boxes held at that moment. The clipboard is shared by
// the whole process, so a test that pastes fills it first.
class HousekeepingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void zeroInTheSecondBoxAfterStartUpSaysError() {
        ShownWindow shown;
        // Tab is sent with nothing typed yet. The single message expected below must come from the
        // typed 0, so leaving the first box may not bring one of its own.
        QTest::keyClick(&shown.box(ControlId::txtNum1), Qt::Key_Tab);
        QTest::keyClicks(&shown.box(ControlId::txtNum2), QStringLiteral("0"));
        QCOMPARE(shown.messageTexts(), QStringList{QStringLiteral("error")});
        QCOMPARE(shown.messages()[0].num2, QStringLiteral("0"));
    }

    void eachKeystrokeOfZeroPointSaysErrorButFiveDoesNot() {
        ShownWindow shown;
        // The box passes through "0", "0." and "0.5". The first two have the value zero and bring
        // an error each; the third does not, so the list stops at two.
        QTest::keyClicks(&shown.box(ControlId::txtNum2), QStringLiteral("0.5"));
        QCOMPARE(shown.messageTexts(),
                 (QStringList{QStringLiteral("error"), QStringLiteral("error")}));
        QCOMPARE(shown.messages()[0].num2, QStringLiteral("0"));
        QCOMPARE(shown.messages()[1].num2, QStringLiteral("0."));
        // The errors neither clear the box nor swallow a key: all three characters arrive.
        QCOMPARE(shown.box(ControlId::txtNum2).text(), QStringLiteral("0.5"));
    }

    // Every way the user edits the second box is a change.
    void everyEditOfTheSecondBoxIsChecked_data() {
        // Each starting text is chosen so that its edit ends in "0": Backspace and cutting take
        // the 5 off "05", Delete takes it off "50", and typing and pasting add the 0 to an empty
        // box.
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("before");
        QTest::newRow("typing") << Edit::Typing << "";
        QTest::newRow("backspace") << Edit::Backspace << "05";
        QTest::newRow("delete") << Edit::Delete << "50";
        QTest::newRow("cutting") << Edit::Cutting << "05";
        QTest::newRow("pasting") << Edit::Pasting << "";
    }
    void everyEditOfTheSecondBoxIsChecked() {
        QFETCH(Edit, edit);
        QFETCH(QString, before);
        ShownWindow shown;
        QLineEdit& num2 = shown.box(ControlId::txtNum2);
        // A zero in the first box, to show that it brings no message.
        shown.box(ControlId::txtNum1).setText(QStringLiteral("0"));
        num2.setText(before);
        num2.setFocus();
        // "05" and "50" are not zero, and setting "" on an empty box changes nothing, so the list
        // is still empty. A message left from the preparation would be counted as the edit's.
        QVERIFY(shown.messages().isEmpty());

        switch (edit) {
        case Edit::Typing:
            QTest::keyClick(&num2, Qt::Key_0);
            break;
        case Edit::Backspace:
            // End drops any selection and puts the caret behind the 5, so Backspace removes that
            // one character.
            QTest::keyClick(&num2, Qt::Key_End);
            QTest::keyClick(&num2, Qt::Key_Backspace);
            break;
        case Edit::Delete:
            // Delete works to the right of the caret, so the caret has to stand before the 5.
            QTest::keyClick(&num2, Qt::Key_Home);
            QTest::keyClick(&num2, Qt::Key_Delete);
            break;
        case Edit::Cutting:
            QTest::keyClick(&num2, Qt::Key_End);
            // Selects just the 5; with nothing selected, Ctrl+X would leave "05" as it is.
            QTest::keyClick(&num2, Qt::Key_Left, Qt::ShiftModifier);
            QTest::keyClick(&num2, Qt::Key_X, Qt::ControlModifier);
            break;
        case Edit::Pasting:
            QGuiApplication::clipboard()->setText(QStringLiteral("0"));
            QTest::keyClick(&num2, Qt::Key_V, Qt::ControlModifier);
            break;
        }

        QCOMPARE(num2.text(), QStringLiteral("0"));
        // Exactly one message: an edit made of several key presses still changes the text once,
        // and moving the caret or selecting is no change.
        QCOMPARE(shown.messageTexts(), QStringList{QStringLiteral("error")});
        QCOMPARE(shown.messages()[0].num2, QStringLiteral("0"));
    }

    void settingTheSecondBoxRunsTheCheckBeforeReturning() {
        ShownWindow shown;
        shown.window().setText(Box::txtNum1, u"0");
        shown.window().setText(Box::txtNum2, u"0");
        // The event loop has not run since setText, so the message was shown inside the call; a
        // check queued for later would leave this list empty. Setting the first box to 0 adds
        // nothing to it.
        QCOMPARE(shown.messageTexts(), QStringList{QStringLiteral("error")});
        // The same text again is no change, so no second check.
        shown.window().setText(Box::txtNum2, u"0");
        QCOMPARE(shown.messages().size(), 1);
    }

    void clearWithTextInTheSecondBoxSaysErrorOnceInTheMiddle() {
        ShownWindow shown;
        shown.box(ControlId::txtNum1).setText(QStringLiteral("3"));
        // 4 is not zero, so filling the box is silent. The one message comes from emptying it,
        // where the empty text is treated like a zero.
        shown.box(ControlId::txtNum2).setText(QStringLiteral("4"));
        shown.box(ControlId::txtResult).setText(QStringLiteral("7"));

        QTest::mouseClick(&shown.button(ControlId::cmdClear), Qt::LeftButton);

        QCOMPARE(shown.messageTexts(), QStringList{QStringLiteral("error")});
        // Shown while Clear was setting txtNum2: the boxes already empty, the focus not moved.
        const ShownMessage& middle = shown.messages()[0];
        QCOMPARE(middle.num1, QString());
        QCOMPARE(middle.num2, QString());
        QCOMPARE(middle.result, QString());
        QCOMPARE(middle.focus, ControlName(ControlId::cmdClear));
        for (const ControlId box : {ControlId::txtNum1, ControlId::txtNum2, ControlId::txtResult})
            QVERIFY2(shown.box(box).text().isEmpty(), qPrintable(ControlName(box)));
        // The focus moves after the message: it was still on the button in the middle of Clear and
        // is in the first box once the click has been handled.
        QCOMPARE(ShownWindow::focusName(), ControlName(ControlId::txtNum1));
    }

    void clearWithTheSecondBoxEmptySaysNothing() {
        ShownWindow shown;
        shown.box(ControlId::txtNum1).setText(QStringLiteral("3"));
        // The second box is already empty, so clearing it changes no text and the check does not
        // run; the rest of Clear still takes effect.
        QTest::mouseClick(&shown.button(ControlId::cmdClear), Qt::LeftButton);
        QVERIFY(shown.messages().isEmpty());
        QCOMPARE(shown.box(ControlId::txtNum1).text(), QString());
        QCOMPARE(ShownWindow::focusName(), ControlName(ControlId::txtNum1));
    }

    void clickingTheResultBoxPutsTheCaretInTheFirstBox() {
        ShownWindow shown;
        QLineEdit& result = shown.box(ControlId::txtResult);
        result.setText(QStringLiteral("42"));
        // Starting from the second box means that only the click can have brought the focus to the
        // first.
        shown.box(ControlId::txtNum2).setFocus();

        QTest::mouseClick(&result, Qt::LeftButton);

        QCOMPARE(ShownWindow::focusName(), ControlName(ControlId::txtNum1));
        QCOMPARE(result.text(), QStringLiteral("42"));
        QVERIFY(shown.messages().isEmpty());
    }

    // A click is a left press and its release inside the box: another button, or a press
    // dragged out of the box and released there, is no click, and the caret stays in the box
    // the press gave it to.
    void onlyALeftClickCompletedInTheResultBoxIsAClick_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("releasedInside");
        // Where the focus ends: in txtNum1 if the click counted, otherwise in txtResult, which the
        // press itself focused.
        QTest::addColumn<QString>("focus");
        QTest::newRow("left click") << Qt::LeftButton << true << ControlName(ControlId::txtNum1);
        QTest::newRow("middle click")
            << Qt::MiddleButton << true << ControlName(ControlId::txtResult);
        QTest::newRow("left press released outside")
            << Qt::LeftButton << false << ControlName(ControlId::txtResult);
    }

    void onlyALeftClickCompletedInTheResultBoxIsAClick() {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, releasedInside);
        QFETCH(QString, focus);
        ShownWindow shown;
        QLineEdit& result = shown.box(ControlId::txtResult);
        result.setText(QStringLiteral("42"));
        shown.box(ControlId::txtNum2).setFocus();

        const QPoint inside = result.rect().center();
        // 20 pixels beyond the right edge, at the same height.
        const QPoint outside(result.width() + 20, inside.y());
        QTest::mousePress(&result, button, Qt::NoModifier, inside);
        QTest::mouseMove(&result, releasedInside ? inside : outside);
        // The release goes to the result box even when it lies outside, as in a real drag, where
        // the widget that took the press keeps the mouse until the release. Only the position
        // differs.
        QTest::mouseRelease(&result, button, Qt::NoModifier, releasedInside ? inside : outside);

        QCOMPARE(ShownWindow::focusName(), focus);
        QCOMPARE(result.text(), QStringLiteral("42"));
    }

    void theResultBoxTakesNoTypedInputButTheFocusByTab() {
        ShownWindow shown;
        QLineEdit& result = shown.box(ControlId::txtResult);
        // Relies on cmdDiv standing directly before txtResult in the tab order.
        shown.button(ControlId::cmdDiv).setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(ShownWindow::focusName(), ControlName(ControlId::txtResult));
        QTest::keyClicks(&result, QStringLiteral("12"));
        QCOMPARE(result.text(), QString());
        QVERIFY(result.isReadOnly());
    }

    // Only txtNum2's change and txtResult's click are wired among the boxes and the label.
    void nothingElseRunsAHandler() {
        ShownWindow shown;
        QLineEdit& num1 = shown.box(ControlId::txtNum1);
        shown.box(ControlId::txtNum2).setText(QStringLiteral("0.0"));
        // Counted after "0.0" has been set, since that brings an error itself. The second box
        // stays at zero from here on, so any further run of the check would raise the count.
        const qsizetype before = shown.messages().size();
        QTest::keyClicks(&num1, QStringLiteral("0"));
        QTest::mouseClick(&shown.box(ControlId::txtNum2), Qt::LeftButton);
        QCOMPARE(ShownWindow::focusName(), ControlName(ControlId::txtNum2));
        QTest::mouseClick(&shown.widget(ControlId::lblBCalc), Qt::LeftButton);
        QTest::mouseClick(&num1, Qt::LeftButton);
        QCOMPARE(ShownWindow::focusName(), ControlName(ControlId::txtNum1));
        QCOMPARE(shown.messages().size(), before);
        QCOMPARE(shown.box(ControlId::txtResult).text(), QString());
    }

    void aPastedTextOfAHundredThousandCharactersIsKeptWhole() {
        ShownWindow shown;
        QLineEdit& num1 = shown.box(ControlId::txtNum1);
        // One 7 and 99,999 spaces make 100,000 characters. QLineEdit's default limit is 32,767, so
        // a box left at the default would cut the text.
        const QString pasted = QStringLiteral("7") + QString(99'999, QLatin1Char(' '));
        QGuiApplication::clipboard()->setText(pasted);
        num1.setFocus();
        QTest::keyClick(&num1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(num1.text().size(), 100'000);
        QCOMPARE(num1.text(), pasted);

        shown.box(ControlId::txtNum2).setText(QStringLiteral("2"));
        QTest::mouseClick(&shown.button(ControlId::cmdDiv), Qt::LeftButton);
        // 7 / 2 = 3.5: the trailing spaces do not keep the 7 from being read.
        QCOMPARE(shown.box(ControlId::txtResult).text(), QStringLiteral("3.5"));
    }
};

} // namespace

} // namespace orvante::qt::test

// The class is defined in a source file, so the moc output included below has to follow it;
// without it the Q_OBJECT members would have no definitions.
ORVANTE_QTEST_MAIN(orvante::qt::test::HousekeepingTest)
#include "housekeeping_test.moc"
