#pragma once

// The Qt test programs' main, in place of QTEST_MAIN: the process is prepared by the same call
// the applications' entries make, so that every build of a suite computes as ORVANTE does.

#include <QObject>

#include <functional>
#include <memory>

namespace orvante::qt::test {

// Prepares the process, makes the QApplication as QTEST_MAIN does, then the suite, and runs it.
int RunQtSuite(int argc, char** argv, const std::function<std::unique_ptr<QObject>()>& makeSuite);

} // namespace orvante::qt::test

#define ORVANTE_QTEST_MAIN(Suite)                                                                  \
    int main(int argc, char** argv) {                                                              \
        return orvante::qt::test::RunQtSuite(argc, argv,                                           \
                                             [] { return std::make_unique<Suite>(); });            \
    }
