// Each operation's button reaches its own handler.

#include "tests/qt/suites.h"
#include "tests/qt/support/shown_window.h"

#include <QTest>

namespace orvante::qt_testing {
namespace {

class OperationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // 6 and 3 give a different result for every operation, so a crossed wire shows.
    void eachButtonRunsItsOperation_data() {
        QTest::addColumn<ControlId>("button");
        QTest::addColumn<QString>("result");
        QTest::newRow("cmdPlus") << ControlId::cmdPlus << "9";
        QTest::newRow("cmdMinus") << ControlId::cmdMinus << "3";
        QTest::newRow("cmdMult") << ControlId::cmdMult << "18";
        QTest::newRow("cmdDiv") << ControlId::cmdDiv << "2";
        QTest::newRow("cmdExp") << ControlId::cmdExp << "216";
        QTest::newRow("cmdAVG") << ControlId::cmdAVG << "4.5";
    }
    void eachButtonRunsItsOperation() {
        QFETCH(ControlId, button);
        QFETCH(QString, result);
        ShownWindow shown;
        QTest::keyClicks(&shown.box(ControlId::txtNum1), QStringLiteral("6"));
        QTest::keyClick(&shown.box(ControlId::txtNum1), Qt::Key_Tab);
        QTest::keyClicks(&shown.box(ControlId::txtNum2), QStringLiteral("3"));

        QTest::mouseClick(&shown.button(button), Qt::LeftButton);

        QCOMPARE(shown.box(ControlId::txtResult).text(), result);
        QCOMPARE(shown.box(ControlId::txtNum1).text(), QStringLiteral("6"));
        QCOMPARE(shown.box(ControlId::txtNum2).text(), QStringLiteral("3"));
        QVERIFY(shown.messages().isEmpty());
    }

    void aNewResultReplacesTheOld() {
        ShownWindow shown;
        shown.box(ControlId::txtNum1).setText(QStringLiteral("1.5"));
        shown.box(ControlId::txtNum2).setText(QStringLiteral("2"));
        QTest::mouseClick(&shown.button(ControlId::cmdPlus), Qt::LeftButton);
        QCOMPARE(shown.box(ControlId::txtResult).text(), QStringLiteral("3.5"));
        shown.box(ControlId::txtNum2).setText(QStringLiteral("-2"));
        QTest::mouseClick(&shown.button(ControlId::cmdMult), Qt::LeftButton);
        QCOMPARE(shown.box(ControlId::txtResult).text(), QStringLiteral("-3"));
    }
};

} // namespace

std::unique_ptr<QObject> MakeOperationsTest() {
    return std::make_unique<OperationsTest>();
}

} // namespace orvante::qt_testing

#include "operations_test.moc"
