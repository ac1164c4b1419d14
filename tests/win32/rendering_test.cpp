// What the window looks like: each control where its row puts it, with its kind, caption and
// font; the layout again at another DPI; the label's system colours and the two red lines.

#include "tests/support/row_name.h"
#include "tests/win32/frm_calc_fixture.h"
#include "window/frm_calc_layout.h"
#include "window/ole_color.h"
#include "window/win32/colours_and_fonts.h"
#include "window/win32/controls_from_layout.h"
#include "window/win32/twips_geometry.h"

#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace orvante::win32::test {
namespace {

// The zeroed buffer makes a failed call return an empty name, which matches no expected class.
std::wstring WindowClassName(HWND window) {
    wchar_t name[64]{};
    GetClassNameW(window, name, static_cast<int>(std::size(name)));
    return name;
}

class EachControl : public FrmCalcFixture, public ::testing::TestWithParam<ControlLayout> {};

TEST_P(EachControl, SitsAtItsTwipsRectangle) {
    const ControlLayout& row = GetParam();
    RECT bounds{};
    GetWindowRect(control(row.id), &bounds);
    // GetWindowRect answers in screen coordinates, while the rows are relative to the client area.
    // The count of 2 maps the rectangle as its two corner points.
    MapWindowPoints(HWND_DESKTOP, mainWindow, reinterpret_cast<POINT*>(&bounds), 2);
    EXPECT_EQ(bounds.left, pixels(row.bounds.left));
    EXPECT_EQ(bounds.top, pixels(row.bounds.top));
    // The size is converted by itself, not as the difference of two converted edges, which
    // rounding could make a pixel larger or smaller.
    EXPECT_EQ(bounds.right - bounds.left, pixels(row.bounds.width));
    EXPECT_EQ(bounds.bottom - bounds.top, pixels(row.bounds.height));
}

TEST_P(EachControl, HasItsKindCaptionAndTabStop) {
    const ControlLayout& row = GetParam();
    const HWND child = control(row.id);
    const wchar_t* expectedClass = row.kind == ControlKind::TextBox      ? L"Edit"
                                   : row.kind == ControlKind::PushButton ? L"Button"
                                                                         : L"Static";
    // Window class names ignore case, hence the TRUE. The result is compared with CSTR_EQUAL
    // because success is not simply nonzero: less and greater are nonzero too, and 0 is a failure.
    EXPECT_EQ(CompareStringOrdinal(WindowClassName(child).c_str(), -1, expectedClass, -1, TRUE),
              CSTR_EQUAL);
    EXPECT_EQ(GetDlgCtrlID(child), CommandIdOf(row.id));
    EXPECT_EQ(PrintableText(textOf(row.id)), PrintableText(row.caption));
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(child, GWL_STYLE));
    // Every kind but the label takes the Tab key, a read-only text box included.
    EXPECT_EQ((style & WS_TABSTOP) != 0, row.kind != ControlKind::Label);
    if (row.kind == ControlKind::PushButton) {
        // BS_PUSHBUTTON is 0, so it cannot be tested as a bit; the whole type field is masked out
        // and compared. A default button would leave 1 there.
        EXPECT_EQ(style & BS_TYPEMASK, static_cast<DWORD>(BS_PUSHBUTTON)) << "never a default";
    }
    if (row.kind == ControlKind::TextBox) {
        EXPECT_EQ((style & ES_READONLY) != 0, row.readOnly);
        EXPECT_NE(style & ES_RIGHT, 0u);
        EXPECT_EQ(style & ES_MULTILINE, 0u);
        // 0x7FFFFFFE is the most a single-line edit control allows. One whose limit was never
        // raised reports far less and fails here.
        EXPECT_GE(SendMessageW(child, EM_GETLIMITTEXT, 0, 0), 0x7FFFFFFE) << "no length limit";
    }
}

TEST_P(EachControl, AlignsItsTextAsItsRowSays) {
    const ControlLayout& row = GetParam();
    struct AlignmentStyles {
        DWORD mask;
        DWORD left;
        DWORD centre;
        DWORD right;
    };
    // The left styles of edit and static controls are 0, so alignment shows only under a mask. For
    // buttons, BS_CENTER is BS_LEFT and BS_RIGHT together: a button with neither bit fails even
    // for a centred row, although Windows would centre its text by default.
    const AlignmentStyles styles =
        row.kind == ControlKind::TextBox
            ? AlignmentStyles{ES_LEFT | ES_CENTER | ES_RIGHT, ES_LEFT, ES_CENTER, ES_RIGHT}
        : row.kind == ControlKind::PushButton
            ? AlignmentStyles{BS_LEFT | BS_RIGHT, BS_LEFT, BS_CENTER, BS_RIGHT}
            : AlignmentStyles{SS_TYPEMASK, SS_LEFT, SS_CENTER, SS_RIGHT};
    const DWORD expected = row.alignment == TextAlignment::Left     ? styles.left
                           : row.alignment == TextAlignment::Centre ? styles.centre
                                                                    : styles.right;
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(control(row.id), GWL_STYLE));
    EXPECT_EQ(style & styles.mask, expected);
}

TEST_P(EachControl, UsesItsFontOrTheDialogFont) {
    const ControlLayout& row = GetParam();
    LOGFONTW font{};
    // A control never given a font answers WM_GETFONT with null; GetObjectW then returns 0 and the
    // test stops before reading an empty LOGFONTW.
    ASSERT_NE(GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control(row.id), WM_GETFONT, 0, 0)),
                         sizeof font, &font),
              0);
    // A row without a font of its own is held only to the dialog font's face, not to its size or
    // weight.
    if (!row.font) {
        EXPECT_EQ(std::wstring(font.lfFaceName),
                  std::wstring(DialogFontAtDpi(DpiOfWindow(mainWindow)).lfFaceName));
        return;
    }
    EXPECT_EQ(PrintableText(Utf16Text(font.lfFaceName)), PrintableText(row.font->face));
    EXPECT_EQ(font.lfWeight, row.font->weight);
    EXPECT_FALSE(font.lfItalic || font.lfUnderline || font.lfStrikeOut);
    // A negative lfHeight asks for a character height rather than a cell height. 12 points at 96
    // DPI are 12 * 96 / 72 = 16 pixels, so -16.
    EXPECT_EQ(font.lfHeight,
              -std::lround(row.font->points * DpiOfWindow(mainWindow) / 72.0)); // points at the DPI
}

INSTANTIATE_TEST_SUITE_P(Win32Rendering, EachControl, ::testing::ValuesIn(kFrmCalcControls),
                         orvante::test::RowName{});

class Win32Rendering : public FrmCalcFixture, public ::testing::Test {};

TEST_F(Win32Rendering, LaysItselfOutAgainWhenMovedToAScreenOfAnotherDpi) {
    constexpr UINT kNewDpi = 144;
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(mainWindow, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(mainWindow, GWL_EXSTYLE));
    // Windows suggests an outer rectangle with this message, so the client size wanted at the new
    // DPI is grown by the frame and, through TRUE, the menu bar.
    RECT suggested{0, 0, PixelsFromTwips(kFrmCalc.clientWidth, kNewDpi),
                   PixelsFromTwips(kFrmCalc.clientHeight, kNewDpi)};
    AdjustWindowRectEx(&suggested, style, TRUE, exStyle);
    // The two halves of wParam carry the horizontal and vertical DPI. SendMessageW returns once
    // the window has handled the message, so the controls can be measured straight away.
    SendMessageW(mainWindow, WM_DPICHANGED, MAKEWPARAM(kNewDpi, kNewDpi),
                 reinterpret_cast<LPARAM>(&suggested));

    for (const ControlLayout& row : kFrmCalcControls) {
        RECT bounds{};
        GetWindowRect(control(row.id), &bounds);
        MapWindowPoints(HWND_DESKTOP, mainWindow, reinterpret_cast<POINT*>(&bounds), 2);
        // Converted with kNewDpi itself, so the expected value does not rest on the DPI the window
        // reports. A twip is 1/1440 inch: 1440 twips come to 144 pixels here, against 96 at 96
        // DPI.
        EXPECT_EQ(bounds.left, PixelsFromTwips(row.bounds.left, kNewDpi)) << row.name;
        EXPECT_EQ(bounds.bottom - bounds.top, PixelsFromTwips(row.bounds.height, kNewDpi))
            << row.name;
        if (row.font) {
            LOGFONTW font{};
            GetObjectW(reinterpret_cast<HFONT>(SendMessageW(control(row.id), WM_GETFONT, 0, 0)),
                       sizeof font, &font);
            // The fonts have to be made anew, not just moved: 12 points go from -16 at 96 DPI to
            // -24 here. If the font could not be read, the height stays 0 and fails.
            EXPECT_EQ(font.lfHeight, -std::lround(row.font->points * kNewDpi / 72.0)) << row.name;
        }
    }
    RECT client{};
    GetClientRect(mainWindow, &client);
    EXPECT_EQ(client.right, PixelsFromTwips(kFrmCalc.clientWidth, kNewDpi));
}

TEST_F(Win32Rendering, LabelIsDrawnInItsSystemColours) {
    const HDC dc = GetDC(control(ControlId::lblBCalc));
    // A static control asks its parent for colours with this message. The test asks in its place:
    // the answer is the background brush, and the text colours are left in the device context, to
    // be read before it is released.
    const auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(mainWindow, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(control(ControlId::lblBCalc))));
    // Handles can be compared because GetSysColorBrush hands out the system's own shared brush,
    // which must not be deleted.
    EXPECT_EQ(brush, GetSysColorBrush(kSystemColorButtonText));
    EXPECT_EQ(GetTextColor(dc), GetSysColor(kSystemColorHighlightText));
    EXPECT_EQ(GetBkColor(dc), GetSysColor(kSystemColorButtonText));
    ReleaseDC(control(ControlId::lblBCalc), dc);
}

TEST_F(Win32Rendering, PaintsTheTwoRedLinesOnItsBackground) {
    RECT client{};
    GetClientRect(mainWindow, &client);
    const HDC screen = GetDC(nullptr);
    const HDC canvas = CreateCompatibleDC(screen);
    // Made from the screen's context, not the canvas's: a new memory context holds a monochrome
    // bitmap, and one compatible with it could not show red.
    const HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    const HGDIOBJ previous = SelectObject(canvas, bitmap);
    // Drawing into the bitmap keeps the result free of whatever covers the window on screen. The
    // erase flag asks for the background too, which the second sample below needs.
    SendMessageW(mainWindow, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas),
                 PRF_CLIENT | PRF_ERASEBKGND);

    for (const LineLayout& line : kFrmCalcLines) {
        // Sampled halfway along, away from the ends. Only from.y is used, so the lines are taken
        // to be horizontal.
        const int middleX = pixels((line.from.x + line.to.x) / 2);
        const int y = pixels(line.from.y);
        EXPECT_EQ(GetPixel(canvas, middleX, y), ColorRefOf(line.colour)) << line.name;
        EXPECT_EQ(GetPixel(canvas, middleX, y - line.widthPixels), ColorRefOf(kFrmCalc.background))
            << line.name << " is wider than its width";
    }
    // A bitmap cannot be deleted while it is selected into a device context, so the old one goes
    // back first.
    SelectObject(canvas, previous);
    DeleteObject(bitmap);
    DeleteDC(canvas);
    ReleaseDC(nullptr, screen);
}

} // namespace
} // namespace orvante::win32::test
