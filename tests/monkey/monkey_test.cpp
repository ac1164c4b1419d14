// The monkey: thousands of seeded random user events on the real frmCalc, with every
// invariant checked after each one.
//
// The seed is fixed so every CI run sends the same events. To replay a failure, or to try
// other events, set ORVANTE_MONKEY_SEED (decimal) before running the test; ORVANTE_MONKEY_EVENTS
// sets how many events to send. The seed is printed at the start and with every failure.

#include "tests/monkey/invariant_checker.h"
#include "tests/monkey/random_events.h"
#include "tests/monkey/run_record.h"
#include "tests/monkey/watched_window.h"
#include "tests/qt/support/qt_test_main.h"
#include "window/frm_calc_layout.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace orvante::monkey {
namespace {

constexpr std::uint64_t kReplayedSeed = 20261214;

// Qt's own complaints count as failures when critical; the seed goes with every one of them,
// since a fatal one ends the program right after.
struct QtComplaints {
    static inline QtMessageHandler previous = nullptr;
    static inline std::uint64_t seed = 0;
    static inline long event = 0;
    static inline int critical = 0;

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            ++critical;
            std::fprintf(stderr, "Qt complained at event %ld of ORVANTE_MONKEY_SEED=%llu: %s\n",
                         event, static_cast<unsigned long long>(seed), qPrintable(text));
            std::fflush(stderr);
        }
        // The offscreen platform says so for every window it shows; it is no fault of ours.
        if (type == QtWarningMsg && text.contains(QStringLiteral("propagateSizeHints")))
            return;
        if (previous != nullptr)
            previous(type, context, text);
    }
};

// Lets the event finish: an access key clicks its button only after a short animation.
void Settle(const WatchedWindow& shown) {
    QCoreApplication::processEvents();
    const QDeadlineTimer deadline(2000);
    while (shown.buttonDown() && !deadline.hasExpired())
        QTest::qWait(5);
}

// The invariants the log cannot show: which handler the event reached, the window's life,
// modal boxes, and the focus.
void CheckWindow(const WatchedWindow& shown, const EventLog& log, const SentEvent& sent,
                 std::vector<std::string>& violations) {
    const bool exited = Clicked(log, ControlId::cmdExit) || sent.closedWindow;
    if (exited && shown.window().isVisible())
        violations.emplace_back("Exit or closing left the window open");
    if (!exited && !(shown.window().isVisible() && shown.window().isEnabled()))
        violations.emplace_back("the window went away without Exit or closing");
    CheckActivation(log, sent, violations);
    if (QApplication::activeModalWidget() != nullptr)
        violations.emplace_back("a modal window is open");
    const bool focusesFirstNumber =
        Clicked(log, ControlId::cmdClear) || sent.clicked == ControlId::txtResult;
    if (!exited && focusesFirstNumber &&
        shown.window().focusWidget() != &shown.box(ControlId::txtNum1))
        violations.emplace_back("the focus did not go to txtNum1");
}

class MonkeyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void randomEventsKeepEveryInvariant() {
        const RunSettings settings = RunSettings::FromEnvironment();
        const auto [seed, count] = settings;
        std::printf("monkey: ORVANTE_MONKEY_SEED=%llu, %ld events, results written with '%s'\n",
                    static_cast<unsigned long long>(seed), count,
                    qPrintable(QLocale().decimalPoint()));
        // The test's own reading of the locale, not the window's.
        const std::u16string separator = QLocale().decimalPoint().toStdU16String();
        std::fflush(stdout);
        QtComplaints::seed = seed;
        QtComplaints::previous = qInstallMessageHandler(QtComplaints::handle);

        QElapsedTimer clock;
        clock.start();
        auto shown = std::make_unique<WatchedWindow>();
        RandomEvents events(seed);
        RecentEvents recent;
        long sent = 0;
        Tally tally;
        int windows = 1;
        const qint64 budgetMs = settings.timeBudget().count();
        for (; sent < count && clock.elapsed() < budgetMs; ++sent) {
            QtComplaints::event = sent;
            const Boxes before = shown->boxes();
            std::vector<std::string> violations;
            SentEvent event;
            try {
                event = events.sendNext(*shown);
                Settle(*shown);
            } catch (const std::exception& escaped) {
                violations.push_back(std::string("an exception escaped: ") + escaped.what());
            }
            recent.add(event.description);

            const EventLog log = shown->takeLog();
            tally.count(log);
            for (std::string& violation : CheckEvent(before, log, shown->boxes(), separator))
                violations.push_back(std::move(violation));
            CheckWindow(*shown, log, event, violations);
            if (QtComplaints::critical > 0)
                violations.emplace_back("Qt reported a critical error");
            if (!violations.empty()) {
                qInstallMessageHandler(QtComplaints::previous);
                const std::string report = recent.report(seed, sent, violations);
                std::fprintf(stderr, "%s", report.c_str());
                QFAIL(report.c_str());
            }
            if (Clicked(log, ControlId::cmdExit) || event.closedWindow) {
                // That application has ended; the next one starts with a fresh window.
                shown = std::make_unique<WatchedWindow>();
                ++windows;
            }
        }
        qInstallMessageHandler(QtComplaints::previous);
        std::printf("monkey: %ld events on %d windows in %lld ms (ORVANTE_MONKEY_SEED=%llu): %s\n",
                    sent, windows, static_cast<long long>(clock.elapsed()),
                    static_cast<unsigned long long>(seed), tally.summary().c_str());
        const std::string shortfall = settings.shortfall(sent);
        QVERIFY2(shortfall.empty(), shortfall.c_str());
    }

    // A printed seed is only worth having if it brings back the same events.
    void theSameSeedSendsTheSameEvents() {
        const auto run = [] {
            std::vector<std::string> sent;
            auto shown = std::make_unique<WatchedWindow>();
            RandomEvents events(kReplayedSeed);
            for (int i = 0; i < 200; ++i) {
                const SentEvent event = events.sendNext(*shown);
                Settle(*shown);
                sent.push_back(event.description);
                if (Clicked(shown->takeLog(), ControlId::cmdExit) || event.closedWindow)
                    shown = std::make_unique<WatchedWindow>();
            }
            return sent;
        };
        QCOMPARE(run(), run());
    }
};

} // namespace
} // namespace orvante::monkey

ORVANTE_QTEST_MAIN(orvante::monkey::MonkeyTest)

#include "monkey_test.moc"
