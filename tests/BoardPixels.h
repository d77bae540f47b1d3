#pragma once

// For the tests of the board view: white, the first pixel where two images differ, a picture
// enlarged pixel for pixel, and a square of one colour.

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

// The picture with each pixel made a zoom x zoom block.
inline QImage Enlarged(const QImage& picture, int zoom) {
    QImage large(picture.size() * zoom, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y / zoom));
        auto* to = reinterpret_cast<QRgb*>(large.scanLine(y));
        for (int x = 0; x < large.width(); ++x) {
            to[x] = from[x / zoom];
        }
    }
    return large;
}

inline QImage Filled(int side, QRgb colour) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

}  // namespace boardpixels
