// The monkey: thousands of seeded random user events on the real frmCalc, with every
// invariant checked after each one.
//
// The seed is fixed so every CI run sends the same events. To replay a failure, or to try
// other events, set ORVANTE_MONKEY_SEED (decimal) before running the test; ORVANTE_MONKEY_EVENTS
// sets how many events to send. The seed is printed at the start and with every failure.

#include "tests/monkey/monkey_run.h"
#include "tests/monkey/random_events.h"
#include "tests/monkey/watched_window.h"
#include "tests/qt/support/qt_test_main.h"
#include "window/frm_calc_layout.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace orvante::monkey {
namespace {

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

// The invariants the log cannot show: the window's life, modal boxes, Qt's complaints and the
// focus.
void CheckWindow(const WatchedWindow& shown, const EventLog& log, const SentEvent& sent,
                 std::vector<std::string>& violations) {
    const bool exited = EndsApplication(log, sent);
    if (exited && shown.window().isVisible())
        violations.emplace_back("Exit or closing left the window open");
    if (!exited && !(shown.window().isVisible() && shown.window().isEnabled()))
        violations.emplace_back("the window went away without Exit or closing");
    if (QApplication::activeModalWidget() != nullptr)
        violations.emplace_back("a modal window is open");
    if (QtComplaints::critical > 0)
        violations.emplace_back("Qt reported a critical error");
    const bool focusesFirstNumber =
        Clicked(log, ControlId::cmdClear) || sent.clicked == ControlId::txtResult;
    if (!exited && focusesFirstNumber &&
        shown.window().focusWidget() != &shown.box(ControlId::txtNum1))
        violations.emplace_back("the focus did not go to txtNum1");
}

// The monkey's hooks into the Qt window.
class QtFrontEnd {
public:
    using Window = WatchedWindow;

    explicit QtFrontEnd(std::uint64_t seed) : events_(seed) {}

    static std::unique_ptr<WatchedWindow> open() { return std::make_unique<WatchedWindow>(); }

    SentEvent send(WatchedWindow& shown, long number) {
        QtComplaints::event = number;
        SentEvent sent = events_.sendNext(shown);
        Settle(shown);
        return sent;
    }

    static void checkWindow(const WatchedWindow& shown, const EventLog& log, const SentEvent& sent,
                            std::vector<std::string>& violations) {
        CheckWindow(shown, log, sent, violations);
    }

private:
    RandomEvents events_;
};

class MonkeyTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void randomEventsKeepEveryInvariant() {
        const RunSettings settings = RunSettings::FromEnvironment();
        QtComplaints::seed = settings.seed;
        QtComplaints::previous = qInstallMessageHandler(QtComplaints::handle);
        QtFrontEnd frontEnd(settings.seed);
        // The test's own reading of the locale, not the window's.
        const MonkeyOutcome outcome =
            RunReported(frontEnd, settings, QLocale().decimalPoint().toStdU16String());
        qInstallMessageHandler(QtComplaints::previous);
        QVERIFY2(outcome.failure.empty(), outcome.failure.c_str());
        QCOMPARE(outcome.sent, settings.events);
    }

    // A printed seed is only worth having if it brings back the same events.
    void theSameSeedSendsTheSameEvents() {
        QtFrontEnd first(kReplayedSeed);
        QtFrontEnd second(kReplayedSeed);
        QCOMPARE(EventsSent(first, kReplayedEvents), EventsSent(second, kReplayedEvents));
    }
};

} // namespace
} // namespace orvante::monkey

ORVANTE_QTEST_MAIN(orvante::monkey::MonkeyTest)

#include "monkey_test.moc"
