// frmCalc as a client of a real Wayland compositor: run-under-weston.sh starts a headless
// weston for it, and the tests compare weston's picture of its output with the window. That
// weston has no seat, so it never activates a window and sends no keys; the keystrokes enter at
// Qt's window-system interface, where a seat's keys arrive from the connection.

#include "tests/qt/support/qt_test_main.h"
#include "tests/qt/support/shown_window.h"
#include "tests/qt/weston_screenshot.h"
#include "window/frm_calc_layout.h"
#include "window/qt/application_identity.h"
#include "window/qt/native_text.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <memory>
#include <optional>
#include <stdexcept>

namespace orvante::qt::test {
namespace {

// frmCalc shown and exposed, which on Wayland means its toplevel was configured by the
// compositor. Any message it shows is recorded, and the tests expect none.
class ExposedWindow {
public:
    ExposedWindow()
        : window_(std::make_unique<QtCalculatorWindow>(
              [this](QWidget& /*owner*/, std::u16string_view /*title*/, std::u16string_view text) {
                  messages_.append(QStringFromText(text));
              })) {
        window_->show();
        if (!QTest::qWaitForWindowExposed(window_.get()))
            throw std::runtime_error("frmCalc was not exposed");
    }
    Q_DISABLE_COPY_MOVE(ExposedWindow)

    QtCalculatorWindow& window() const { return *window_; }
    QLineEdit& box(ControlId id) const {
        auto* found = window_->findChild<QLineEdit*>(ControlName(id));
        if (found == nullptr)
            throw std::runtime_error("no such box: " + ControlName(id).toStdString());
        return *found;
    }
    const QStringList& messages() const { return messages_; }

private:
    QStringList messages_;
    std::unique_ptr<QtCalculatorWindow> window_;
};

// Empty once weston's output holds the window's current pixels, unscaled; else why not.
QString WhyWestonDoesNotShow(QWidget& window) {
    const QImage drawn = window.grab().toImage();
    QString error;
    std::optional<QPoint> found;
    const bool settled = QTest::qWaitFor(
        [&] {
            const QImage output = WestonScreenshot(error);
            if (!output.isNull())
                found = FindExactly(output, drawn);
            return found.has_value() || !error.isEmpty();
        },
        10000);
    if (settled)
        return error;
    return QStringLiteral("no %1x%2 picture of the window on weston's output within 10 s")
        .arg(drawn.width())
        .arg(drawn.height());
}

class WaylandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        SetApplicationIdentity();
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    }

    void isShownByWestonAtItsClientSizeUnderTheMenuBar() {
        ExposedWindow shown;
        QtCalculatorWindow& window = shown.window();

        // 15 twips to a pixel at the logical 96 dots per inch.
        const QSize clientSize(kFrmCalc.clientWidth / 15, kFrmCalc.clientHeight / 15);
        const QSize windowSize = clientSize + QSize(0, window.menuBar()->height());
        QCOMPARE(window.centralWidget()->size(), clientSize);
        // The surface's content, and the fixed size the compositor was given as both bounds.
        const QWindow* surface = window.windowHandle();
        QCOMPARE(surface->size(), windowSize);
        QCOMPARE(surface->minimumSize(), windowSize);
        QCOMPARE(surface->maximumSize(), windowSize);
        QCOMPARE(window.grab().size(), windowSize);
        const QString notShown = WhyWestonDoesNotShow(window);
        QVERIFY2(notShown.isEmpty(), qPrintable(notShown));
        QVERIFY(shown.messages().isEmpty());
    }

    void keystrokesLandInTheFirstBoxInTheirOrder() {
        ExposedWindow shown;
        QtCalculatorWindow& window = shown.window();
        QLineEdit& first = shown.box(ControlId::txtNum1);
        // No seat, so the window is never active; its own focus is what a seat would reach.
        QCOMPARE(window.focusWidget(), &first);

        QTest::keyClick(window.windowHandle(), '4');
        QTest::keyClick(window.windowHandle(), '2');
        QCOMPARE(first.text(), QStringLiteral("42"));
        QVERIFY(shown.box(ControlId::txtNum2).text().isEmpty());
        QVERIFY(shown.box(ControlId::txtResult).text().isEmpty());
        QVERIFY(shown.messages().isEmpty());
        // The repaint the keys caused reached the compositor.
        const QString notShown = WhyWestonDoesNotShow(window);
        QVERIFY2(notShown.isEmpty(), qPrintable(notShown));
    }
};

} // namespace
} // namespace orvante::qt::test

ORVANTE_QTEST_MAIN(orvante::qt::test::WaylandTest)

#include "wayland_test.moc"
