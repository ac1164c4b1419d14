#pragma once

namespace orvante {

inline constexpr int kTwipsPerInch = 1440;

// Rounded to the nearest pixel, as Win32's MulDiv does.
constexpr int PixelsFromTwips(int twips, int dotsPerInch) {
    const long long scaled = static_cast<long long>(twips) * dotsPerInch;
    const long long half = kTwipsPerInch / 2;
    return static_cast<int>(scaled >= 0 ? (scaled + half) / kTwipsPerInch
                                        : -((-scaled + half) / kTwipsPerInch));
}

struct TwipsPoint {
    int x;
    int y;
};

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

} // namespace orvante
