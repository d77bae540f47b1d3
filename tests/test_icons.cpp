// The main icon keeps its file layout, its 16 colours and its picture.

#include <gmock/gmock.h>

#include <QByteArray>
#include <QImage>

#include <array>
#include <cstdint>
#include <utility>

#include "AssetFiles.h"

using namespace assetfiles;

namespace {

// The sixteen colours in palette order; index i of the icon's palette must match entry i here.
constexpr std::array<QRgb, 16> kStandardPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

constexpr int kIconSize = 32;
// The 6-byte icon directory header plus its single 16-byte entry, giving 22.
constexpr int kIconImageOffset = 6 + 16;
constexpr int kIconHeaderSize = 40;
// Past the 40-byte bitmap header and the 16 four-byte palette entries: 22 + 40 + 64 = 126.
constexpr int kIconXorOffset = kIconImageOffset + kIconHeaderSize + 16 * 4;
// 32 pixels at 4 bits each make 16 bytes per row.
constexpr int kIconXorRow = 16;
// 126 + 16 * 32 = 638.
constexpr int kIconAndOffset = kIconXorOffset + kIconXorRow * kIconSize;
// One mask bit per pixel: 32 bits, 4 bytes per row.
constexpr int kIconAndRow = 4;
// 638 + 4 * 32 = 766 bytes in all.
constexpr int kIconFileSize = kIconAndOffset + kIconAndRow * kIconSize;

// A pixel of the icon as its file holds it: a palette index and a transparency bit.
struct IconPixel {
    int index;
    bool transparent;
};

IconPixel IconPixelAt(const QByteArray& ico, int x, int y) {
    // Bitmap rows are stored bottom-up, so y=0 reads the last stored row. For x=5, y=0, the colour
    // comes from the low nibble of byte 126 + 31*16 + 2 = 624 and the mask from bit 2 of byte 638
    // + 31*4 = 762.
    const int row = kIconSize - 1 - y;
    const std::uint8_t pair = ico[kIconXorOffset + row * kIconXorRow + x / 2];
    const std::uint8_t bits = ico[kIconAndOffset + row * kIconAndRow + x / 8];
    // An even x takes the high nibble, an odd x the low one. Mask bits run from the most
    // significant bit, and a set bit marks the pixel transparent.
    return {x % 2 == 0 ? pair >> 4 : pair & 0x0F, ((bits >> (7 - x % 8)) & 1) != 0};
}

TEST(AssetsMainIcon, IsOne32Pixel16ColourPictureWithAMask) {
    const QByteArray ico = AssetBytes("MAINICON.ico");
    // ASSERT so the fixed-offset reads below cannot run past the end of a file of another size.
    ASSERT_EQ(ico.size(), kIconFileSize);
    EXPECT_EQ(ReadU16(ico, 0), 0u) << "reserved";
    EXPECT_EQ(ReadU16(ico, 2), 1u) << "icon type";
    EXPECT_EQ(ReadU16(ico, 4), 1u) << "image count";
    EXPECT_EQ(std::uint8_t(ico[6]), kIconSize) << "width";
    EXPECT_EQ(std::uint8_t(ico[7]), kIconSize) << "height";
    EXPECT_EQ(std::uint8_t(ico[8]), 16) << "colour count";
    EXPECT_EQ(ReadU16(ico, 10), 1u) << "planes";
    EXPECT_EQ(ReadU16(ico, 12), 4u) << "bits per pixel";
    EXPECT_EQ(ReadU32(ico, 14), std::uint32_t(kIconFileSize - kIconImageOffset)) << "image size";
    EXPECT_EQ(ReadU32(ico, 18), std::uint32_t(kIconImageOffset)) << "image offset";

    const int header = kIconImageOffset;
    EXPECT_EQ(ReadU32(ico, header), std::uint32_t(kIconHeaderSize));
    EXPECT_EQ(ReadU32(ico, header + 4), std::uint32_t(kIconSize)) << "bitmap width";
    // The bitmap height counts both the colour image and the mask, so it is twice the icon's
    // height.
    EXPECT_EQ(ReadU32(ico, header + 8), std::uint32_t(2 * kIconSize)) << "colours and mask";
    EXPECT_EQ(ReadU16(ico, header + 12), 1u) << "planes";
    EXPECT_EQ(ReadU16(ico, header + 14), 4u) << "bits per pixel";
    EXPECT_EQ(ReadU32(ico, header + 16), 0u) << "uncompressed";

    for (int i = 0; i < 16; ++i) {
        const int entry = header + kIconHeaderSize + 4 * i;
        // Each palette entry is stored blue, green, red, then a reserved byte that must be zero.
        const QRgb c = qRgb(std::uint8_t(ico[entry + 2]), std::uint8_t(ico[entry + 1]),
                            std::uint8_t(ico[entry]));
        EXPECT_EQ(c, kStandardPalette[i]) << "palette entry " << i;
        EXPECT_EQ(ico[entry + 3], 0) << "palette entry " << i;
    }

    int transparent = 0;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            transparent += IconPixelAt(ico, x, y).transparent ? 1 : 0;
        }
    }
    // The mask must be neither empty nor full.
    EXPECT_GT(transparent, 0);
    EXPECT_LT(transparent, kIconSize * kIconSize);
}

TEST(AssetsMainIcon, PngShowsTheSamePictureWithAlpha) {
    const QByteArray ico = AssetBytes("MAINICON.ico");
    ASSERT_EQ(ico.size(), kIconFileSize);
    // Converted so that pixel() carries an alpha channel to test against the mask.
    const QImage png = AssetImage("MAINICON.png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(png.size(), QSize(kIconSize, kIconSize));
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const IconPixel pixel = IconPixelAt(ico, x, y);
            const QRgb c = png.pixel(x, y);
            if (pixel.transparent) {
                EXPECT_EQ(qAlpha(c), 0);
            } else {
                EXPECT_EQ(qAlpha(c), 255);
                // An opaque pixel must show exactly the palette colour its index names in the
                // icon.
                EXPECT_EQ(c, kStandardPalette[pixel.index]);
            }
        }
    }
}

TEST(AssetsMainIcon, ShowsAYellowBallShadedOliveWithAGreyAndWhiteHighlight) {
    // Indexes into kStandardPalette: olive (128,128,0), silver (192,192,192), grey (128,128,128),
    // yellow (255,255,0), white.
    constexpr int kOlive = 3, kSilver = 7, kGrey = 8, kYellow = 11, kWhite = 15;
    const QByteArray ico = AssetBytes("MAINICON.ico");
    ASSERT_EQ(ico.size(), kIconFileSize);
    std::array<int, 16> counts{};
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const IconPixel pixel = IconPixelAt(ico, x, y);
            if (pixel.transparent) {
                continue;
            }
            EXPECT_THAT(pixel.index, testing::AnyOf(kOlive, kSilver, kGrey, kYellow, kWhite));
            // Highlight colours may appear only in the upper-left quadrant, where x and y are both
            // below 16.
            if (pixel.index == kWhite || pixel.index == kSilver || pixel.index == kGrey) {
                EXPECT_LT(x, kIconSize / 2) << "highlight at the upper left";
                EXPECT_LT(y, kIconSize / 2) << "highlight at the upper left";
            }
            ++counts[pixel.index];
        }
    }
    // Yellow must outnumber half the olive shading.
    EXPECT_GT(counts[kYellow], counts[kOlive] / 2);
    EXPECT_GT(counts[kOlive], 0);
    EXPECT_GT(counts[kWhite], 0);
    EXPECT_GT(counts[kSilver] + counts[kGrey], 0);
    // All four corners must be transparent, as outside a ball.
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{31, 0}, std::pair{0, 31}, std::pair{31, 31}}) {
        EXPECT_TRUE(IconPixelAt(ico, x, y).transparent) << "corner " << x << "," << y;
    }
}

}  // namespace
