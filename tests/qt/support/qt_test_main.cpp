#include "tests/qt/support/qt_test_main.h"

#include "calc/prepare_process.h"

#include <QApplication>
#include <QTest>

namespace orvante::qt::test {

int RunQtSuite(int argc, char** argv, const std::function<std::unique_ptr<QObject>()>& makeSuite) {
    PrepareProcess();
    QApplication application(argc, argv);
    // As QTEST_MAIN: fonts in points give the same pixels on every machine.
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    const std::unique_ptr<QObject> suite = makeSuite();
    return QTest::qExec(suite.get(), argc, argv);
}

} // namespace orvante::qt::test
