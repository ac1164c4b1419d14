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
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("result");
        QTest::newRow("cmdPlus") << "cmdPlus"
                                 << "9";
        QTest::newRow("cmdMinus") << "cmdMinus"
                                  << "3";
        QTest::newRow("cmdMult") << "cmdMult"
                                 << "18";
        QTest::newRow("cmdDiv") << "cmdDiv"
                                << "2";
        QTest::newRow("cmdExp") << "cmdExp"
                                << "216";
        QTest::newRow("cmdAVG") << "cmdAVG"
                                << "4.5";
    }
    void eachButtonRunsItsOperation() {
        QFETCH(QString, button);
        QFETCH(QString, result);
        ShownWindow shown;
        QTest::keyClicks(&shown.box(QStringLiteral("txtNum1")), QStringLiteral("6"));
        QTest::keyClick(&shown.box(QStringLiteral("txtNum1")), Qt::Key_Tab);
        QTest::keyClicks(&shown.box(QStringLiteral("txtNum2")), QStringLiteral("3"));

        QTest::mouseClick(&shown.button(button), Qt::LeftButton);

        QCOMPARE(shown.box(QStringLiteral("txtResult")).text(), result);
        QCOMPARE(shown.box(QStringLiteral("txtNum1")).text(), QStringLiteral("6"));
        QCOMPARE(shown.box(QStringLiteral("txtNum2")).text(), QStringLiteral("3"));
        QVERIFY(shown.messages().isEmpty());
    }

    void aNewResultReplacesTheOld() {
        ShownWindow shown;
        shown.box(QStringLiteral("txtNum1")).setText(QStringLiteral("1.5"));
        shown.box(QStringLiteral("txtNum2")).setText(QStringLiteral("2"));
        QTest::mouseClick(&shown.button(QStringLiteral("cmdPlus")), Qt::LeftButton);
        QCOMPARE(shown.box(QStringLiteral("txtResult")).text(), QStringLiteral("3.5"));
        shown.box(QStringLiteral("txtNum2")).setText(QStringLiteral("-2"));
        QTest::mouseClick(&shown.button(QStringLiteral("cmdMult")), Qt::LeftButton);
        QCOMPARE(shown.box(QStringLiteral("txtResult")).text(), QStringLiteral("-3"));
    }
};

} // namespace

std::unique_ptr<QObject> MakeOperationsTest() {
    return std::make_unique<OperationsTest>();
}

} // namespace orvante::qt_testing

#include "operations_test.moc"
