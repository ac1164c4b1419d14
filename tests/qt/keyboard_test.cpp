// Focus and keys: the tab order, access keys, Space on a button; and the tooltips.

#include "tests/qt/suites.h"
#include "tests/qt/support/shown_window.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

namespace orvante::qt_testing {
namespace {

const QStringList kFocusable{
    QStringLiteral("txtNum1"),   QStringLiteral("txtNum2"), QStringLiteral("cmdPlus"),
    QStringLiteral("cmdMinus"),  QStringLiteral("cmdMult"), QStringLiteral("cmdDiv"),
    QStringLiteral("txtResult"), QStringLiteral("cmdExp"),  QStringLiteral("cmdExit"),
    QStringLiteral("cmdClear"),  QStringLiteral("cmdAVG"),
};

void AddFocusableRows() {
    QTest::addColumn<QString>("control");
    for (const QString& name : kFocusable)
        QTest::newRow(qPrintable(name)) << name;
}

class KeyboardTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tabVisitsTheControlsInOrderAndComesBack() {
        ShownWindow shown;
        QStringList visited{ShownWindow::focusName()};
        for (qsizetype i = 0; i < kFocusable.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(ShownWindow::focusName());
        }
        QCOMPARE(visited, kFocusable + QStringList{QStringLiteral("txtNum1")});

        QStringList backwards{ShownWindow::focusName()};
        for (qsizetype i = 0; i < kFocusable.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            backwards.prepend(ShownWindow::focusName());
        }
        QCOMPARE(backwards, kFocusable + QStringList{QStringLiteral("txtNum1")});
    }

    void altCClearsFromAnyControl_data() { AddFocusableRows(); }
    void altCClearsFromAnyControl() {
        QFETCH(QString, control);
        ShownWindow shown;
        shown.box(QStringLiteral("txtNum1")).setText(QStringLiteral("1"));
        shown.box(QStringLiteral("txtNum2")).setText(QStringLiteral("2"));
        shown.box(QStringLiteral("txtResult")).setText(QStringLiteral("3"));
        shown.widget(control).setFocus();
        QCOMPARE(ShownWindow::focusName(), control);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);

        QTRY_COMPARE(shown.box(QStringLiteral("txtNum2")).text(), QString());
        QCOMPARE(shown.box(QStringLiteral("txtNum1")).text(), QString());
        QCOMPARE(shown.box(QStringLiteral("txtResult")).text(), QString());
        QCOMPARE(shown.messageTexts(), QStringList{QStringLiteral("error")});
        QTRY_COMPARE(ShownWindow::focusName(), QStringLiteral("txtNum1"));
    }

    void altXExitsFromAnyControl_data() { AddFocusableRows(); }
    void altXExitsFromAnyControl() {
        QFETCH(QString, control);
        ShownWindow shown;
        shown.box(QStringLiteral("txtNum1")).setText(QStringLiteral("5"));
        shown.widget(control).setFocus();

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);

        QTRY_VERIFY(!shown.window().isVisible());
        QVERIFY(shown.messages().isEmpty());
    }

    void spaceClicksTheFocusedButton() {
        ShownWindow shown;
        shown.box(QStringLiteral("txtNum1")).setText(QStringLiteral("6"));
        shown.box(QStringLiteral("txtNum2")).setText(QStringLiteral("4"));
        QPushButton& plus = shown.button(QStringLiteral("cmdPlus"));
        plus.setFocus();
        QTest::keyClick(&plus, Qt::Key_Space);
        QCOMPARE(shown.box(QStringLiteral("txtResult")).text(), QStringLiteral("10"));
    }

    void enterAndEscapeClickNoButton() {
        ShownWindow shown;
        shown.box(QStringLiteral("txtNum1")).setText(QStringLiteral("6"));
        shown.box(QStringLiteral("txtNum2")).setText(QStringLiteral("4"));
        QTest::keyClick(&shown.box(QStringLiteral("txtNum2")), Qt::Key_Return);
        QTest::keyClick(&shown.box(QStringLiteral("txtNum2")), Qt::Key_Escape);
        QTest::qWait(50);
        QVERIFY(shown.window().isVisible());
        QCOMPARE(shown.box(QStringLiteral("txtNum1")).text(), QStringLiteral("6"));
        QCOMPARE(shown.box(QStringLiteral("txtResult")).text(), QString());
        QVERIFY(shown.messages().isEmpty());
    }

    void altFAndAltADoNothing() {
        ShownWindow shown;
        shown.box(QStringLiteral("txtNum1")).setText(QStringLiteral("0"));
        shown.box(QStringLiteral("txtNum2")).setText(QStringLiteral("8"));
        QTest::keyClick(&shown.box(QStringLiteral("txtNum1")), Qt::Key_F, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::qWait(50);
        QVERIFY(shown.window().isVisible());
        QCOMPARE(shown.box(QStringLiteral("txtNum1")).text(), QStringLiteral("0"));
        QCOMPARE(shown.box(QStringLiteral("txtNum2")).text(), QStringLiteral("8"));
        QVERIFY(shown.messages().isEmpty());
    }

    void hoveringShowsTheLabelsTooltipAndNoneOverAvg() {
        ShownWindow shown;
        const auto hover = [](QWidget& widget) {
            const QPoint inside = widget.rect().center();
            QHelpEvent over(QEvent::ToolTip, inside, widget.mapToGlobal(inside));
            QCoreApplication::sendEvent(&widget, &over);
        };
        hover(shown.widget(QStringLiteral("lblBCalc")));
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("By Olvexa!"));

        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        hover(shown.widget(QStringLiteral("cmdAVG")));
        QTest::qWait(100);
        QVERIFY(!QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QString());
    }

    void tooltips_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tooltip");
        QTest::newRow("cmdPlus") << "cmdPlus"
                                 << "Addition";
        QTest::newRow("cmdMinus") << "cmdMinus"
                                  << "Subtraction";
        QTest::newRow("cmdMult") << "cmdMult"
                                 << "Multiplication";
        QTest::newRow("cmdDiv") << "cmdDiv"
                                << "Division";
        QTest::newRow("cmdExp") << "cmdExp"
                                << "Exponents";
        QTest::newRow("cmdExit") << "cmdExit"
                                 << "Exit";
        QTest::newRow("cmdClear") << "cmdClear"
                                  << "Clear data";
        QTest::newRow("cmdAVG has none") << "cmdAVG"
                                         << "";
        QTest::newRow("lblBCalc") << "lblBCalc"
                                  << "By Olvexa!";
        QTest::newRow("txtNum1 has none") << "txtNum1"
                                          << "";
    }
    void tooltips() {
        QFETCH(QString, control);
        QFETCH(QString, tooltip);
        ShownWindow shown;
        QCOMPARE(shown.widget(control).toolTip(), tooltip);
    }
};

} // namespace

std::unique_ptr<QObject> MakeKeyboardTest() {
    return std::make_unique<KeyboardTest>();
}

} // namespace orvante::qt_testing

#include "keyboard_test.moc"
