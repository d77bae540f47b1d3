// The ball sprites keep the sizes, arrangement, colour rules and masks that the board's drawing
// relies on; the dialogs' pictures are a ball on white in their number of colours.

#include <gmock/gmock.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "AssetFiles.h"

using namespace assetfiles;

namespace {

constexpr QRgb kPureWhite = qRgb(255, 255, 255);
constexpr QRgb kPureYellow = qRgb(255, 255, 0);

constexpr int kVioletBall = 5;

// The strip and its mask load on the first call and are kept for every later test, so each test
// reads the same pair of images.
const Strip& Balls() {
    static const Strip strip{AssetImage("imgDots.png"), AssetImage("imgDots-mask.png")};
    return strip;
}

using Square = std::array<std::array<bool, kBallSquare>, kBallSquare>;

// The disc, as the blue ball's mask shows it; the others share it.
Square Disc() {
    // Reads the mask of the leftmost picture in the strip (x starts at 0), so this disc is the
    // blue ball's and every other ball is checked against it.
    Square inside{};
    for (int y = 0; y < kBallSquare; ++y) {
        for (int x = 0; x < kBallSquare; ++x) {
            inside[y][x] = Opaque(Balls().mask, x, y);
        }
    }
    return inside;
}

// Adding 0.5 measures from the pixel's centre, so the disc is symmetric about the point (12, 12):
// pixel (0, 0) lies 16.26 away, and pixels (0, 11) and (0, 12) lie 11.51 away.
double DistanceFromDiscCentre(int x, int y) {
    return std::hypot(x + 0.5 - 12, y + 0.5 - 12);
}

TEST(AssetsBallStrip, HoldsEightPicturesOf25PixelsWithAOneBitMask) {
    const Strip& strip = Balls();
    ASSERT_FALSE(strip.colour.isNull());
    ASSERT_FALSE(strip.mask.isNull());
    // The pictures sit side by side in one row: the width is one picture per ball and the height
    // is one picture.
    EXPECT_EQ(strip.colour.size(), QSize(kBallCount * kBallPicture, kBallPicture));
    // With no alpha channel in the colour strip, the 1-bit mask alone decides which pixels are
    // drawn.
    EXPECT_FALSE(strip.colour.hasAlphaChannel());
    EXPECT_EQ(strip.colour.depth(), 32);
    EXPECT_EQ(strip.mask.size(), strip.colour.size());
    EXPECT_EQ(strip.mask.depth(), 1);
}

TEST(AssetsBallStrip, DiscIsRoundAndFillsTheTopLeft24PixelSquare) {
    const Square inside = Disc();
    int left = kBallSquare, right = -1, top = kBallSquare, bottom = -1;
    for (int y = 0; y < kBallSquare; ++y) {
        for (int x = 0; x < kBallSquare; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const double distance = DistanceFromDiscCentre(x, y);
            // Pixels between 11.5 and 12.5 from the centre form the disc's rim and may fall either
            // way; for example, (0, 11) at 11.51 is not checked.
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
    // The opaque pixels must reach all four edges of the square, so the disc is not inset inside
    // it.
    EXPECT_EQ(left, 0);
    EXPECT_EQ(right, kBallSquare - 1);
    EXPECT_EQ(top, 0);
    EXPECT_EQ(bottom, kBallSquare - 1);
}

// index is the picture's place in the strip, name labels the test, and mean is the expected
// average colour of its disc.
struct BallCase {
    int index;
    const char* name;
    QRgb mean;
};

// Googletest prints a parameter through this overload, so failures show the ball's name instead of
// raw bytes.
void PrintTo(const BallCase& c, std::ostream* os) {
    *os << c.name;
}

class AssetsBall : public testing::TestWithParam<BallCase> {
protected:
    // The picture's x offset in the strip; ColourAt and OpaqueAt add it so tests use coordinates
    // local to one ball.
    int Left() const { return GetParam().index * kBallPicture; }
    QRgb ColourAt(int x, int y) const { return Rgb(Balls().colour, Left() + x, y); }
    bool OpaqueAt(int x, int y) const { return Opaque(Balls().mask, Left() + x, y); }

    // Collects the disc's pixels in row-major order, so the first entry is the leftmost pixel of
    // the topmost disc row.
    std::vector<std::pair<int, int>> DiscPixels() const {
        const Square inside = Disc();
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

// Averages each channel over the disc pixels and allows each channel to be up to 6 away from the
// case's mean.
TEST_P(AssetsBall, MeanColourOfTheDiscIsWithinSixOfItsValue) {
    const auto pixels = DiscPixels();
    std::array<double, 3> sum = {0, 0, 0};
    for (const auto& [x, y] : pixels) {
        const QRgb c = ColourAt(x, y);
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
    const Square inside = Disc();
    // The violet ball's mask covers its whole square, so its white surround is drawn opaque; every
    // other ball is opaque exactly on the disc.
    const bool squareOpaque = GetParam().index == kVioletBall;
    for (int y = 0; y < kBallSquare; ++y) {
        for (int x = 0; x < kBallSquare; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            EXPECT_EQ(OpaqueAt(x, y), inside[y][x] || squareOpaque);
            if (!inside[y][x]) {
                EXPECT_EQ(ColourAt(x, y), kPureWhite);
            }
        }
    }
}

TEST_P(AssetsBall, LastRowAndColumnAreFreeButForTheMagicBallsShadow) {
    int opaqueCount = 0;
    for (int k = 0; k < kBallPicture; ++k) {
        // For each k, this visits one pixel of the picture's last column and one of its last row.
        for (const auto& [x, y] : {std::pair{kBallSquare, k}, std::pair{k, kBallSquare}}) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            if (OpaqueAt(x, y)) {
                ++opaqueCount;
                // Each drawn pixel here must carry colour, and each undrawn one must be white.
                EXPECT_NE(ColourAt(x, y), kPureWhite);
            } else {
                EXPECT_EQ(ColourAt(x, y), kPureWhite);
            }
        }
    }
    // Only the magic ball may draw a shadow into that border, and it may use from 1 to 12 pixels
    // of it.
    if (GetParam().index == kMagicBall) {
        EXPECT_THAT(opaqueCount, testing::AllOf(testing::Ge(1), testing::Le(12)));
    } else {
        EXPECT_EQ(opaqueCount, 0);
    }
}

// This covers the whole picture, border included. Pure yellow is rejected on every pixel, and pure
// white on every opaque pixel except the violet ball's surround.
TEST_P(AssetsBall, HasNoPureYellowAndNoOpaquePureWhiteOnTheBall) {
    const Square inside = Disc();
    for (int y = 0; y < kBallPicture; ++y) {
        for (int x = 0; x < kBallPicture; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const QRgb c = ColourAt(x, y);
            EXPECT_NE(c, kPureYellow);
            const bool surround = x >= kBallSquare || y >= kBallSquare || !inside[y][x];
            const bool whiteAllowed = GetParam().index == kVioletBall && surround;
            if (OpaqueAt(x, y) && !whiteAllowed) {
                EXPECT_NE(c, kPureWhite);
            }
        }
    }
}

TEST_P(AssetsBall, IsLitFromTheUpperLeftWithAPaleHighlight) {
    const auto pixels = DiscPixels();
    // The search starts from the first disc pixel. Because only a strictly greater grey replaces
    // it, a tie keeps the earlier pixel in row-major order.
    std::pair<int, int> brightest = pixels.front();
    double upperLeft = 0, lowerRight = 0;
    int upperLeftCount = 0, lowerRightCount = 0;
    for (const auto& [x, y] : pixels) {
        const int grey = qGray(ColourAt(x, y));
        if (grey > qGray(ColourAt(brightest.first, brightest.second))) {
            brightest = {x, y};
        }
        // Pixels in the upper-right and lower-left quadrants count for neither side.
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
    // The upper-left quadrant must average more than 20 grey levels above the lower-right one.
    EXPECT_GT(upperLeft / upperLeftCount, lowerRight / lowerRightCount + 20);
    const QRgb highlight = ColourAt(brightest.first, brightest.second);
    const QRgb mean = GetParam().mean;
    // Each channel of the brightest pixel must exceed the mean by more than 40. For blue (44, 82,
    // 165), that means red above 84, green above 122 and blue above 205.
    EXPECT_GT(qRed(highlight), qRed(mean) + 40);
    EXPECT_GT(qGreen(highlight), qGreen(mean) + 40);
    EXPECT_GT(qBlue(highlight), qBlue(mean) + 40);
}

// The lambda turns each case's name into the test's suffix, for example
// EveryBall/AssetsBall.MeanColourOfTheDiscIsWithinSixOfItsValue/Blue.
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

// A mark pixel is a disc pixel that IsGrey accepts and whose qGray is below 110. Marked pixels are
// counted both in total and per row.
TEST(AssetsBallStrip, MagicBallCarriesALargeDarkGreyQuestionMark) {
    const Square inside = Disc();
    const int left = kMagicBall * kBallPicture;
    std::vector<int> rowsWithMark(kBallSquare, 0);
    int count = 0;
    for (int y = 0; y < kBallSquare; ++y) {
        for (int x = 0; x < kBallSquare; ++x) {
            const QRgb c = Rgb(Balls().colour, left + x, y);
            if (inside[y][x] && IsGrey(c) && qGray(c) < 110) {
                ++rowsWithMark[y];
                ++count;
            }
        }
    }
    const auto first =
        std::find_if(rowsWithMark.begin(), rowsWithMark.end(), [](int n) { return n > 0; });
    const auto last =
        std::find_if(rowsWithMark.rbegin(), rowsWithMark.rend(), [](int n) { return n > 0; });
    // Stops the test when no row is marked. In that case last would also be rend, and neither
    // iterator may be used.
    ASSERT_NE(first, rowsWithMark.end());
    const int top = first - rowsWithMark.begin();
    // Converts the reverse position back to a row. For example, with 24 rows and the last marked
    // row at 19, last stands 4 from rbegin, giving 24 - 1 - 4 = 19.
    const int bottom = kBallSquare - 1 - (last - rowsWithMark.rbegin());
    EXPECT_GE(count, 40);
    EXPECT_GE(bottom - top + 1, 14) << "the mark runs across the ball";
    // The dot sits apart from the hook: exactly one run of empty rows inside the mark.
    int gaps = 0;
    for (int y = top + 1; y <= bottom; ++y) {
        // Counts each step from a marked row to an empty one. Because row bottom is marked, every
        // such step opens a gap that closes again inside the mark.
        gaps += rowsWithMark[y] == 0 && rowsWithMark[y - 1] > 0 ? 1 : 0;
    }
    EXPECT_EQ(gaps, 1);
}

// ---------------------------------------------------------------------------------------------
// Dialog pictures

struct DialogPictureCase {
    const char* file;
    const char* name;
    int colourCount;
    // ballHue is tested on sampled pixels to decide whether they show the ball's colour.
    std::function<bool(QRgb)> ballHue;
};

void PrintTo(const DialogPictureCase& c, std::ostream* os) {
    *os << c.name;
}

class AssetsDialogPicture : public testing::TestWithParam<DialogPictureCase> {};

TEST_P(AssetsDialogPicture, IsAnIndexedBallOnWhite) {
    const QImage picture = AssetImage(GetParam().file);
    ASSERT_FALSE(picture.isNull());
    // Each dialog picture must be a 24 x 24 palette image with exactly the case's number of
    // colours and no alpha channel.
    EXPECT_EQ(picture.size(), QSize(24, 24));
    EXPECT_EQ(picture.format(), QImage::Format_Indexed8);
    EXPECT_EQ(picture.colorCount(), GetParam().colourCount);
    EXPECT_FALSE(picture.hasAlphaChannel());
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{23, 0}, std::pair{0, 23}, std::pair{23, 23}}) {
        EXPECT_EQ(Rgb(picture, x, y), kPureWhite) << "corner " << x << "," << y;
    }
    // Three points inside the ball, including the centre, must satisfy the case's hue test.
    for (const auto& [x, y] : {std::pair{12, 12}, std::pair{6, 12}, std::pair{17, 17}}) {
        EXPECT_TRUE(GetParam().ballHue(Rgb(picture, x, y))) << "ball at " << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(AboutAndHighScore, AssetsDialogPicture,
                         testing::Values(DialogPictureCase{"ProgramIcon.png", "VioletBall", 16,
                                                           [](QRgb c) {
                                                               // Red and blue must each exceed green by more than
                                                               // 20. For example, the violet ball's mean (184, 141,
                                                               // 186) passes, since 184 and 186 are both above 161.
                                                               return qRed(c) > qGreen(c) + 20 &&
                                                                      qBlue(c) > qGreen(c) + 20;
                                                           }},
                                         DialogPictureCase{"Image1.png", "GreenBall", 256,
                                                           [](QRgb c) {
                                                               // Green must exceed red by more than 20 and blue by
                                                               // more than 10. For example, (73, 156, 125) passes,
                                                               // since 156 is above both 93 and 135.
                                                               return qGreen(c) > qRed(c) + 20 &&
                                                                      qGreen(c) > qBlue(c) + 10;
                                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
