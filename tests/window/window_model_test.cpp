/*
 * Checks the parts of the window that need no real toolkit: the layout tables, the twips and
 * colour conversions, and the path from an event to its effect. For that path a FakeWindow is
 * built with the texts of its boxes and given an event through dispatch, which runs the wired
 * handler and turns an exception into a message. The tests then read what is left in the boxes,
 * the messages, the log and the ended flag.
 */
#include "calc/failure.h"
#include "tests/support/fake_window.h"
#include "tests/support/row_name.h"
#include "window/frm_calc_layout.h"
#include "window/report_failure.h"
#include "window/wiring.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <new>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

namespace orvante {
namespace {

using test::FakeWindow;
using test::PrintTo;
using ::testing::IsEmpty;

TEST(Layout, NamesAreUniqueAndAccessKeysDistinct) {
    std::set<std::string_view> names;
    // Controls and menu entries share this set, so a button and a menu that claim the same letter
    // clash too.
    std::set<char16_t> accessKeys;
    for (const ControlLayout& control : kFrmCalcControls) {
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
        if (const auto amp = control.caption.find(u'&'); amp != std::u16string_view::npos) {
            // Setting bit 0x20 folds an ASCII capital to its small letter, so C (0x43) and c
            // (0x63) count as one key.
            EXPECT_TRUE(accessKeys.insert(control.caption[amp + 1] | 0x20).second);
        }
    }
    for (const MenuEntry& entry : kFrmCalcMenuBar)
        EXPECT_TRUE(accessKeys.insert(entry.caption[entry.caption.find(u'&') + 1] | 0x20).second);
}

TEST(Layout, OnlyTheResultBoxIsReadOnly) {
    for (const ControlLayout& control : kFrmCalcControls)
        EXPECT_EQ(control.readOnly, control.id == ControlId::txtResult) << control.name;
}

struct PixelCase {
    int twips;
    int dotsPerInch;
    int pixels;
};

// Pixels are twips * dotsPerInch / 1440, rounded. 2685 at 120 gives 223.75, so 224; 375 at 144
// gives exactly 37.5 and goes up to 38; 7 and 8 at 96 give 0.47 and 0.53, the two sides of the
// rounding step.
TEST(Twips, ScaleToPixelsRoundingToNearest) {
    for (const PixelCase c : {PixelCase{3990, 96, 266}, PixelCase{2685, 96, 179},
                              PixelCase{3990, 192, 532}, PixelCase{2685, 120, 224},
                              PixelCase{375, 144, 38}, PixelCase{7, 96, 0}, PixelCase{8, 96, 1},
                              // An inch is 1440 twips exactly, which a short length cannot show.
                              PixelCase{14400, 96, 960}})
        EXPECT_EQ(PixelsFromTwips(c.twips, c.dotsPerInch), c.pixels)
            << c.twips << " twips at " << c.dotsPerInch;
}

TEST(OleColor, SplitsSystemIndicesFromRgb) {
    EXPECT_TRUE(IsSystemColor(kFrmCalc.background));
    EXPECT_EQ(SystemColorIndex(kFrmCalc.background), kSystemColorMenuText);
    EXPECT_EQ(SystemColorIndex(*LayoutOf(ControlId::lblBCalc).background), kSystemColorButtonText);
    EXPECT_EQ(SystemColorIndex(*LayoutOf(ControlId::lblBCalc).foreground),
              kSystemColorHighlightText);
    EXPECT_FALSE(IsSystemColor(kFrmCalcLines[0].colour));
    const Rgb red = RgbOf(kFrmCalcLines[0].colour);
    EXPECT_EQ(red.red, 255);
    EXPECT_EQ(red.green, 0);
    EXPECT_EQ(red.blue, 0);
    // Unequal bytes show a swapped order: read as red first, this value would give red 0x33 and
    // blue 0x99.
    const Rgb mixed = RgbOf(0x00336699);
    EXPECT_EQ(mixed.red, 0x99);
    EXPECT_EQ(mixed.blue, 0x33);
}

TEST(Wiring, UnwiredEventsRunNothing) {
    FakeWindow window(u"0", u"0");
    // The Change of txtNum2 is absent from this list because it does have a handler.
    for (const auto& [control, event] :
         {std::pair{ControlId::txtNum1, Event::Change}, std::pair{ControlId::txtNum1, Event::Click},
          std::pair{ControlId::txtNum2, Event::Click}, std::pair{ControlId::lblBCalc, Event::Click},
          std::pair{ControlId::txtResult, Event::Change}})
        EXPECT_FALSE(window.dispatch(control, event));
    EXPECT_THAT(window.log, IsEmpty());
}

TEST(Exit, EndsAtOnceWithoutAMessage) {
    FakeWindow window(u"7", u"2", u"9");
    EXPECT_TRUE(window.dispatch(ControlId::cmdExit, Event::Click));
    EXPECT_TRUE(window.ended);
    EXPECT_THAT(window.log, IsEmpty());
}

// The wording is spelled out here because tests that build their expected message with
// FailureMessage would follow any change to it.
TEST(ReportFailure, NamesEachKindInPlainWords) {
    EXPECT_EQ(FailureMessage(FailureKind::Overflow),
              u"Overflow: a number is too large, or the result is undefined.");
    EXPECT_EQ(FailureMessage(FailureKind::DivisionByZero), u"Division by zero.");
    EXPECT_EQ(FailureMessage(FailureKind::InvalidArgument),
              u"Invalid argument: the result is not a real number.");
}

// A message box that cannot be shown must not let an exception escape dispatch either.
TEST(Dispatch, SwallowsAFailureOfTheMessageBoxItself) {
    class BrokenMessageBox : public FakeWindow {
    public:
        using FakeWindow::FakeWindow;

    protected:
        // Dividing 5 by 0 makes dispatch report a failure, and this throws during that report. The
        // other catch clauses of the same try do not cover an exception thrown inside one of them,
        // and dispatch is noexcept, so the reporting function must swallow it or the program
        // terminates.
        void presentMessage(std::u16string_view, std::u16string_view) override {
            throw std::bad_alloc();
        }
    };
    BrokenMessageBox window(u"5", u"0", u"kept");
    EXPECT_TRUE(window.dispatch(ControlId::cmdDiv, Event::Click));
    EXPECT_EQ(window.boxes[ControlId::txtResult], u"kept");
}

// A library exception that reaches dispatch is reported, and named a lack of memory only when it
// is one; the handler stops there and the boxes keep their texts.
struct LibraryExceptionRow {
    std::string_view name;
    void (*raise)();
    std::u16string_view message;
};

class LibraryException : public ::testing::TestWithParam<LibraryExceptionRow> {};

TEST_P(LibraryException, IsReportedWithWhatIsKnownOfIt) {
    class ThrowingReads : public FakeWindow {
    public:
        using FakeWindow::FakeWindow;
        void (*raise)() = nullptr;

    protected:
        // Throws from the read of the first box, so the exception passes through the handler into
        // dispatch before any result is written. raise must be set before the click, as it starts
        // out null.
        std::u16string boxText(Box box) const override {
            if (box == Box::txtNum1)
                raise();
            return FakeWindow::boxText(box);
        }
    };
    ThrowingReads window(u"7", u"2", u"kept");
    window.raise = GetParam().raise;
    // True means that a handler was wired, not that it succeeded.
    EXPECT_TRUE(window.dispatch(ControlId::cmdPlus, Event::Click));
    EXPECT_THAT(window.messages(), ::testing::ElementsAre(std::u16string(GetParam().message)));
    EXPECT_EQ(window.boxes[ControlId::txtResult], u"kept");
    EXPECT_FALSE(window.ended);
}

// bad_alloc derives from std::exception, so dispatch must catch it first; with the clauses the
// other way round the OutOfMemory row would get the general message. The other two rows share that
// message.
INSTANTIATE_TEST_SUITE_P(
    Dispatch, LibraryException,
    ::testing::Values(
        LibraryExceptionRow{"OutOfMemory", [] { throw std::bad_alloc(); }, kOutOfMemoryMessage},
        LibraryExceptionRow{"LengthError", [] { throw std::length_error("too long"); },
                            kUnexpectedFailureMessage},
        LibraryExceptionRow{
            "SystemError",
            [] { throw std::system_error(std::make_error_code(std::errc::io_error)); },
            kUnexpectedFailureMessage}),
    test::RowName{});

} // namespace
} // namespace orvante
