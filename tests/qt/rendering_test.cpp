// What the window looks like: the grabbed pixels, the controls' rectangles and fonts, and the
// colour resolution that ties the window to the desktop's colour scheme.

#include "tests/qt/support/qt_test_main.h"
#include "tests/qt/support/shown_window.h"
#include "window/frm_calc_layout.h"
#include "window/qt/colours_and_fonts.h"
#include "window/qt/native_text.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <optional>

namespace orvante::qt::test {
namespace {

// Compared exactly, without tolerance, in the pixel scans. It is also what the OLE value
// 0x000000FF has to give, its lowest byte being red.
const QColor kRed(255, 0, 0);

// Windows' standard scheme for the roles the layout uses.
QPalette StandardScheme() {
    // The roles do not end up where their names suggest: theColoursFollowTheDesktopScheme finds
    // WindowText as the window's background, ButtonText as the label's background and
    // HighlightedText as the label's text. Black, white and black here therefore give a
    // white-on-black label in a black window.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ButtonText, Qt::black);
    return palette;
}

// A grab of the window, read in the client area's logical coordinates.
class ClientPicture {
public:
    // The picture is taken once, here, so a change to the window or the palette needs a new
    // ClientPicture. The origin is where the client area starts inside the grabbed window; every
    // lookup adds it.
    explicit ClientPicture(QtCalculatorWindow& window)
        : image_(window.grab().toImage()), scale_(image_.devicePixelRatio()),
          origin_(window.centralWidget()->mapTo(&window, QPoint(0, 0))) {}

    QColor at(int x, int y) const {
        return image_.pixelColor(device(x, origin_.x()), device(y, origin_.y()));
    }
    double scale() const { return scale_; }

    // The device rows, in the column of logical x between logical rows top and bottom, that
    // hold exactly this colour.
    QList<int> rowsOf(const QColor& colour, int x, int top, int bottom) const {
        QList<int> rows;
        const int column = device(x, origin_.x());
        // Top is included and bottom is not: 60 to 90 reads rows 60 to 89 at scale 1 and rows 120
        // to 179 at scale 2. The rows returned are device rows counted from the client area's top,
        // so callers multiply their logical values by the scale.
        for (int row = device(top, origin_.y()); row < device(bottom, origin_.y()); ++row)
            if (image_.pixelColor(column, row) == colour)
                rows.append(row - device(0, origin_.y()));
        return rows;
    }

    // The device columns, in the row of logical y, that hold exactly this colour.
    QList<int> columnsOf(const QColor& colour, int y) const {
        QList<int> columns;
        const int row = device(y, origin_.y());
        // Runs over the full width of the picture, not just the client area, and returns device
        // columns counted from the client area's left edge.
        for (int column = 0; column < image_.width(); ++column)
            if (image_.pixelColor(column, row) == colour)
                columns.append(column - device(0, origin_.x()));
        return columns;
    }

    // Takes one sample per logical pixel whatever the scale, so the result can be compared with a
    // logical area: a rectangle of 10 by 4 gives at most 40. QRect's bottom() and right() are the
    // last row and column inside it, hence <= in both loops.
    int count(const QColor& colour, const QRect& logical) const {
        int found = 0;
        for (int y = logical.top(); y <= logical.bottom(); ++y)
            for (int x = logical.left(); x <= logical.right(); ++x)
                found += at(x, y) == colour ? 1 : 0;
        return found;
    }

private:
    int device(int logical, int origin) const {
        // The origin is logical too, so it is added before scaling. The cast cuts off the
        // fraction: with origin 0, logical 72 at scale 2 is device 144, and logical 3 at scale 1.5
        // is 4.5 and becomes 4.
        return static_cast<int>((logical + origin) * scale_);
    }

    // Must stay declared before scale_, whose initialiser reads the device pixel ratio from it.
    QImage image_;
    double scale_;
    QPoint origin_;
};

QRect ExpectedRect(const TwipsRect& twips) {
    // A twip is 1/1440 inch, so at 96 pixels to the inch 15 twips make one pixel: 480 twips become
    // 32. The division drops any remainder.
    return {twips.left / 15, twips.top / 15, twips.width / 15, twips.height / 15};
}

class RenderingTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls this before each test function and each data row, so the scheme is in place
    // before a test builds its window and the expected colours do not depend on the desktop's own.
    void init() { QApplication::setPalette(StandardScheme()); }
    // Runs after a failed test too, so a scheme set by a test does not outlive it.
    void cleanup() { QApplication::setPalette(QPalette()); }

    void blackBackgroundWithRedLinesAtTheirRowsAndWidths() {
        ShownWindow shown;
        const ClientPicture picture(shown.window());
        const int scale = static_cast<int>(picture.scale());

        for (const QPoint free :
             {QPoint(2, 2), QPoint(150, 150), QPoint(260, 100), QPoint(140, 72)})
            QCOMPARE(picture.at(free.x(), free.y()), QColor(Qt::black));

        // Line1: 5 pixels thick around y 72, from x 32 to x 128.
        const QList<int> line1Rows = picture.rowsOf(kRed, 80, 60, 90);
        QCOMPARE(line1Rows.size(), 5 * scale);
        QVERIFY(line1Rows.contains(72 * scale));
        // Equal only if the rows have no gap: rows 70 to 74 give 74 - 70 + 1 = 5, the number
        // found.
        QCOMPARE(line1Rows.last() - line1Rows.first() + 1, line1Rows.size());
        const QList<int> line1Columns = picture.columnsOf(kRed, 72);
        QVERIFY(qAbs(line1Columns.first() - 32 * scale) <= scale);
        // The last column is inside the line, so one is added to get its end: 127 + 1 = 128.
        // Either end may be off by one logical pixel.
        QVERIFY(qAbs(line1Columns.last() + 1 - 128 * scale) <= scale);
        QCOMPARE(line1Columns.size(), line1Columns.last() - line1Columns.first() + 1);

        // Line2: 4 pixels thick around y 168, from the left edge to the label at x 168.
        const QList<int> line2RowsAtLeft = picture.rowsOf(kRed, 10, 150, 179);
        QCOMPARE(line2RowsAtLeft.size(), 4 * scale);
        QVERIFY(line2RowsAtLeft.contains(168 * scale));
        const QList<int> line2Columns = picture.columnsOf(kRed, 168);
        // No tolerance here: the line has to touch the left edge of the client area.
        QCOMPARE(line2Columns.first(), 0);
        QVERIFY(qAbs(line2Columns.last() + 1 - 168 * scale) <= scale);
    }

    void theLabelIsWhiteOnBlack() {
        ShownWindow shown;
        const ClientPicture picture(shown.window());
        const QRect label = ExpectedRect(LayoutOf(ControlId::lblBCalc).bounds);
        const int area = label.width() * label.height();
        QVERIFY(picture.count(Qt::black, label) > area / 2);
        // Only pixels of pure white count, and smoothed glyph edges are mixed colours. The low
        // threshold is there to prove that text was drawn, not to measure it.
        QVERIFY(picture.count(Qt::white, label) > 20);
        // Line2 ends at the label's left edge, so no red may show inside it.
        QCOMPARE(picture.count(kRed, label), 0);
    }

    void theLabelsTextFitsItsBox() {
        ShownWindow shown;
        // The cast is unchecked and holds only as long as lblBCalc is created as a QLabel.
        const auto& label = static_cast<const QLabel&>(shown.widget(ControlId::lblBCalc));
        const int textWidth = QFontMetrics(label.font()).horizontalAdvance(label.text());
        // The width depends on the face the system really supplies, so the failure text names that
        // one beside the two widths.
        QVERIFY2(textWidth <= label.width(),
                 qPrintable(QStringLiteral("%1 px of text in %2 px, drawn in %3")
                                .arg(textWidth)
                                .arg(label.width())
                                .arg(QFontInfo(label.font()).family())));
    }

    void theColoursFollowTheDesktopScheme() {
        ShownWindow shown;
        // Three colours that differ from each other and from the standard black and white, so that
        // both a swapped role and a colour kept from before the change show up.
        const QColor menuText(0, 64, 0);
        const QColor buttonText(0, 0, 192);
        const QColor highlightedText(255, 255, 0);
        QPalette scheme = StandardScheme();
        scheme.setColor(QPalette::WindowText, menuText);
        scheme.setColor(QPalette::ButtonText, buttonText);
        scheme.setColor(QPalette::HighlightedText, highlightedText);
        // Set while the window is already open: it has to take up the new scheme, not just read it
        // when it is built. The picture must be taken after this line.
        QApplication::setPalette(scheme);

        const ClientPicture picture(shown.window());
        QCOMPARE(picture.at(150, 150), menuText);
        const QRect label = ExpectedRect(LayoutOf(ControlId::lblBCalc).bounds);
        QVERIFY(picture.count(buttonText, label) > label.width() * label.height() / 2);
        QVERIFY(picture.count(highlightedText, label) > 20);
    }

    void everyControlSitsAtItsRectangleInsideTheClientArea() {
        ShownWindow shown;
        const QWidget& client = *shown.window().centralWidget();
        const ClientPicture picture(shown.window());
        for (const ControlLayout& row : kFrmCalcControls) {
            const QString name = ControlName(row.id);
            const QWidget& control = shown.widget(row.id);
            // geometry() is relative to the parent, so the rectangle compared below means a place
            // in the client area only if this holds.
            QCOMPARE(control.parentWidget(), &client);
            const QRect expected = ExpectedRect(row.bounds);
            QCOMPARE(control.geometry(), expected);
            QVERIFY2(client.rect().contains(expected), qPrintable(name));
            QVERIFY2(control.isVisible(), qPrintable(name));
            // The label's own background is black in this scheme, so it would fail the test for
            // mostly other colours; theLabelIsWhiteOnBlack looks at its pixels instead.
            if (row.kind == ControlKind::Label)
                continue;
            // Drawn there: most of the rectangle is not the window's black, the pixel just
            // left of it is.
            QVERIFY2(picture.count(Qt::black, expected) < expected.width() * expected.height() / 2,
                     qPrintable(name));
            QCOMPARE(picture.at(expected.left() - 1, expected.center().y()), QColor(Qt::black));
        }
    }

    void buttonsAndTheLabelUseBoldMsSansSerifAtTheirSizes_data() {
        QTest::addColumn<ControlId>("control");
        for (const ControlLayout& row : kFrmCalcControls) {
            // Rows without a font are left out, because the test dereferences the optional without
            // checking it.
            if (row.font)
                QTest::newRow(row.name.data()) << row.id;
        }
    }
    void buttonsAndTheLabelUseBoldMsSansSerifAtTheirSizes() {
        QFETCH(ControlId, control);
        const ControlFont& expected = *LayoutOf(control).font;
        ShownWindow shown;
        const QFont font = shown.widget(control).font();
        QCOMPARE(font.family(), QStringFromText(expected.face));
        QCOMPARE(font.pointSizeF(), expected.points);
        QCOMPARE(font.weight(), static_cast<QFont::Weight>(expected.weight));
        // The line above compares the control with the table; this one pins the table's own weight
        // to bold.
        QCOMPARE(font.weight(), QFont::Bold);
        QVERIFY(!font.italic() && !font.underline() && !font.strikeOut());
        // Whatever face stands in for it is drawn bold too.
        QVERIFY(QFontInfo(font).bold());
    }

    void oleColoursResolve_data() {
        QTest::addColumn<quint32>("ole");
        QTest::addColumn<QColor>("colour");
        // The top bit marks a system colour and the low byte is its index, here 7. The values
        // without that bit are colours in themselves, with red lowest: 0x00FF8040 is red 0x40,
        // green 0x80, blue 0xFF.
        QTest::newRow("menu text") << quint32{0x80000007} << QColor(1, 2, 3);
        QTest::newRow("highlighted text") << quint32{0x8000000E} << QColor(4, 5, 6);
        QTest::newRow("button text") << quint32{0x80000012} << QColor(7, 8, 9);
        QTest::newRow("red is the lowest byte") << quint32{0x000000FF} << QColor(255, 0, 0);
        QTest::newRow("blue is the third") << quint32{0x00FF8040} << QColor(0x40, 0x80, 0xFF);
        // QColor() is the invalid colour and does not equal black, so an unknown index may not
        // fall back to black.
        QTest::newRow("no such system colour") << quint32{0x80000063} << QColor();
    }
    void oleColoursResolve() {
        QFETCH(quint32, ole);
        QFETCH(QColor, colour);
        QPalette scheme;
        scheme.setColor(QPalette::WindowText, QColor(1, 2, 3));
        scheme.setColor(QPalette::HighlightedText, QColor(4, 5, 6));
        scheme.setColor(QPalette::ButtonText, QColor(7, 8, 9));
        QCOMPARE(ColourFromOle(ole, scheme), colour);
    }

    // A row with a background and no text colour, or the other way round, gets the one it has.
    void aRowWithOneColourGetsIt_data() {
        QTest::addColumn<bool>("background");
        QTest::newRow("background only") << true;
        QTest::newRow("text colour only") << false;
    }
    void aRowWithOneColourGetsIt() {
        QFETCH(bool, background);
        // A copy, so the changes below leave the shared table alone.
        ControlLayout row = LayoutOf(ControlId::lblBCalc);
        // Exactly one of the two colours is set in either row; the other is nullopt and must not
        // stop the first from being applied.
        row.background = background ? std::optional<OleColor>(0x000000FF) : std::nullopt;
        row.foreground = background ? std::nullopt : std::optional<OleColor>(0x000000FF);
        QLabel label;
        ApplyControlColours(label, row, StandardScheme());
        QCOMPARE(label.palette().color(background ? QPalette::Window : QPalette::WindowText), kRed);
    }

    // Each of Windows' system colour indices that Qt has a role for, in a scheme where every
    // role has a colour of its own.
    void systemColoursResolveToTheirRoles_data() {
        QTest::addColumn<quint32>("ole");
        QTest::addColumn<QPalette::ColorRole>("role");
        // Two indices may share a role: COLOR_WINDOWFRAME and COLOR_3DDKSHADOW both expect Shadow.
        QTest::newRow("COLOR_MENU") << quint32{0x80000004} << QPalette::Window;
        QTest::newRow("COLOR_WINDOW") << quint32{0x80000005} << QPalette::Base;
        QTest::newRow("COLOR_WINDOWFRAME") << quint32{0x80000006} << QPalette::Shadow;
        QTest::newRow("COLOR_MENUTEXT") << quint32{0x80000007} << QPalette::WindowText;
        QTest::newRow("COLOR_WINDOWTEXT") << quint32{0x80000008} << QPalette::Text;
        QTest::newRow("COLOR_HIGHLIGHT") << quint32{0x8000000D} << QPalette::Highlight;
        QTest::newRow("COLOR_HIGHLIGHTTEXT") << quint32{0x8000000E} << QPalette::HighlightedText;
        QTest::newRow("COLOR_BTNFACE") << quint32{0x8000000F} << QPalette::Button;
        QTest::newRow("COLOR_BTNSHADOW") << quint32{0x80000010} << QPalette::Dark;
        QTest::newRow("COLOR_BTNTEXT") << quint32{0x80000012} << QPalette::ButtonText;
        QTest::newRow("COLOR_BTNHIGHLIGHT") << quint32{0x80000014} << QPalette::Light;
        QTest::newRow("COLOR_3DDKSHADOW") << quint32{0x80000015} << QPalette::Shadow;
        QTest::newRow("COLOR_3DLIGHT") << quint32{0x80000016} << QPalette::Midlight;
        QTest::newRow("COLOR_INFOTEXT") << quint32{0x80000017} << QPalette::ToolTipText;
        QTest::newRow("COLOR_INFOBK") << quint32{0x80000018} << QPalette::ToolTipBase;
    }
    void systemColoursResolveToTheirRoles() {
        QFETCH(quint32, ole);
        QFETCH(QPalette::ColorRole, role);
        QPalette scheme;
        for (int each = 0; each < QPalette::NColorRoles; ++each) {
            // NoRole has a number inside the range but stands for no colour. Every other role gets
            // its own number as the red part, so a wrong result tells which role was read: Window,
            // number 10, becomes (10, 100, 200).
            if (each != QPalette::NoRole)
                scheme.setColor(static_cast<QPalette::ColorRole>(each), QColor(each, 100, 200));
        }
        QCOMPARE(ColourFromOle(ole, scheme), QColor(role, 100, 200));
    }
};

} // namespace

} // namespace orvante::qt::test

ORVANTE_QTEST_MAIN(orvante::qt::test::RenderingTest)
#include "rendering_test.moc"
