#pragma once

// The embedded pictures and sounds as the asset tests read them.

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdint>

namespace assetfiles {

inline QString AssetPath(const char* name) {
    return QStringLiteral(":/assets/") + QLatin1String(name);
}

inline QImage AssetImage(const char* name) {
    return QImage(AssetPath(name));
}

inline QByteArray AssetBytes(const char* name) {
    QFile file(AssetPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Numbers in the icon and wave files: little-endian.
inline std::uint32_t ReadU16(const QByteArray& bytes, int at) {
    return std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8;
}

inline std::uint32_t ReadU32(const QByteArray& bytes, int at) {
    return ReadU16(bytes, at) | ReadU16(bytes, at + 2) << 16;
}

// The ball strip: eight sprites of 25 x 25 pixels side by side, each a ball on a square of 24;
// the last is the magic ball.
constexpr int kBallCount = 8;
constexpr int kBallPicture = 25;
constexpr int kBallSquare = 24;
constexpr int kMagicBall = 7;

// A strip of sprites side by side, and its mask.
struct Strip {
    QImage colour;
    QImage mask;
};

// Masks are one-bit pictures: black opaque, white transparent.
inline bool Opaque(const QImage& mask, int x, int y) {
    return qGray(mask.pixel(x, y)) < 128;
}

inline QRgb Rgb(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000;
}

inline bool IsGrey(QRgb c) {
    const int high = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int low = std::min({qRed(c), qGreen(c), qBlue(c)});
    return high - low <= 6;
}

}  // namespace assetfiles
