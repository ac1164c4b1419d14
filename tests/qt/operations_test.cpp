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

// A locale the table runs in, with the decimal separator the test expects of it: the test sets
// the locale, rather than asking the window under test for its separator.
struct TableLocale {
    const char* name;
    QLocale locale;
    std::u16string_view separator;
};

class OperationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    // A different result for every operation, so a crossed wire shows; in a locale with a comma
    // too, so that the separator the window writes is its locale's.
    void eachButtonRunsItsOperation_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<ControlId>("button");
        QTest::addColumn<QString>("num1");
        QTest::addColumn<QString>("num2");
        QTest::addColumn<QString>("result");
        const TableLocale locales[] = {
            {"C", QLocale::c(), u"."},
            {"German", QLocale(QLocale::German, QLocale::Germany), u","},
        };
        for (const TableLocale& locale : locales) {
            for (const orvante::test::OperationRow& row : orvante::test::kSevenAndTwo)
                QTest::addRow("%s %s", locale.name, row.name)
                    << locale.locale << row.button << QString::fromStdU16String(row.num1)
                    << QString::fromStdU16String(row.num2)
                    << QString::fromStdU16String(
                           orvante::test::WithSeparator(row.expected, locale.separator));
        }
    }
    void eachButtonRunsItsOperation() {
        QFETCH(QLocale, locale);
        QFETCH(ControlId, button);
        QFETCH(QString, num1);
        QFETCH(QString, num2);
        QFETCH(QString, result);
        QLocale::setDefault(locale);
        ShownWindow shown;
        QTest::keyClicks(&shown.box(ControlId::txtNum1), num1);
        QTest::keyClick(&shown.box(ControlId::txtNum1), Qt::Key_Tab);
        QTest::keyClicks(&shown.box(ControlId::txtNum2), num2);

        QTest::mouseClick(&shown.button(button), Qt::LeftButton);

        QCOMPARE(shown.box(ControlId::txtResult).text(), result);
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
