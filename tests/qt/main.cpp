#include "tests/qt/suites.h"
#include "window/qt/application_identity.h"

#include <QApplication>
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

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    orvante::SetApplicationIdentity();

    // With a suite name first, only that suite runs and the other arguments go to QtTest.
    const char* only = argc > 1 ? argv[1] : nullptr;
    bool found = only == nullptr;
    int failures = 0;
    for (const Suite& suite : kSuites) {
        if (only != nullptr && std::strcmp(only, suite.name) != 0)
            continue;
        found = true;
        const std::unique_ptr<QObject> test = suite.make();
        QStringList arguments = QApplication::arguments();
        if (only != nullptr)
            arguments.removeAt(1);
        failures += QTest::qExec(test.get(), arguments);
    }
    if (!found) {
        std::fprintf(stderr, "no suite named %s\n", only);
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
