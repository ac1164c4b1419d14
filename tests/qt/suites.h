#pragma once

// The GUI test suites; each runs as its own ctest test: orvante_qt_tests [SUITE] [QtTest args].

#include <QObject>

#include <memory>

namespace orvante::qt_testing {

std::unique_ptr<QObject> MakeStartupTest();
std::unique_ptr<QObject> MakeKeyboardTest();
std::unique_ptr<QObject> MakeOperationsTest();
std::unique_ptr<QObject> MakeHousekeepingTest();
std::unique_ptr<QObject> MakeFailureTest();
std::unique_ptr<QObject> MakeRenderingTest();
std::unique_ptr<QObject> MakeDesktopTest();

} // namespace orvante::qt_testing
