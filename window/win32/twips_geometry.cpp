/*
 * Converts the form's twips into pixels and works out window sizes and positions. A dpi is sought
 * from the window, then from the screen, then from kDefaultDpi, each used when the one before
 * gives nothing. Two user32 functions are looked up at run time, and older calls take over where
 * they are absent.
 */
#include "window/win32/twips_geometry.h"

#include "window/frm_calc_layout.h"

namespace orvante::win32 {

UINT ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    const int dpi = screen != nullptr ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen != nullptr)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kDefaultDpi;
}

UINT DpiOfWindow(HWND window) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = User32Function<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow != nullptr && window != nullptr) {
        if (const UINT dpi = getDpiForWindow(window); dpi != 0)
            return dpi;
    }
    return ScreenDpi();
}

SIZE WindowSizeForClient(SIZE client, DWORD style, DWORD exStyle, UINT dpi) {
    using AdjustForDpiFunction = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi =
        User32Function<AdjustForDpiFunction>("AdjustWindowRectExForDpi");
    // The client starts at 0,0 and the frame grows outwards: with 8 pixel borders a client 300
    // wide gives left -8 and right 308, so 316 in all.
    RECT rect{0, 0, client.cx, client.cy};
    if (adjustForDpi == nullptr || !adjustForDpi(&rect, style, TRUE, exStyle, dpi))
        AdjustWindowRectEx(&rect, style, TRUE, exStyle);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

int PixelsFromTwipsAt(int twips, UINT dpi) {
    return PixelsFromTwips(twips, static_cast<int>(dpi));
}

POINT PointFromTwips(TwipsPoint point, UINT dpi) {
    return {PixelsFromTwipsAt(point.x, dpi), PixelsFromTwipsAt(point.y, dpi)};
}

RECT RectFromTwips(TwipsRect rect, UINT dpi) {
    // Each value is converted on its own, as on Qt, so both front ends agree to the pixel.
    const int left = PixelsFromTwipsAt(rect.left, dpi);
    const int top = PixelsFromTwipsAt(rect.top, dpi);
    // Adding the converted width to left keeps controls of equal twips width equally wide in
    // pixels, wherever they start.
    return {left, top, left + PixelsFromTwipsAt(rect.width, dpi),
            top + PixelsFromTwipsAt(rect.height, dpi)};
}

SIZE ClientSizeAt(UINT dpi) {
    return {PixelsFromTwipsAt(kFrmCalc.clientWidth, dpi),
            PixelsFromTwipsAt(kFrmCalc.clientHeight, dpi)};
}

void CentreOnScreen(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    RECT frame{};
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor) ||
        !GetWindowRect(window, &frame))
        return;
    const RECT& work = monitor.rcWork;
    const LONG width = frame.right - frame.left;
    const LONG height = frame.bottom - frame.top;
    // A window 800 wide in a work area from 1920 to 3840 goes to 1920 + 1120 / 2 = 2480.
    // SWP_NOSIZE makes Windows ignore the two zeros.
    SetWindowPos(window, nullptr, work.left + (work.right - work.left - width) / 2,
                 work.top + (work.bottom - work.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace orvante::win32
