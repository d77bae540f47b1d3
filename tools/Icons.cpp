#include "Icons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ExactMath.h"
#include "Pictures.h"
#include "WaveBytes.h"

namespace assets {

namespace {

using wavebytes::U16;
using wavebytes::U32;

constexpr double kIconCentre = 16.0;
constexpr double kIconRadius = 15.0;

constexpr std::array<QRgb, 16> kStandardPalette = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};
constexpr int kOlive = 3;
constexpr int kSilver = 7;
constexpr int kYellow = 11;
constexpr int kWhite = 15;
constexpr int kClear = -1;

// Ordered dither thresholds, so the step from yellow to olive is a gradient.
constexpr std::array<std::array<int, 4>, 4> kBayer = {{
    {0, 8, 2, 10},
    {12, 4, 14, 6},
    {3, 11, 1, 9},
    {15, 7, 13, 5},
}};

constexpr int kIconSamples = 8;  // samples per side of a pixel, for the rim's coverage

using Colour = std::array<double, 3>;

// Olive in the shade to yellow in the light, under the main icon's silver ring and white core.
Colour DesktopBallColour(double px, double py, double centre, double radius) {
    const Lighting light = LightSphere(px, py, centre, radius);
    QRgb flat = 0;
    if (light.gloss > 0.5) {
        flat = kStandardPalette[kWhite];
    } else if (light.gloss > 0.16) {
        flat = kStandardPalette[kSilver];
    } else {
        const double b = std::clamp((light.shade - 0.42) / 0.3, 0.0, 1.0);
        const QRgb dark = kStandardPalette[kOlive];
        const QRgb bright = kStandardPalette[kYellow];
        return {qRed(dark) + b * (qRed(bright) - qRed(dark)),
                qGreen(dark) + b * (qGreen(bright) - qGreen(dark)),
                qBlue(dark) + b * (qBlue(bright) - qBlue(dark))};
    }
    return {double(qRed(flat)), double(qGreen(flat)), double(qBlue(flat))};
}

// One pixel: the mean colour of the samples on the ball, opaque as far as they cover it.
QRgb DesktopIconPixel(int x, int y, double centre, double radius) {
    int inside = 0;
    Colour sum = {0, 0, 0};
    for (int sy = 0; sy < kIconSamples; ++sy) {
        for (int sx = 0; sx < kIconSamples; ++sx) {
            const double px = x + (sx + 0.5) / kIconSamples;
            const double py = y + (sy + 0.5) / kIconSamples;
            const double dx = px - centre;
            const double dy = py - centre;
            if (dx * dx + dy * dy > radius * radius) {
                continue;
            }
            const Colour c = DesktopBallColour(px, py, centre, radius);
            for (int i = 0; i < 3; ++i) {
                sum[i] += c[i];
            }
            ++inside;
        }
    }
    if (inside == 0) {
        return qRgba(0, 0, 0, 0);
    }
    return qRgba(RoundToInt(sum[0] / inside), RoundToInt(sum[1] / inside),
                 RoundToInt(sum[2] / inside),
                 RoundToInt(255.0 * inside / (kIconSamples * kIconSamples)));
}

}  // namespace

IconPixels MainIconPixels() {
    IconPixels pixels{};
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const double dx = x + 0.5 - kIconCentre;
            const double dy = y + 0.5 - kIconCentre;
            if (dx * dx + dy * dy > kIconRadius * kIconRadius) {
                pixels[y][x] = kClear;
                continue;
            }
            const Lighting light = LightSphere(x + 0.5, y + 0.5, kIconCentre, kIconRadius);
            const double brightness = std::clamp((light.shade - 0.42) / 0.3, 0.0, 1.0);
            const double threshold = (kBayer[y % 4][x % 4] + 0.5) / 16;
            if (light.gloss > 0.5) {
                pixels[y][x] = kWhite;
            } else if (light.gloss > 0.16) {
                pixels[y][x] = kSilver;
            } else {
                pixels[y][x] = brightness > threshold ? kYellow : kOlive;
            }
        }
    }
    return pixels;
}

QByteArray MainIconFile(const IconPixels& pixels) {
    constexpr int kXorRow = kIconSize / 2;  // 4 bits a pixel, already a multiple of 4 bytes
    constexpr int kAndRow = 4;              // 32 bits, padded to 4 bytes
    constexpr int kHeaderSize = 40;
    constexpr int kImageSize = kHeaderSize + 16 * 4 + (kXorRow + kAndRow) * kIconSize;
    QByteArray out = U16(0) + U16(1) + U16(1);  // ICONDIR
    out.append(char(kIconSize));                // ICONDIRENTRY
    out.append(char(kIconSize));
    out.append(char(16));
    out.append(char(0));
    out += U16(1) + U16(4) + U32(kImageSize) + U32(6 + 16);
    // BITMAPINFOHEADER; the height counts the XOR and AND bitmaps
    out += U32(kHeaderSize) + U32(kIconSize) + U32(2 * kIconSize) + U16(1) + U16(4) + U32(0) +
           U32((kXorRow + kAndRow) * kIconSize) + U32(0) + U32(0) + U32(0) + U32(0);
    for (const QRgb c : kStandardPalette) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append(char(0));
    }
    for (int y = kIconSize - 1; y >= 0; --y) {
        for (int x = 0; x < kIconSize; x += 2) {
            const int high = std::max(pixels[y][x], 0);
            const int low = std::max(pixels[y][x + 1], 0);
            out.append(char(high << 4 | low));
        }
    }
    for (int y = kIconSize - 1; y >= 0; --y) {
        std::uint32_t bits = 0;
        for (int x = 0; x < kIconSize; ++x) {
            bits = bits << 1 | (pixels[y][x] == kClear ? 1 : 0);
        }
        for (int shift = 24; shift >= 0; shift -= 8) {
            out.append(char((bits >> shift) & 0xFF));
        }
    }
    return out;
}

QImage MainIconPicture(const IconPixels& pixels) {
    QImage picture(kIconSize, kIconSize, QImage::Format_ARGB32);
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const int index = pixels[y][x];
            picture.setPixel(x, y, index == kClear ? 0u : 0xFF000000 | kStandardPalette[index]);
        }
    }
    return picture;
}

// The ball fills the square as in the main icon, leaving about 1/32 of the size all round. A whole
// radius puts the top, bottom and sides of the rim on pixel edges, so those rows stay solid.
QImage DesktopIcon(int size) {
    const double centre = size / 2.0;
    const double radius = std::floor(size * kIconRadius / kIconSize);
    QImage picture(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            picture.setPixel(x, y, DesktopIconPixel(x, y, centre, radius));
        }
    }
    return picture;
}

}  // namespace assets
