#pragma once

// QTRY_VERIFY and QTRY_COMPARE for every Qt 6 we build with. With Qt 6.8 (Debian 13) those
// macros work out their polling step by narrowing a long millisecond count to an int, which
// -Wconversion reports in the test's own line. These wait the same five seconds through
// QTest::qWaitFor, a function, and then check with QVERIFY or QCOMPARE, so a failure still shows
// the values.

#include <QTest>

#define ORVANTE_TRY_VERIFY(expr)                                                                   \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&] { return static_cast<bool>(expr); }));               \
        QVERIFY(expr);                                                                             \
    } while (false)

#define ORVANTE_TRY_COMPARE(actual, expected)                                                      \
    do {                                                                                           \
        static_cast<void>(QTest::qWaitFor([&] { return (actual) == (expected); }));                \
        QCOMPARE(actual, expected);                                                                \
    } while (false)
