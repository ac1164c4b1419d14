// Focus and keys: the tab order, access keys, Space on a button; and the tooltips.

#include "tests/qt/support/qt_test_main.h"
#include "tests/qt/support/shown_window.h"
#include "tests/qt/support/try_check.h"
#include "tests/support/tab_order.h"
#include "window/frm_calc_layout.h"
#include "window/qt/native_text.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include <cstddef>
#include <vector>

namespace orvante::qt::test {
namespace {

// Serves both as the expected tab cycle and as the rows for Alt+C and Alt+X. FocusCycle() closes
// the cycle with txtNum1, so that has to be the first entry.
const std::vector<ControlId> kFocusable = orvante::test::TabOrder();

// The tab cycle's names, back to the first.
QStringList FocusCycle() {
    QStringList names;
    for (const ControlId id : kFocusable)
        names.append(ControlName(id));
    // One name more than kFocusable holds, to match the starting name plus one name per key press
    // that the tab test collects.
    return names + QStringList{ControlName(ControlId::txtNum1)};
}

void AddFocusableRows() {
    // The column name has to match the variable in the tests' QFETCH(ControlId, control).
    QTest::addColumn<ControlId>("control");
    for (const ControlId id : kFocusable)
        QTest::newRow(qPrintable(ControlName(id))) << id;
}

// Keys that depend on the focus go to QApplication::focusWidget(), so they follow it as a user's
// keys would. Results of access keys are polled for, because a button clicked that way is released
// only after a short delay.
class KeyboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tabVisitsTheControlsInOrderAndComesBack() {
        ShownWindow shown;
        // Holds the control focused on opening before any key is pressed, so the comparison also
        // requires the window to start in txtNum1.
        QStringList visited{ShownWindow::focusName()};
        for (std::size_t i = 0; i < kFocusable.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(ShownWindow::focusName());
        }
        QCOMPARE(visited, FocusCycle());

        QStringList backwards{ShownWindow::focusName()};
        for (std::size_t i = 0; i < kFocusable.size(); ++i) {
            // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with Shift.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            // Prepending turns the backward walk round again, so it can be compared with the same
            // list as the forward one.
            backwards.prepend(ShownWindow::focusName());
        }
        QCOMPARE(backwards, FocusCycle());
    }

    void altCClearsFromAnyControl_data() { AddFocusableRows(); }
    void altCClearsFromAnyControl() {
        QFETCH(ControlId, control);
        ShownWindow shown;
        shown.box(ControlId::txtNum1).setText(QStringLiteral("1"));
        // 2 is not zero, so the only error in the list below is the one Clear brings by emptying
        // this box.
        shown.box(ControlId::txtNum2).setText(QStringLiteral("2"));
        shown.box(ControlId::txtResult).setText(QStringLiteral("3"));
        shown.widget(control).setFocus();
        // Without the focus really on this control, the row would test the access key from some
        // other one.
        QCOMPARE(ShownWindow::focusName(), ControlName(control));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);

        ORVANTE_TRY_COMPARE(shown.box(ControlId::txtNum2).text(), QString());
        QCOMPARE(shown.box(ControlId::txtNum1).text(), QString());
        QCOMPARE(shown.box(ControlId::txtResult).text(), QString());
        QCOMPARE(shown.messageTexts(), QStringList{QStringLiteral("error")});
        // Polled separately, since Clear moves the focus after it has emptied the boxes.
        ORVANTE_TRY_COMPARE(ShownWindow::focusName(), ControlName(ControlId::txtNum1));
    }

    void altXExitsFromAnyControl_data() { AddFocusableRows(); }
    void altXExitsFromAnyControl() {
        QFETCH(ControlId, control);
        ShownWindow shown;
        shown.box(ControlId::txtNum1).setText(QStringLiteral("5"));
        shown.widget(control).setFocus();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);

        // The ShownWindow outlives the exit, so its window can still be asked whether it is
        // visible.
        ORVANTE_TRY_VERIFY(!shown.window().isVisible());
        // The second box was empty all along; leaving in that state is no change and brings no
        // message.
        QVERIFY(shown.messages().isEmpty());
    }

    void spaceClicksTheFocusedButton() {
        ShownWindow shown;
        shown.box(ControlId::txtNum1).setText(QStringLiteral("6"));
        shown.box(ControlId::txtNum2).setText(QStringLiteral("4"));
        QPushButton& plus = shown.button(ControlId::cmdPlus);
        plus.setFocus();
        // Press and release in one call, so the click has been handled on return and 6 + 4 can be
        // read without waiting.
        QTest::keyClick(&plus, Qt::Key_Space);
        QCOMPARE(shown.box(ControlId::txtResult).text(), QStringLiteral("10"));
    }

    void enterAndEscapeClickNoButton() {
        ShownWindow shown;
        shown.box(ControlId::txtNum1).setText(QStringLiteral("6"));
        shown.box(ControlId::txtNum2).setText(QStringLiteral("4"));
        QTest::keyClick(&shown.box(ControlId::txtNum2), Qt::Key_Return);
        QTest::keyClick(&shown.box(ControlId::txtNum2), Qt::Key_Escape);
        // Time for a delayed click to take effect; compared at once, the checks below could pass
        // before it arrived. A visible window rules out Exit, the kept 6 rules out Clear, and the
        // empty result rules out an operation.
        QTest::qWait(50);
        QVERIFY(shown.window().isVisible());
        QCOMPARE(shown.box(ControlId::txtNum1).text(), QStringLiteral("6"));
        QCOMPARE(shown.box(ControlId::txtResult).text(), QString());
        QVERIFY(shown.messages().isEmpty());
    }

    void altFAndAltADoNothing() {
        ShownWindow shown;
        shown.box(ControlId::txtNum1).setText(QStringLiteral("0"));
        shown.box(ControlId::txtNum2).setText(QStringLiteral("8"));
        QTest::keyClick(&shown.box(ControlId::txtNum1), Qt::Key_F, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::qWait(50);
        QVERIFY(shown.window().isVisible());
        QCOMPARE(shown.box(ControlId::txtNum1).text(), QStringLiteral("0"));
        QCOMPARE(shown.box(ControlId::txtNum2).text(), QStringLiteral("8"));
        QVERIFY(shown.messages().isEmpty());
    }

    void hoveringShowsTheLabelsTooltipAndNoneOverAvg() {
        ShownWindow shown;
        const auto hover = [](QWidget& widget) {
            const QPoint inside = widget.rect().center();
            // Qt sends this event once the pointer has rested on a widget. Sending it directly
            // spares that wait, and sendEvent returns after delivery, so an event on the stack is
            // enough.
            QHelpEvent over(QEvent::ToolTip, inside, widget.mapToGlobal(inside));
            QCoreApplication::sendEvent(&widget, &over);
        };
        hover(shown.widget(ControlId::lblBCalc));
        ORVANTE_TRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringFromText(LayoutOf(ControlId::lblBCalc).tooltip));

        QToolTip::hideText();
        // The label's tooltip has to be gone before the next hover, or it would be taken for one
        // over cmdAVG. Hiding may take a moment, hence the polling.
        ORVANTE_TRY_VERIFY(!QToolTip::isVisible());
        hover(shown.widget(ControlId::cmdAVG));
        // Gives a tooltip time to appear, so that its absence means something.
        QTest::qWait(100);
        QVERIFY(!QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString());
    }

    void tooltips_data() {
        QTest::addColumn<ControlId>("control");
        // Every row: an empty tooltip in the table means the control has none.
        for (const ControlLayout& row : kFrmCalcControls)
            QTest::newRow(row.name.data()) << row.id;
    }
    void tooltips() {
        QFETCH(ControlId, control);
        ShownWindow shown;
        QCOMPARE(shown.widget(control).toolTip(), QStringFromText(LayoutOf(control).tooltip));
    }
};

} // namespace

} // namespace orvante::qt::test

ORVANTE_QTEST_MAIN(orvante::qt::test::KeyboardTest)
#include "keyboard_test.moc"
