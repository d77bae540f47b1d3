// The sprites with symbols: every two balls can be told apart by the shape of their marks alone, in
// greyscale and as players with each of the three kinds of dichromacy see them, where the plain
// sprites can be told apart only by colour. The seeing is simulated here, small and exact: the
// sRGB transfer curve, the Machado, Oliveira and Fernandes (2009) matrices at severity 1.0 in
// linear RGB, and CIELAB under D65.

#include <gmock/gmock.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AssetFiles.h"
#include "platform/ImageList.h"

using namespace assetfiles;

namespace {

constexpr int kColourCount = 7;  // the magic ball has no colour of its own
constexpr int kGreyBall = 3;
constexpr int kBlackBall = 6;
constexpr std::array<const char*, kBallCount> kNames = {"blue",   "red",    "green", "silver-grey",
                                                        "yellow", "violet", "black", "magic"};

// Two colours closer than this in CIELAB are hard to tell apart at a glance.
constexpr double kClose = 15.0;
// A pixel belongs to a ball's mark where it differs from the bare ball beneath it by at least
// as much: a mark is the part of the picture that stands out clearly.
constexpr double kMarkContrast = kClose;
// Two marks differ in shape when at least half of the pixels that either covers belong to one of
// them only. A mark and the same mark grown by one pixel all round (a square of 10 against one of
// 12) differ in 31 % of their pixels, the same mark moved by a pixel in 18 %: only a different
// outline reaches 50 %.
constexpr double kShapeShare = 0.5;
// And each mark is large enough to be seen: a dot of six pixels across covers 32.
constexpr int kSmallestMark = 24;

// --- Seeing -----------------------------------------------------------------------------------

struct Light {
    double r, g, b;  // linear light, 0 to 1
};

struct Lab {
    double l, a, b;
};

using Matrix = std::array<std::array<double, 3>, 3>;

constexpr Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                                 {0.114503, 0.786281, 0.099216},
                                 {-0.003882, -0.048116, 1.051998}}};
constexpr Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                                   {0.280085, 0.672501, 0.047413},
                                   {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                                 {-0.078411, 0.930809, 0.147602},
                                 {0.004733, 0.691367, 0.303900}}};

struct Vision {
    const char* name;
    std::optional<Matrix> matrix;
    bool grey = false;
};

const Vision kNormal{"normal", std::nullopt};
const Vision kGreyscale{"no colour (greyscale)", std::nullopt, true};
const std::array<Vision, 5> kVisions = {
    kNormal,
    Vision{"deuteranopia", kDeuteranopia},
    Vision{"protanopia", kProtanopia},
    Vision{"tritanopia", kTritanopia},
    kGreyscale,
};

double ToLinear(double srgb) {
    const double v = srgb / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// An sRGB colour (channels 0 to 255, fractions allowed) as a player with this vision sees it.
// Greyscale keeps the colour's luma (Rec. 601), as a grey picture shows it.
Light Seen(double red, double green, double blue, const Vision& vision) {
    if (vision.grey) {
        const double luma = ToLinear(0.299 * red + 0.587 * green + 0.114 * blue);
        return {luma, luma, luma};
    }
    const std::array<double, 3> linear = {ToLinear(red), ToLinear(green), ToLinear(blue)};
    if (!vision.matrix) {
        return {linear[0], linear[1], linear[2]};
    }
    std::array<double, 3> out{};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            out[row] += (*vision.matrix)[row][column] * linear[column];
        }
        out[row] = std::clamp(out[row], 0.0, 1.0);
    }
    return {out[0], out[1], out[2]};
}

Light Seen(QRgb c, const Vision& vision) {
    return Seen(qRed(c), qGreen(c), qBlue(c), vision);
}

Lab ToLab(const Light& c) {
    const double x = (0.4124564 * c.r + 0.3575761 * c.g + 0.1804375 * c.b) / 0.95047;
    const double y = 0.2126729 * c.r + 0.7151522 * c.g + 0.0721750 * c.b;
    const double z = (0.0193339 * c.r + 0.1191920 * c.g + 0.9503041 * c.b) / 1.08883;
    const auto f = [](double t) {
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double Distance(const Lab& p, const Lab& q) {
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

// --- The sprites --------------------------------------------------------------------------------

using Sprite = QImage;  // 24 x 24, as a ball is drawn on the board

// Each picture of a list as the board shows it: drawn with its mask on white, cut to 24 x 24.
std::vector<Sprite> Render(const char* colourFile, const char* maskFile) {
    const TImageList list =
        TImageList::FromStrip(25, 25, AssetPath(colourFile), AssetPath(maskFile));
    std::vector<Sprite> sprites;
    for (int i = 0; i < list.Count(); ++i) {
        QImage canvas(25, 25, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        list.Draw(canvas, 0, 0, i);
        sprites.push_back(canvas.copy(0, 0, kBallSquare, kBallSquare));
    }
    return sprites;
}

const std::vector<Sprite>& Plain() {
    static const std::vector<Sprite> sprites = Render("imgDots.png", "imgDots-mask.png");
    return sprites;
}

const std::vector<Sprite>& Symbols() {
    static const std::vector<Sprite> sprites =
        Render("imgDotsSymbols.png", "imgDotsSymbols-mask.png");
    return sprites;
}

// The ball's own pixels: the disc of the blue ball's mask, which every ball shares.
std::vector<QPoint> DiscPixels() {
    const QImage mask = AssetImage("imgDots-mask.png");
    std::vector<QPoint> disc;
    for (int y = 0; y < kBallSquare; ++y) {
        for (int x = 0; x < kBallSquare; ++x) {
            if (Opaque(mask, x, y)) {
                disc.emplace_back(x, y);
            }
        }
    }
    return disc;
}

// The mean colour of a ball's disc, as this vision sees it.
Lab MeanColour(const Sprite& sprite, const Vision& vision) {
    const std::vector<QPoint> disc = DiscPixels();
    double red = 0, green = 0, blue = 0;
    for (const QPoint& p : disc) {
        const QRgb c = sprite.pixel(p);
        red += qRed(c);
        green += qGreen(c);
        blue += qBlue(c);
    }
    const double n = static_cast<double>(disc.size());
    return ToLab(Seen(red / n, green / n, blue / n, vision));
}

// The ball beneath a mark, rebuilt from the light that all balls share: at every pixel each
// channel of a plain ball lies the same fraction t of the way from the black ball to the
// silver-grey one, since the shading and the highlight are the same on every ball. The median of
// t over the disc passes over a mark.
Sprite Rebuilt(const Sprite& ball) {
    const Sprite& grey = Plain()[kGreyBall];
    const Sprite& black = Plain()[kBlackBall];
    const std::vector<QPoint> disc = DiscPixels();
    const std::array<int (*)(QRgb), 3> channels = {qRed, qGreen, qBlue};
    Sprite bare = ball;
    std::array<std::array<int, 3>, kBallSquare * kBallSquare> value{};
    for (int c = 0; c < 3; ++c) {
        std::vector<double> fractions;
        for (const QPoint& p : disc) {
            const int low = channels[c](black.pixel(p));
            const int high = channels[c](grey.pixel(p));
            if (high != low) {
                fractions.push_back(double(channels[c](ball.pixel(p)) - low) / (high - low));
            }
        }
        const auto middle = fractions.begin() + fractions.size() / 2;
        std::nth_element(fractions.begin(), middle, fractions.end());
        for (const QPoint& p : disc) {
            const int low = channels[c](black.pixel(p));
            const int high = channels[c](grey.pixel(p));
            value[p.y() * kBallSquare + p.x()][c] =
                std::clamp(static_cast<int>(std::lround(low + *middle * (high - low))), 0, 255);
        }
    }
    for (const QPoint& p : disc) {
        const auto& v = value[p.y() * kBallSquare + p.x()];
        bare.setPixel(p, qRgb(v[0], v[1], v[2]));
    }
    return bare;
}

// The ball beneath a sprite's mark. The magic ball carries its question mark in both lists.
const Sprite& Bare(int ball) {
    static const Sprite magic = Rebuilt(Plain()[kMagicBall]);
    return ball == kMagicBall ? magic : Plain()[ball];
}

using Mark = std::array<std::array<bool, kBallSquare>, kBallSquare>;

// The pixels of the sprite that stand out from the bare ball, as this vision sees them.
Mark MarkOf(const Sprite& sprite, int ball, const Vision& vision) {
    Mark mark{};
    for (int y = 0; y < kBallSquare; ++y) {
        for (int x = 0; x < kBallSquare; ++x) {
            mark[y][x] = Distance(ToLab(Seen(sprite.pixel(x, y), vision)),
                                  ToLab(Seen(Bare(ball).pixel(x, y), vision))) >= kMarkContrast;
        }
    }
    return mark;
}

int Size(const Mark& mark) {
    int n = 0;
    for (const auto& row : mark) {
        n += static_cast<int>(std::count(row.begin(), row.end(), true));
    }
    return n;
}

// The share of the pixels covered by either mark that only one of them covers.
double ShapeDifference(const Mark& p, const Mark& q) {
    int either = 0;
    int one = 0;
    for (int y = 0; y < kBallSquare; ++y) {
        for (int x = 0; x < kBallSquare; ++x) {
            either += p[y][x] || q[y][x];
            one += p[y][x] != q[y][x];
        }
    }
    return either == 0 ? 0.0 : double(one) / either;
}

// The closest of the pairs among `count` balls by a measure, and how many pairs fall under a
// limit.
struct Closest {
    double value = 1e9;
    int first = -1;
    int second = -1;
    int under = 0;

    std::string Pair() const {
        return first < 0 ? "-" : std::string(kNames[first]) + " and " + kNames[second];
    }
};

template <typename Measure>
Closest ClosestPair(int count, double limit, const Measure& measure) {
    Closest closest;
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            const double value = measure(i, j);
            closest.under += value < limit;
            if (value < closest.value) {
                closest = {value, i, j, closest.under};
            }
        }
    }
    return closest;
}

Closest ClosestColours(const std::vector<Sprite>& sprites, const Vision& vision) {
    std::vector<Lab> means;
    for (int i = 0; i < kColourCount; ++i) {
        means.push_back(MeanColour(sprites[i], vision));
    }
    return ClosestPair(kColourCount, kClose,
                       [&](int i, int j) { return Distance(means[i], means[j]); });
}

void PrintColourRow(const Vision& vision, const Closest& c) {
    std::printf("| %s | %s | %.1f | %d of 21 |\n", vision.name, c.Pair().c_str(), c.value, c.under);
}

// --- The seeing itself ------------------------------------------------------------------------

TEST(BallSymbols, TheSimulationMeetsItsReferences) {
    const Lab white = ToLab(Seen(255, 255, 255, kNormal));
    EXPECT_NEAR(white.l, 100.0, 0.01);
    EXPECT_NEAR(white.a, 0.0, 0.01);
    EXPECT_NEAR(white.b, 0.0, 0.01);
    // sRGB red in CIELAB (D65), as published with the standard.
    const Lab red = ToLab(Seen(255, 0, 0, kNormal));
    EXPECT_NEAR(red.l, 53.24, 0.01);
    EXPECT_NEAR(red.a, 80.09, 0.01);
    EXPECT_NEAR(red.b, 67.20, 0.01);
    // A dichromat sees greys as they are; red and green fall together for the red-green kinds and
    // stay apart for the blue-yellow one.
    for (const Vision& vision : kVisions) {
        SCOPED_TRACE(vision.name);
        EXPECT_LT(Distance(ToLab(Seen(qRgb(120, 120, 120), vision)),
                           ToLab(Seen(qRgb(120, 120, 120), kNormal))),
                  0.05);
    }
    // Each kind of dichromacy has colours it cannot tell apart, which the others can.
    const struct {
        const Vision& vision;
        QRgb first;
        QRgb second;
    } confusions[] = {
        {kVisions[1], qRgb(80, 160, 0), qRgb(240, 0, 40)},
        {kVisions[2], qRgb(0, 80, 80), qRgb(200, 0, 80)},
        {kVisions[3], qRgb(240, 0, 120), qRgb(240, 80, 0)},
    };
    for (const auto& confusion : confusions) {
        SCOPED_TRACE(confusion.vision.name);
        for (const Vision& vision : kVisions) {
            if (vision.grey) {
                continue;
            }
            const double distance = Distance(ToLab(Seen(confusion.first, vision)),
                                             ToLab(Seen(confusion.second, vision)));
            if (&vision == &confusion.vision) {
                EXPECT_LT(distance, 3) << vision.name;
            } else {
                EXPECT_GT(distance, 30) << vision.name;
            }
        }
    }
}

// --- The sprites --------------------------------------------------------------------------------

TEST(BallSymbols, TheSymbolListKeepsThePlainListsMaskAndDrawingRules) {
    const QImage plain = AssetImage("imgDots.png");
    const QImage symbols = AssetImage("imgDotsSymbols.png");
    ASSERT_FALSE(symbols.isNull());
    EXPECT_EQ(symbols.size(), plain.size());
    EXPECT_EQ(symbols.depth(), 32);
    EXPECT_FALSE(symbols.hasAlphaChannel());
    const QImage mask = AssetImage("imgDotsSymbols-mask.png");
    EXPECT_EQ(mask.depth(), 1);
    EXPECT_EQ(mask.convertToFormat(QImage::Format_RGB32),
              AssetImage("imgDots-mask.png").convertToFormat(QImage::Format_RGB32));
    // A symbol lies on its ball: outside the 16 x 16 square around the centre every pixel is the
    // plain sprite's, and so is the whole magic ball. No pure yellow anywhere, no opaque pure
    // white on a ball.
    for (int ball = 0; ball < kBallCount; ++ball) {
        SCOPED_TRACE(kNames[ball]);
        const int left = 25 * ball;
        int changed = 0;
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 25; ++x) {
                const QRgb c = Rgb(symbols, left + x, y);
                const bool onSymbol = x >= 4 && x < 20 && y >= 4 && y < 20;
                if (!onSymbol || ball == kMagicBall) {
                    ASSERT_EQ(c, Rgb(plain, left + x, y)) << x << "," << y;
                }
                changed += c != Rgb(plain, left + x, y);
                ASSERT_NE(c, qRgb(255, 255, 0));
                if (Opaque(mask, left + x, y) && Rgb(plain, left + x, y) != qRgb(255, 255, 255)) {
                    ASSERT_NE(c, qRgb(255, 255, 255)) << x << "," << y;
                }
            }
        }
        if (ball != kMagicBall) {
            EXPECT_GE(changed, kSmallestMark);
        }
    }
}

// Rebuilding the bare ball from the shared light is exact enough to find a mark with: on the
// balls without a mark it gives back their own pixels, and on the magic ball those outside its
// question mark, each well within half the contrast of a mark.
TEST(BallSymbols, TheBareBallIsRebuiltFromTheSharedLight) {
    const std::vector<QPoint> disc = DiscPixels();
    const auto worstOutside = [&](int ball, const Mark& mark) {
        const Sprite rebuilt = Rebuilt(Plain()[ball]);
        double worst = 0;
        for (const QPoint& p : disc) {
            if (!mark[p.y()][p.x()]) {
                worst = std::max(worst, Distance(ToLab(Seen(Plain()[ball].pixel(p), kNormal)),
                                                 ToLab(Seen(rebuilt.pixel(p), kNormal))));
            }
        }
        return worst;
    };
    for (int ball = 0; ball < kColourCount; ++ball) {
        EXPECT_LT(worstOutside(ball, Mark{}), kMarkContrast / 2) << kNames[ball];
    }
    const Mark questionMark = MarkOf(Plain()[kMagicBall], kMagicBall, kGreyscale);
    EXPECT_GE(Size(questionMark), 60);
    EXPECT_LT(worstOutside(kMagicBall, questionMark), kMarkContrast / 2);
}

// Today's figures: by colour alone the closest balls are hard to tell apart for every dichromat
// and without colour.
TEST(BallSymbols, PlainSpritesAreToldApartByColourOnly) {
    std::printf(
        "plain sprites, mean colours:\n| seeing | closest pair | distance | pairs under "
        "%.0f |\n| --- | --- | --- | --- |\n",
        kClose);
    for (const Vision& vision : kVisions) {
        const Closest closest = ClosestColours(Plain(), vision);
        PrintColourRow(vision, closest);
        if (vision.matrix || vision.grey) {
            EXPECT_LT(closest.value, kClose) << vision.name;
        }
    }
}

// The symbols: every mark stands out in every vision, and every two differ in shape.
TEST(BallSymbols, EveryTwoSymbolSpritesDifferClearlyInShapeInEveryVision) {
    std::printf(
        "sprites with symbols:\n| seeing | closest colours | distance | pairs under %.0f "
        "| closest shapes | share of pixels that differ | smallest mark |\n| --- | --- "
        "| --- | --- | --- | --- | --- |\n",
        kClose);
    for (const Vision& vision : kVisions) {
        SCOPED_TRACE(vision.name);
        std::vector<Mark> marks;
        int smallest = kBallSquare * kBallSquare;
        for (int ball = 0; ball < kBallCount; ++ball) {
            marks.push_back(MarkOf(Symbols()[ball], ball, vision));
            smallest = std::min(smallest, Size(marks.back()));
            EXPECT_GE(Size(marks.back()), kSmallestMark) << kNames[ball];
        }
        const Closest shapes = ClosestPair(kBallCount, kShapeShare, [&](int i, int j) {
            return ShapeDifference(marks[i], marks[j]);
        });
        EXPECT_EQ(shapes.under, 0) << "closest: " << shapes.Pair() << ", " << shapes.value;
        const Closest colours = ClosestColours(Symbols(), vision);
        std::printf("| %s | %s | %.1f | %d of 21 | %s | %.0f %% | %d pixels |\n", vision.name,
                    colours.Pair().c_str(), colours.value, colours.under, shapes.Pair().c_str(),
                    100 * shapes.value, smallest);
    }
}

}  // namespace
