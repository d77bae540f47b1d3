// The embedded pictures and sounds keep the sizes, arrangement, colour rules and wave layouts that
// the drawing and sound code rely on.

#include <gmock/gmock.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Exact white and yellow, compared with whole pixels; rgb() below forces full alpha, so these
// match only pixels whose channels are exactly these values.
constexpr QRgb kPureWhite = qRgb(255, 255, 255);
constexpr QRgb kPureYellow = qRgb(255, 255, 0);

// Builds a path under ":/assets/", so every file read here comes from the compiled-in resources.
QString assetPath(const char* name) {
    return QStringLiteral(":/assets/") + QLatin1String(name);
}

QImage loadImage(const char* name) {
    return QImage(assetPath(name));
}

// Returns an empty array when the file cannot be opened; the tests that read it assert its size
// first, so an empty result fails there before any byte is read.
QByteArray loadBytes(const char* name) {
    QFile file(assetPath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Masks are one-bit pictures: black opaque, white transparent.
bool opaque(const QImage& mask, int x, int y) {
    // A grey level below 128 counts as opaque, so a mask gives the same answer in any image format
    // as long as black and white stay on opposite sides of 128.
    return qGray(mask.pixel(x, y)) < 128;
}

QRgb rgb(const QImage& image, int x, int y) {
    // Sets the alpha byte to 0xFF so that colours compare on red, green and blue alone, whatever
    // alpha the image format reports.
    return image.pixel(x, y) | 0xFF000000;
}

// Grey when the largest and smallest channels differ by at most 6; (100, 104, 98) gives 104 - 98 =
// 6 and counts as grey.
bool isGrey(QRgb c) {
    const int high = std::max({qRed(c), qGreen(c), qBlue(c)});
    const int low = std::min({qRed(c), qGreen(c), qBlue(c)});
    return high - low <= 6;
}

// ---------------------------------------------------------------------------------------------
// Ball pictures

constexpr int kBallCount = 8;
// Each ball takes a 25-pixel-wide cell of the strip; only the top-left 24-by-24 square holds the
// disc, and the 25th row and column form the margin checked below.
constexpr int kBallPicture = 25;
constexpr int kBallSquare = 24;
// Index of the one ball whose mask is opaque over its whole square, not only over its disc.
constexpr int kVioletBall = 5;
// Index of the one ball that may cast a shadow into the margin.
constexpr int kMagicBall = 7;

struct Strip {
    QImage colour;
    QImage mask;
};

const Strip& balls() {
    // Loaded on the first call and then shared by every test that reads the ball pictures.
    static const Strip strip{loadImage("imgDots.png"), loadImage("imgDots-mask.png")};
    return strip;
}

using Square = std::array<std::array<bool, kBallSquare>, kBallSquare>;

// The disc, as the blue ball's mask shows it; the others share it.
Square disc() {
    // Read from the first cell of the mask, strip columns 0 to 23, so every ball is compared with
    // the blue ball's outline.
    Square inside{};
    for (int y = 0; y < kBallSquare; ++y) {
        for (int x = 0; x < kBallSquare; ++x) {
            inside[y][x] = opaque(balls().mask, x, y);
        }
    }
    return inside;
}

double distanceFromDiscCentre(int x, int y) {
    // Measures from the pixel's centre (x + 0.5) to the square's centre at (12, 12); pixel (0, 0)
    // gives hypot(-11.5, -11.5), about 16.3.
    return std::hypot(x + 0.5 - 12, y + 0.5 - 12);
}

// The colour strip is eight cells of 25 pixels, 200 by 25, stored as 32-bit colour with no alpha,
// so transparency comes only from the one-bit mask of the same size.
TEST(AssetsBallStrip, HoldsEightPicturesOf25PixelsWithAOneBitMask) {
    const Strip& strip = balls();
    ASSERT_FALSE(strip.colour.isNull());
    ASSERT_FALSE(strip.mask.isNull());
    EXPECT_EQ(strip.colour.size(), QSize(kBallCount * kBallPicture, kBallPicture));
    EXPECT_FALSE(strip.colour.hasAlphaChannel());
    EXPECT_EQ(strip.colour.depth(), 32);
    EXPECT_EQ(strip.mask.size(), strip.colour.size());
    EXPECT_EQ(strip.mask.depth(), 1);
}

// Pixels nearer than 11.5 to the centre must be inside and those past 12.5 outside, while the band
// between may go either way; the disc must also touch all four edges of the square.
TEST(AssetsBallStrip, DiscIsRoundAndFillsTheTopLeft24PixelSquare) {
    const Square inside = disc();
    int left = kBallSquare, right = -1, top = kBallSquare, bottom = -1;
    for (int y = 0; y < kBallSquare; ++y) {
        for (int x = 0; x < kBallSquare; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const double distance = distanceFromDiscCentre(x, y);
            if (distance < 11.5) {
                EXPECT_TRUE(inside[y][x]);
            } else if (distance > 12.5) {
                EXPECT_FALSE(inside[y][x]);
            }
            if (inside[y][x]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // A bounding box from 0 to 23 on both axes shows that the disc is neither shifted nor smaller
    // than the square.
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, kBallSquare - 1);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, kBallSquare - 1);
}

struct BallCase {
    int index;
    const char* name;
    QRgb mean;
};

// Lets gtest print a case by its ball name instead of by its raw bytes.
void PrintTo(const BallCase& c, std::ostream* os) {
    *os << c.name;
}

class AssetsBall : public testing::TestWithParam<BallCase> {
protected:
    // The cell's first column in the strip; the ball at index 3 starts at 3 * 25 = 75.
    int left() const { return GetParam().index * kBallPicture; }
    QRgb colourAt(int x, int y) const { return rgb(balls().colour, left() + x, y); }
    bool opaqueAt(int x, int y) const { return opaque(balls().mask, left() + x, y); }

    // Lists, within the 24-pixel square, the pixels that the blue ball's mask marks as inside the
    // disc.
    std::vector<std::pair<int, int>> discPixels() const {
        const Square inside = disc();
        std::vector<std::pair<int, int>> pixels;
        for (int y = 0; y < kBallSquare; ++y) {
            for (int x = 0; x < kBallSquare; ++x) {
                if (inside[y][x]) {
                    pixels.emplace_back(x, y);
                }
            }
        }
        return pixels;
    }
};

// Averages each channel over the disc pixels and needs each average within 6 of the case's mean
// colour.
TEST_P(AssetsBall, MeanColourOfTheDiscIsWithinSixOfItsValue) {
    const auto pixels = discPixels();
    std::array<double, 3> sum = {0, 0, 0};
    for (const auto& [x, y] : pixels) {
        const QRgb c = colourAt(x, y);
        sum[0] += qRed(c);
        sum[1] += qGreen(c);
        sum[2] += qBlue(c);
    }
    const QRgb wanted = GetParam().mean;
    EXPECT_NEAR(sum[0] / pixels.size(), qRed(wanted), 6.0);
    EXPECT_NEAR(sum[1] / pixels.size(), qGreen(wanted), 6.0);
    EXPECT_NEAR(sum[2] / pixels.size(), qBlue(wanted), 6.0);
}

TEST_P(AssetsBall, DiscIsOpaqueAndItsSurroundWhite) {
    const Square inside = disc();
    // Only the violet ball's mask covers its whole square; for every other ball the mask must
    // equal the disc exactly.
    const bool squareOpaque = GetParam().index == kVioletBall;
    for (int y = 0; y < kBallSquare; ++y) {
        for (int x = 0; x < kBallSquare; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            EXPECT_EQ(opaqueAt(x, y), inside[y][x] || squareOpaque);
            if (!inside[y][x]) {
                // Outside the disc the colour must be pure white, even where the violet ball's
                // mask makes the pixel opaque.
                EXPECT_EQ(colourAt(x, y), kPureWhite);
            }
        }
    }
}

// Walks the margin column (x = 24) and the margin row (y = 24) together, 50 reads with the corner
// read twice; an opaque pixel there must be coloured and a transparent one white.
TEST_P(AssetsBall, LastRowAndColumnAreFreeButForTheMagicBallsShadow) {
    int opaqueCount = 0;
    for (int k = 0; k < kBallPicture; ++k) {
        for (const auto& [x, y] : {std::pair{kBallSquare, k}, std::pair{k, kBallSquare}}) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            if (opaqueAt(x, y)) {
                ++opaqueCount;
                EXPECT_NE(colourAt(x, y), kPureWhite);
            } else {
                EXPECT_EQ(colourAt(x, y), kPureWhite);
            }
        }
    }
    if (GetParam().index == kMagicBall) {
        // The magic ball may show between 1 and 12 opaque margin pixels; every other ball must
        // show none.
        EXPECT_THAT(opaqueCount, testing::AllOf(testing::Ge(1), testing::Le(12)));
    } else {
        EXPECT_EQ(opaqueCount, 0);
    }
}

// Scans the whole 25-pixel cell, margin included; pure yellow may appear nowhere, and opaque pure
// white only on the violet ball outside its disc.
TEST_P(AssetsBall, HasNoPureYellowAndNoOpaquePureWhiteOnTheBall) {
    const Square inside = disc();
    for (int y = 0; y < kBallPicture; ++y) {
        for (int x = 0; x < kBallPicture; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const QRgb c = colourAt(x, y);
            EXPECT_NE(c, kPureYellow);
            // A pixel belongs to the surround when it lies in the margin or outside the disc; the
            // bounds checks come first, so inside is never indexed at 24.
            const bool surround = x >= kBallSquare || y >= kBallSquare || !inside[y][x];
            const bool whiteAllowed = GetParam().index == kVioletBall && surround;
            if (opaqueAt(x, y) && !whiteAllowed) {
                EXPECT_NE(c, kPureWhite);
            }
        }
    }
}

// Finds the brightest disc pixel, keeping the first one on ties, and compares the mean grey of the
// upper-left quarter with that of the lower-right quarter; the other two quarters count in
// neither.
TEST_P(AssetsBall, IsLitFromTheUpperLeftWithAPaleHighlight) {
    const auto pixels = discPixels();
    std::pair<int, int> brightest = pixels.front();
    double upperLeft = 0, lowerRight = 0;
    int upperLeftCount = 0, lowerRightCount = 0;
    for (const auto& [x, y] : pixels) {
        const int grey = qGray(colourAt(x, y));
        if (grey > qGray(colourAt(brightest.first, brightest.second))) {
            brightest = {x, y};
        }
        if (x < 12 && y < 12) {
            upperLeft += grey;
            ++upperLeftCount;
        } else if (x >= 12 && y >= 12) {
            lowerRight += grey;
            ++lowerRightCount;
        }
    }
    EXPECT_LT(brightest.first, 12);
    EXPECT_LT(brightest.second, 12);
    // The upper-left quarter must be brighter on average by more than 20 grey levels.
    EXPECT_GT(upperLeft / upperLeftCount, lowerRight / lowerRightCount + 20);
    const QRgb highlight = colourAt(brightest.first, brightest.second);
    const QRgb mean = GetParam().mean;
    // The highlight must exceed the ball's mean colour by more than 40 in every channel, so it is
    // pale rather than a brighter shade of one channel.
    EXPECT_GT(qRed(highlight), qRed(mean) + 40);
    EXPECT_GT(qGreen(highlight), qGreen(mean) + 40);
    EXPECT_GT(qBlue(highlight), qBlue(mean) + 40);
}

// One case per ball in strip order: the index places the cell and the mean is the expected average
// colour of its disc; the last argument names each instance after its ball.
INSTANTIATE_TEST_SUITE_P(EveryBall, AssetsBall,
                         testing::Values(BallCase{0, "Blue", qRgb(0x2C, 0x52, 0xA5)},
                                         BallCase{1, "Red", qRgb(0xA0, 0x46, 0x3D)},
                                         BallCase{2, "SeaGreen", qRgb(0x49, 0x9C, 0x7D)},
                                         BallCase{3, "SilverGrey", qRgb(0xA4, 0xA4, 0xA4)},
                                         BallCase{4, "GoldenYellow", qRgb(0xAC, 0x9E, 0x2B)},
                                         BallCase{5, "Violet", qRgb(0xB8, 0x8D, 0xBA)},
                                         BallCase{6, "Black", qRgb(0x1B, 0x1B, 0x1B)},
                                         BallCase{7, "Magic", qRgb(0xA1, 0x8E, 0x88)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AssetsBallStrip, MagicBallCarriesALargeDarkGreyQuestionMark) {
    const Square inside = disc();
    const int left = kMagicBall * kBallPicture;
    std::vector<int> rowsWithMark(kBallSquare, 0);
    int count = 0;
    for (int y = 0; y < kBallSquare; ++y) {
        for (int x = 0; x < kBallSquare; ++x) {
            const QRgb c = rgb(balls().colour, left + x, y);
            // A mark pixel lies inside the disc, is grey by isGrey and is darker than grey level
            // 110; rowsWithMark counts them row by row.
            if (inside[y][x] && isGrey(c) && qGray(c) < 110) {
                ++rowsWithMark[y];
                ++count;
            }
        }
    }
    const auto first =
        std::find_if(rowsWithMark.begin(), rowsWithMark.end(), [](int n) { return n > 0; });
    const auto last =
        std::find_if(rowsWithMark.rbegin(), rowsWithMark.rend(), [](int n) { return n > 0; });
    ASSERT_NE(first, rowsWithMark.end());
    // The first and last rows that hold a mark pixel; last is a reverse iterator, so its distance
    // from rbegin counts up from the bottom, and a distance of 3 gives row 24 - 1 - 3 = 20.
    const int top = first - rowsWithMark.begin();
    const int bottom = kBallSquare - 1 - (last - rowsWithMark.rbegin());
    EXPECT_GE(count, 40);
    EXPECT_GE(bottom - top + 1, 14) << "the mark runs across the ball";
    // The dot sits apart from the hook: exactly one run of empty rows inside the mark.
    int gaps = 0;
    // Counts each row that is empty while the row above it holds mark; exactly one such row
    // between top and bottom means one gap between two runs of marked rows.
    for (int y = top + 1; y <= bottom; ++y) {
        gaps += rowsWithMark[y] == 0 && rowsWithMark[y - 1] > 0 ? 1 : 0;
    }
    EXPECT_EQ(gaps, 1);
}

// ---------------------------------------------------------------------------------------------
// Menu glyphs

constexpr int kGlyphCount = 12;
// Each glyph is a 16-by-16 cell, and the strip holds twelve of them in a row, 192 by 16.
constexpr int kGlyphSize = 16;

const Strip& glyphs() {
    // Loaded once and then shared, as the ball strip is.
    static const Strip strip{loadImage("imgMenuItems.png"), loadImage("imgMenuItems-mask.png")};
    return strip;
}

TEST(AssetsMenuGlyphs, HoldsTwelvePicturesOf16PixelsWithAOneBitMask) {
    const Strip& strip = glyphs();
    ASSERT_FALSE(strip.colour.isNull());
    ASSERT_FALSE(strip.mask.isNull());
    EXPECT_EQ(strip.colour.size(), QSize(kGlyphCount * kGlyphSize, kGlyphSize));
    EXPECT_FALSE(strip.colour.hasAlphaChannel());
    EXPECT_EQ(strip.mask.size(), strip.colour.size());
    EXPECT_EQ(strip.mask.depth(), 1);
}

using ColourTest = std::function<bool(QRgb)>;

struct KeyColour {
    const char* name;
    ColourTest matches;
};

// Each key colour pairs a name for failure messages with a test on the pixel's channels; the tests
// take ranges, so lightly shaded pixels still match.
const KeyColour kWhitePixel{
    "white", [](QRgb c) { return qRed(c) >= 240 && qGreen(c) >= 240 && qBlue(c) >= 240; }};
const KeyColour kBlackPixel{
    "black", [](QRgb c) { return qRed(c) <= 30 && qGreen(c) <= 30 && qBlue(c) <= 30; }};
// Mid-range blue with little red or green, such as (20, 20, 128); kBluePixel needs blue of at
// least 200 and well above the other two channels.
const KeyColour kDarkBluePixel{
    "dark blue",
    [](QRgb c) { return qBlue(c) >= 90 && qBlue(c) <= 170 && qRed(c) <= 50 && qGreen(c) <= 50; }};
const KeyColour kBluePixel{
    "blue",
    [](QRgb c) { return qBlue(c) >= 200 && qBlue(c) > qRed(c) + 80 && qBlue(c) > qGreen(c) + 60; }};
const KeyColour kGoldenPixel{"golden", [](QRgb c) {
                                 return qRed(c) >= 150 && qGreen(c) >= 100 && qBlue(c) <= 90 &&
                                        qRed(c) > qGreen(c);
                             }};
// Red above green above blue, with red between 80 and 200 and blue at most 80, such as (150, 100,
// 40).
const KeyColour kBrownPixel{"brown", [](QRgb c) {
                                return qRed(c) > qGreen(c) && qGreen(c) > qBlue(c) &&
                                       qRed(c) >= 80 && qRed(c) <= 200 && qBlue(c) <= 80;
                            }};

struct GlyphCase {
    int index;
    const char* name;
    std::vector<KeyColour> colours;
};

void PrintTo(const GlyphCase& c, std::ostream* os) {
    *os << c.name;
}

class AssetsMenuGlyph : public testing::TestWithParam<GlyphCase> {
protected:
    // The glyph's first column; the glyph at index 4 starts at 4 * 16 = 64.
    int left() const { return GetParam().index * kGlyphSize; }
};

// Collects the colour of each opaque pixel of the glyph, then needs at least one match for each of
// the case's key colours.
TEST_P(AssetsMenuGlyph, ShowsItsKeyColours) {
    std::vector<QRgb> shown;
    for (int y = 0; y < kGlyphSize; ++y) {
        for (int x = left(); x < left() + kGlyphSize; ++x) {
            if (opaque(glyphs().mask, x, y)) {
                shown.push_back(rgb(glyphs().colour, x, y));
            }
        }
    }
    ASSERT_FALSE(shown.empty());
    for (const KeyColour& colour : GetParam().colours) {
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), colour.matches))
            << "no " << colour.name << " pixel";
    }
}

// The cell right after each glyph must hold the same shape in grey: the same mask bits, and each
// opaque pixel set to the grey level of the glyph's colour there; the glyph itself needs at least
// one pixel that is not grey.
TEST_P(AssetsMenuGlyph, IsFollowedByItsGreyCopy) {
    const int copy = left() + kGlyphSize;
    bool coloured = false;
    for (int y = 0; y < kGlyphSize; ++y) {
        for (int x = 0; x < kGlyphSize; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const bool shown = opaque(glyphs().mask, left() + x, y);
            ASSERT_EQ(opaque(glyphs().mask, copy + x, y), shown);
            if (shown) {
                const QRgb c = rgb(glyphs().colour, left() + x, y);
                const int grey = qGray(c);
                EXPECT_EQ(rgb(glyphs().colour, copy + x, y), qRgb(grey, grey, grey));
                coloured = coloured || !isGrey(c);
            }
        }
    }
    EXPECT_TRUE(coloured) << "the glyph itself is in colour";
}

// Only even indices appear because each glyph takes two cells, its colour picture and then its
// grey copy, so 0, 2, ... 10 cover the twelve cells.
INSTANTIATE_TEST_SUITE_P(
    EveryMenuItem, AssetsMenuGlyph,
    testing::Values(GlyphCase{0, "New", {kWhitePixel, kBlackPixel, kBluePixel}},
                    GlyphCase{2, "About", {kWhitePixel, kDarkBluePixel}},
                    GlyphCase{4, "HighScores", {kWhitePixel, kBlackPixel, kGoldenPixel}},
                    GlyphCase{6, "Instructions", {kWhitePixel, kBluePixel}},
                    GlyphCase{8, "Options", {kWhitePixel, kBlackPixel, kDarkBluePixel}},
                    GlyphCase{10, "Exit", {kBluePixel, kBrownPixel}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Dialog pictures

struct DialogPictureCase {
    const char* file;
    const char* name;
    int colourCount;
    std::function<bool(QRgb)> ballHue;
};

void PrintTo(const DialogPictureCase& c, std::ostream* os) {
    *os << c.name;
}

class AssetsDialogPicture : public testing::TestWithParam<DialogPictureCase> {};

// Each dialog picture must be a 24-by-24 palette picture with exactly the case's colour count,
// white in all four corners and the ball's hue at three points inside it.
TEST_P(AssetsDialogPicture, IsAnIndexedBallOnWhite) {
    const QImage picture = loadImage(GetParam().file);
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(24, 24));
    EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
    EXPECT_EQ(picture.colorCount(), GetParam().colourCount);
    EXPECT_FALSE(picture.hasAlphaChannel());
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{23, 0}, std::pair{0, 23}, std::pair{23, 23}}) {
        EXPECT_EQ(rgb(picture, x, y), kPureWhite) << "corner " << x << "," << y;
    }
    // The centre, a point 6 pixels left of it, and a point 5 pixels down and to the right of it.
    for (const auto& [x, y] : {std::pair{12, 12}, std::pair{6, 12}, std::pair{17, 17}}) {
        EXPECT_TRUE(GetParam().ballHue(rgb(picture, x, y))) << "ball at " << x << "," << y;
    }
}

// Violet means red and blue each above green by more than 20; green means green above red by more
// than 20 and above blue by more than 10.
INSTANTIATE_TEST_SUITE_P(AboutAndHighScore, AssetsDialogPicture,
                         testing::Values(DialogPictureCase{"ProgramIcon.png", "VioletBall", 16,
                                                           [](QRgb c) {
                                                               return qRed(c) > qGreen(c) + 20 &&
                                                                      qBlue(c) > qGreen(c) + 20;
                                                           }},
                                         DialogPictureCase{"Image1.png", "GreenBall", 256,
                                                           [](QRgb c) {
                                                               return qGreen(c) > qRed(c) + 20 &&
                                                                      qGreen(c) > qBlue(c) + 10;
                                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Main icon

std::uint32_t readU16(const QByteArray& bytes, int at) {
    // Little-endian: the low byte comes first and the next is shifted up 8; the casts to uint8_t
    // keep a signed char from spreading its sign into the high bits.
    return std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8;
}

std::uint32_t readU32(const QByteArray& bytes, int at) {
    // Two little-endian halves, the upper one shifted up 16.
    return readU16(bytes, at) | readU16(bytes, at + 2) << 16;
}

// The sixteen colours that the icon's palette must hold, in index order; each palette entry is
// compared with its slot.
constexpr std::array<QRgb, 16> kStandardPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

constexpr int kIconSize = 32;
// In a one-image icon file a 6-byte header and one 16-byte directory entry put the image at byte
// 22.
constexpr int kIconImageOffset = 6 + 16;
constexpr int kIconHeaderSize = 40;
// The 40-byte bitmap header and sixteen 4-byte palette entries put the colour bits at 22 + 40 + 64
// = 126.
constexpr int kIconXorOffset = kIconImageOffset + kIconHeaderSize + 16 * 4;
// At 4 bits a pixel a 32-pixel row takes 16 bytes, a multiple of 4, so rows carry no padding.
constexpr int kIconXorRow = 16;
// 126 + 16 * 32 = 638, where the one-bit mask begins.
constexpr int kIconAndOffset = kIconXorOffset + kIconXorRow * kIconSize;
// 32 mask bits make 4 bytes a row.
constexpr int kIconAndRow = 4;
// 638 + 4 * 32 = 766 bytes in all, the size that the icon tests require.
constexpr int kIconFileSize = kIconAndOffset + kIconAndRow * kIconSize;

// A pixel of the icon as its file holds it: a palette index and a transparency bit.
struct IconPixel {
    int index;
    bool transparent;
};

IconPixel iconPixel(const QByteArray& ico, int x, int y) {
    // Bitmap rows are stored bottom-up, so y = 0 reads the last stored row, 31.
    const int row = kIconSize - 1 - y;
    const std::uint8_t pair = ico[kIconXorOffset + row * kIconXorRow + x / 2];
    const std::uint8_t bits = ico[kIconAndOffset + row * kIconAndRow + x / 8];
    // Two pixels share a byte, the left one in the high nibble; mask bits run from the top bit, so
    // x = 9 reads bit 7 - 1 = 6 of byte 1. A set mask bit means transparent.
    return {x % 2 == 0 ? pair >> 4 : pair & 0x0F, ((bits >> (7 - x % 8)) & 1) != 0};
}

TEST(AssetsMainIcon, IsOne32Pixel16ColourPictureWithAMask) {
    const QByteArray ico = loadBytes("MAINICON.ico");
    // The exact size confirms the one-image layout above before any offset is read.
    ASSERT_EQ(ico.size(), kIconFileSize);
    EXPECT_EQ(readU16(ico, 0), 0u) << "reserved";
    EXPECT_EQ(readU16(ico, 2), 1u) << "icon type";
    EXPECT_EQ(readU16(ico, 4), 1u) << "image count";
    EXPECT_EQ(std::uint8_t(ico[6]), kIconSize) << "width";
    EXPECT_EQ(std::uint8_t(ico[7]), kIconSize) << "height";
    EXPECT_EQ(std::uint8_t(ico[8]), 16) << "colour count";
    EXPECT_EQ(readU16(ico, 10), 1u) << "planes";
    EXPECT_EQ(readU16(ico, 12), 4u) << "bits per pixel";
    EXPECT_EQ(readU32(ico, 14), std::uint32_t(kIconFileSize - kIconImageOffset)) << "image size";
    EXPECT_EQ(readU32(ico, 18), std::uint32_t(kIconImageOffset)) << "image offset";

    const int header = kIconImageOffset;
    EXPECT_EQ(readU32(ico, header), std::uint32_t(kIconHeaderSize));
    EXPECT_EQ(readU32(ico, header + 4), std::uint32_t(kIconSize)) << "bitmap width";
    // The bitmap header's height is twice the icon's, because the colour bits and the mask are
    // stacked in one bitmap.
    EXPECT_EQ(readU32(ico, header + 8), std::uint32_t(2 * kIconSize)) << "colours and mask";
    EXPECT_EQ(readU16(ico, header + 12), 1u) << "planes";
    EXPECT_EQ(readU16(ico, header + 14), 4u) << "bits per pixel";
    EXPECT_EQ(readU32(ico, header + 16), 0u) << "uncompressed";

    for (int i = 0; i < 16; ++i) {
        const int entry = header + kIconHeaderSize + 4 * i;
        // Palette entries are stored as blue, green, red, then a reserved byte that must be 0.
        const QRgb c = qRgb(std::uint8_t(ico[entry + 2]), std::uint8_t(ico[entry + 1]),
                            std::uint8_t(ico[entry]));
        EXPECT_EQ(c, kStandardPalette[i]) << "palette entry " << i;
        EXPECT_EQ(ico[entry + 3], 0) << "palette entry " << i;
    }

    int transparent = 0;
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            transparent += iconPixel(ico, x, y).transparent ? 1 : 0;
        }
    }
    // The mask must be neither empty nor full: some pixels are see-through and some are shown.
    EXPECT_GT(transparent, 0);
    EXPECT_LT(transparent, kIconSize * kIconSize);
}

TEST(AssetsMainIcon, PngShowsTheSamePictureWithAlpha) {
    const QByteArray ico = loadBytes("MAINICON.ico");
    ASSERT_EQ(ico.size(), kIconFileSize);
    // Converted to ARGB32 so that pixel() reports alpha as well as colour, whatever format the
    // file loads in.
    const QImage png = loadImage("MAINICON.png").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(png.size(), QSize(kIconSize, kIconSize));
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const IconPixel pixel = iconPixel(ico, x, y);
            const QRgb c = png.pixel(x, y);
            if (pixel.transparent) {
                EXPECT_EQ(qAlpha(c), 0);
            } else {
                EXPECT_EQ(qAlpha(c), 255);
                // A shown pixel must carry exactly the palette colour that its icon index names.
                EXPECT_EQ(c, kStandardPalette[pixel.index]);
            }
        }
    }
}

TEST(AssetsMainIcon, ShowsAYellowBallShadedOliveWithAGreyAndWhiteHighlight) {
    // Indices into kStandardPalette: olive (128, 128, 0), silver (192, 192, 192), grey (128, 128,
    // 128), yellow (255, 255, 0) and white (255, 255, 255).
    constexpr int kOlive = 3, kSilver = 7, kGrey = 8, kYellow = 11, kWhite = 15;
    const QByteArray ico = loadBytes("MAINICON.ico");
    ASSERT_EQ(ico.size(), kIconFileSize);
    std::array<int, 16> counts{};
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const IconPixel pixel = iconPixel(ico, x, y);
            if (pixel.transparent) {
                continue;
            }
            // Every shown pixel must use one of the five colours, and white, silver or grey may
            // appear only in the upper-left quarter.
            EXPECT_THAT(pixel.index, testing::AnyOf(kOlive, kSilver, kGrey, kYellow, kWhite));
            if (pixel.index == kWhite || pixel.index == kSilver || pixel.index == kGrey) {
                EXPECT_LT(x, kIconSize / 2) << "highlight at the upper left";
                EXPECT_LT(y, kIconSize / 2) << "highlight at the upper left";
            }
            ++counts[pixel.index];
        }
    }
    // Yellow must cover more than half as many pixels as olive, and olive, white and at least one
    // of the two greys must each appear.
    EXPECT_GT(counts[kYellow], counts[kOlive] / 2);
    EXPECT_GT(counts[kOlive], 0);
    EXPECT_GT(counts[kWhite], 0);
    EXPECT_GT(counts[kSilver] + counts[kGrey], 0);
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{31, 0}, std::pair{0, 31}, std::pair{31, 31}}) {
        EXPECT_TRUE(iconPixel(ico, x, y).transparent) << "corner " << x << "," << y;
    }
}

// ---------------------------------------------------------------------------------------------
// Sounds

struct ChunkHeader {
    std::string id;
    std::uint32_t size;
    // Offset of the body's first byte, 8 bytes past the chunk's id and size.
    int offset;  // of the chunk's body
};

// A wave file as read from the resources, split into its chunks.
struct Wave {
    // Skips the 12-byte RIFF header, then reads each chunk's id and size and steps past its body
    // plus one pad byte when the size is odd; a 7-byte body advances 8 + 7 + 1 = 16. The loop
    // stops once fewer than 8 bytes remain.
    explicit Wave(const char* name) : bytes(loadBytes(name)) {
        int at = 12;
        while (at + 8 <= bytes.size()) {
            const std::uint32_t size = readU32(bytes, at + 4);
            chunks.push_back({bytes.mid(at, 4).toStdString(), size, at + 8});
            at += 8 + int(size) + int(size % 2);
        }
    }

    const ChunkHeader* find(const std::string& id) const {
        const auto found = std::find_if(chunks.begin(), chunks.end(),
                                        [&](const ChunkHeader& c) { return c.id == id; });
        // The first chunk with that id, or null when there is none.
        return found == chunks.end() ? nullptr : &*found;
    }

    // The samples scaled to -1..1, read with the sample size that "fmt " gives.
    std::vector<double> samples() const {
        const ChunkHeader* format = find("fmt ");
        const ChunkHeader* data = find("data");
        std::vector<double> out;
        if (format == nullptr || data == nullptr) {
            return out;
        }
        // Bits per sample sit 14 bytes into the fmt body; 8 bits give 1 byte a sample and 16 bits
        // give 2.
        const int bytesPerSample = int(readU16(bytes, format->offset + 14)) / 8;
        // Reads only whole samples that lie inside the data chunk's stated size.
        for (int at = data->offset; at + bytesPerSample <= data->offset + int(data->size);
             at += bytesPerSample) {
            // 8-bit samples are unsigned around 128, so 0 maps to -1 and 255 to 127/128; 16-bit
            // samples are signed, so -32768 maps to -1.
            out.push_back(bytesPerSample == 1 ? (std::uint8_t(bytes[at]) - 128) / 128.0
                                              : std::int16_t(readU16(bytes, at)) / 32768.0);
        }
        return out;
    }

    QByteArray bytes;
    std::vector<ChunkHeader> chunks;
};

struct WaveCase {
    const char* file;
    const char* name;
    int bits;
    int fileSize;
    int sampleCount;
    std::vector<std::pair<std::string, std::uint32_t>> chunks;
};

void PrintTo(const WaveCase& c, std::ostream* os) {
    *os << c.name;
}

class AssetsWave : public testing::TestWithParam<WaveCase> {
protected:
    // A wrong file size stops the test before the other checks read offsets in the file.
    void SetUp() override { ASSERT_EQ(wave_.bytes.size(), GetParam().fileSize); }

    // Built from the case's file before SetUp runs, once for each test.
    const Wave wave_{GetParam().file};
};

TEST_P(AssetsWave, RiffHeaderCountsTheWholeFile) {
    EXPECT_EQ(wave_.bytes.left(4), "RIFF");
    // The RIFF size counts everything after the first 8 bytes, the id and the size field.
    EXPECT_EQ(readU32(wave_.bytes, 4), std::uint32_t(wave_.bytes.size() - 8));
    EXPECT_EQ(wave_.bytes.mid(8, 4), "WAVE");
}

TEST_P(AssetsWave, ChunksComeInOrderAndFillTheFile) {
    std::vector<std::pair<std::string, std::uint32_t>> found;
    for (const ChunkHeader& c : wave_.chunks) {
        found.emplace_back(c.id, c.size);
    }
    EXPECT_EQ(found, GetParam().chunks);
    ASSERT_FALSE(wave_.chunks.empty());
    const ChunkHeader& last = wave_.chunks.back();
    // The last chunk's body plus its pad byte must end exactly at the end of the file, so no bytes
    // trail the chunks.
    EXPECT_EQ(last.offset + int(last.size + last.size % 2), wave_.bytes.size());
}

// PCM code 1, one channel, 11025 samples a second, with byte rate and block align worked from the
// sample size; 16 bits give 2 bytes a sample and 22050 bytes a second.
TEST_P(AssetsWave, FormatIsMonoPcmAt11025SamplesASecond) {
    const ChunkHeader* format = wave_.find("fmt ");
    ASSERT_NE(format, nullptr);
    const QByteArray& bytes = wave_.bytes;
    const int at = format->offset;
    const std::uint32_t bytesPerSample = GetParam().bits / 8;
    EXPECT_EQ(readU16(bytes, at), 1u) << "PCM";
    EXPECT_EQ(readU16(bytes, at + 2), 1u) << "channels";
    EXPECT_EQ(readU32(bytes, at + 4), 11025u) << "sample rate";
    EXPECT_EQ(readU32(bytes, at + 8), 11025u * bytesPerSample) << "byte rate";
    EXPECT_EQ(readU16(bytes, at + 12), bytesPerSample) << "block align";
    EXPECT_EQ(readU16(bytes, at + 14), std::uint32_t(GetParam().bits)) << "bits per sample";
    // An 18-byte fmt chunk adds a size field for extra format bytes, which must be 0.
    if (format->size == 18) {
        EXPECT_EQ(readU16(bytes, at + 16), 0u) << "extra size";
    }
    // When a fact chunk is present its sample count must match the case, as the number of samples
    // read must too.
    if (const ChunkHeader* fact = wave_.find("fact")) {
        EXPECT_EQ(readU32(bytes, fact->offset), std::uint32_t(GetParam().sampleCount));
    }
    EXPECT_EQ(wave_.samples().size(), std::size_t(GetParam().sampleCount));
}

// Peaks beyond 0.3 on both sides count as audible; the ends must lie within 0.02 of silence.
TEST_P(AssetsWave, IsAudibleUnclippedAndStartsAndEndsInSilence) {
    const std::vector<double> s = wave_.samples();
    ASSERT_FALSE(s.empty());
    const double lowest = *std::min_element(s.begin(), s.end());
    const double highest = *std::max_element(s.begin(), s.end());
    EXPECT_LT(lowest, -0.3);
    EXPECT_GT(highest, 0.3);
    // The largest positive value is 127/128 at 8 bits and 32767/32768 at 16, so reaching it counts
    // as clipped.
    const double fullScale = GetParam().bits == 8 ? 127.0 / 128 : 32767.0 / 32768;
    EXPECT_LT(highest, fullScale) << "clipped";
    EXPECT_GT(lowest, -1.0) << "clipped";
    EXPECT_LE(std::abs(s.front()), 0.02);
    EXPECT_LE(std::abs(s.back()), 0.02);
}

// For each sound: bits, file size, sample count and its chunks in file order with their sizes; at
// 16 bits the 7072 data bytes make 3536 samples.
INSTANTIATE_TEST_SUITE_P(
    EverySound, AssetsWave,
    testing::Values(
        WaveCase{"Lowbatt.wav",
                 "Lowbatt",
                 16,
                 7348,
                 3536,
                 {{"fmt ", 16}, {"data", 7072}, {"LIST", 200}, {"DISP", 16}}},
        WaveCase{"WHOOSH.WAV", "Whoosh", 8, 1758, 1714, {{"fmt ", 16}, {"data", 1714}}},
        WaveCase{
            "CLAP.WAV", "Clap", 8, 32136, 32078, {{"fmt ", 18}, {"fact", 4}, {"data", 32078}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AssetsWaveMetadata, LowBatteryCarriesAnInfoListAndADisplayText) {
    const Wave wave("Lowbatt.wav");
    const ChunkHeader* list = wave.find("LIST");
    ASSERT_NE(list, nullptr);
    // An INFO list holds entries, each with a four-letter capital id and a size, padded to an even
    // length.
    EXPECT_EQ(wave.bytes.mid(list->offset, 4), "INFO");
    const int end = list->offset + int(list->size);
    int at = list->offset + 4;
    int entries = 0;
    while (at + 8 <= end) {
        const QByteArray id = wave.bytes.mid(at, 4);
        EXPECT_TRUE(std::all_of(id.begin(), id.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            << id.toStdString();
        const int size = int(readU32(wave.bytes, at + 4));
        EXPECT_GT(size, 0);
        at += 8 + size + size % 2;
        ++entries;
    }
    // The entries must end exactly at the list's end, and there must be at least two of them.
    EXPECT_EQ(at, end) << "the entries fill the list exactly";
    EXPECT_GE(entries, 2);
    const ChunkHeader* display = wave.find("DISP");
    ASSERT_NE(display, nullptr);
    // The display chunk's first field must read 1, which marks plain text.
    EXPECT_EQ(readU32(wave.bytes, display->offset), 1u) << "plain text";
}

// Root mean square over the samples from begin up to, but not including, end.
double rms(const std::vector<double>& s, std::size_t begin, std::size_t end) {
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i) {
        sum += s[i] * s[i];
    }
    return std::sqrt(sum / (end - begin));
}

// Sign changes a second over a stretch: twice the pitch of a tone, high for hiss.
double crossingsPerSecond(const std::vector<double>& s, std::size_t begin, std::size_t end) {
    int crossings = 0;
    for (std::size_t i = begin + 1; i < end; ++i) {
        crossings += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
    }
    // Scales the count to one second at 11025 samples a second; 300 crossings over 1500 samples
    // give 2205 a second.
    return crossings * 11025.0 / (end - begin);
}

TEST(AssetsSoundCharacter, LowBatteryIsTwoLowTonesFalling) {
    const std::vector<double> s = Wave("Lowbatt.wav").samples();
    ASSERT_EQ(s.size(), 3536u);
    // Halving the crossing rate gives the pitch; the two windows, samples 100 to 1600 and 1936 to
    // 3436, each span 1500 samples.
    const double first = crossingsPerSecond(s, 100, 1600) / 2;
    const double second = crossingsPerSecond(s, 1936, 3436) / 2;
    EXPECT_THAT(first, testing::AllOf(testing::Gt(150.0), testing::Lt(600.0)));
    EXPECT_THAT(second, testing::AllOf(testing::Gt(150.0), testing::Lt(600.0)));
    // The first tone must be more than 10 percent higher than the second, and both must lie
    // between 150 and 600.
    EXPECT_GT(first, second * 1.1);
}

TEST(AssetsSoundCharacter, WhooshIsHissThatSwellsAndDiesAway) {
    const std::vector<double> s = Wave("WHOOSH.WAV").samples();
    ASSERT_EQ(s.size(), 1714u);
    const std::size_t tenth = s.size() / 10;
    // More than 1500 crossings a second counts as hiss.
    EXPECT_GT(crossingsPerSecond(s, 0, s.size()), 1500.0);
    // The middle fifth must be more than three times as loud as both the first and the last tenth.
    const double middle = rms(s, 4 * tenth, 6 * tenth);
    EXPECT_GT(middle, 3 * rms(s, 0, tenth));
    EXPECT_GT(middle, 3 * rms(s, s.size() - tenth, s.size()));
}

TEST(AssetsSoundCharacter, ApplauseIsNoisyAndFadesOut) {
    const std::vector<double> s = Wave("CLAP.WAV").samples();
    ASSERT_EQ(s.size(), 32078u);
    const std::size_t tenth = s.size() / 10;
    EXPECT_GT(crossingsPerSecond(s, 0, s.size() / 2), 1500.0);
    const double start = rms(s, 0, s.size() / 2);
    EXPECT_GT(start, 0.05);
    // The last tenth must fall below a quarter of the first half's level.
    EXPECT_LT(rms(s, s.size() - tenth, s.size()), start / 4);
    // The tenth from 70 to 80 percent must also be quieter than the tenth from 20 to 30 percent.
    EXPECT_LT(rms(s, 7 * tenth, 8 * tenth), rms(s, 2 * tenth, 3 * tenth));
}

}  // namespace
