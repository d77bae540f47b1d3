#pragma once

// For the tests of the board view: white, the first pixel where two images differ, and a square
// of one colour.

#include <QImage>
#include <string>

namespace boardpixels {

inline constexpr QRgb kWhite = 0xFFFFFFFF;

// The first pixel where two images differ, or "same".
inline std::string FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return "sizes differ";
    }
    if (a == b) {
        return "same";
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return "differ at " + std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    return "same";
}

inline QImage Filled(int side, QRgb colour) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

}  // namespace boardpixels
