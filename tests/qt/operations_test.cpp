// Each operation's button reaches its own handler.

#include "tests/qt/support/qt_test_main.h"
#include "tests/qt/support/shown_window.h"
#include "tests/support/operation_rows.h"
#include "tests/support/with_separator.h"

#include <QLocale>
#include <QTest>

#include <string_view>

namespace orvante::qt::test {
namespace {

// The decimal separator of the C locale, which the suite sets.
constexpr std::u16string_view kCSeparator = u".";

class OperationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The test sets the locale it expects, rather than asking the window under test for it.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    // A different result for every operation, so a crossed wire shows.
    void eachButtonRunsItsOperation_data() {
        QTest::addColumn<ControlId>("button");
        QTest::addColumn<QString>("num1");
        QTest::addColumn<QString>("num2");
        QTest::addColumn<QString>("result");
        for (const orvante::test::OperationRow& row : orvante::test::kSevenAndTwo)
            QTest::newRow(row.name)
                << row.button << QString::fromStdU16String(row.num1)
                << QString::fromStdU16String(row.num2) << QString::fromStdU16String(row.expected);
    }
    void eachButtonRunsItsOperation() {
        QFETCH(ControlId, button);
        QFETCH(QString, num1);
        QFETCH(QString, num2);
        QFETCH(QString, result);
        ShownWindow shown;
        QTest::keyClicks(&shown.box(ControlId::txtNum1), num1);
        QTest::keyClick(&shown.box(ControlId::txtNum1), Qt::Key_Tab);
        QTest::keyClicks(&shown.box(ControlId::txtNum2), num2);

        QTest::mouseClick(&shown.button(button), Qt::LeftButton);

        // Results use the locale's separator; the table writes them with a point.
        QCOMPARE(shown.box(ControlId::txtResult).text(),
                 QString::fromStdU16String(
                     orvante::test::WithSeparator(result.toStdU16String(), kCSeparator)));
        QCOMPARE(shown.box(ControlId::txtNum1).text(), num1);
        QCOMPARE(shown.box(ControlId::txtNum2).text(), num2);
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

} // namespace orvante::qt::test

ORVANTE_QTEST_MAIN(orvante::qt::test::OperationsTest)
#include "operations_test.moc"
