#include "tests/qt/suites.h"
#include "window/qt/application_identity.h"

#include <QApplication>
#include <QProcess>
#include <QTest>

#include <array>
#include <cstdio>
#include <cstring>

namespace {

struct Suite {
    const char* name;
    std::unique_ptr<QObject> (*make)();
};

constexpr std::array kSuites{
    Suite{"startup", orvante::qt_testing::MakeStartupTest},
    Suite{"keyboard", orvante::qt_testing::MakeKeyboardTest},
    Suite{"operations", orvante::qt_testing::MakeOperationsTest},
    Suite{"housekeeping", orvante::qt_testing::MakeHousekeepingTest},
    Suite{"failure", orvante::qt_testing::MakeFailureTest},
    Suite{"rendering", orvante::qt_testing::MakeRenderingTest},
    Suite{"desktop", orvante::qt_testing::MakeDesktopTest},
};

const Suite* SuiteNamed(const char* name) {
    for (const Suite& suite : kSuites) {
        if (std::strcmp(name, suite.name) == 0)
            return &suite;
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    orvante::SetApplicationIdentity();

    // A suite name first runs that suite alone; anything else is QtTest's own options. Without
    // a suite name, each suite runs with them in a process of its own: QtTest ends the process
    // after options such as -functions.
    QStringList arguments = QApplication::arguments();
    const char* first = argc > 1 ? argv[1] : nullptr;
    if (const Suite* only = first != nullptr ? SuiteNamed(first) : nullptr) {
        arguments.removeAt(1);
        const std::unique_ptr<QObject> test = only->make();
        return QTest::qExec(test.get(), arguments);
    }
    if (first != nullptr && first[0] != '-') {
        std::fprintf(stderr, "no suite named %s\n", first);
        return 2;
    }
    int failures = 0;
    for (const Suite& suite : kSuites) {
        const QStringList suiteArguments =
            QStringList{QString::fromLatin1(suite.name)} + arguments.mid(1);
        if (QProcess::execute(QCoreApplication::applicationFilePath(), suiteArguments) != 0)
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
