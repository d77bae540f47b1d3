#include "BallSprites.h"

#include <QList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "ExactMath.h"

namespace assets {

namespace {

constexpr int kBallCount = 8;
constexpr int kBallPicture = 25;
constexpr int kBallSquare = 24;
constexpr double kBallCentre = 12.0;
constexpr double kBallRadius = 12.0;
// A pixel belongs to the disc when its centre lies this close (squared) to the disc's centre.
constexpr double kDiscLimit = kBallRadius * kBallRadius;
constexpr int kHighlight = 250;
constexpr int kBrightest = 250;  // pure white is the strip's transparent colour
constexpr int kMagicBall = 7;

// How a mark is inked on a ball: a grey, shaded more gently than the ball itself, and the share
// of the ball's highlight that it takes.
struct Ink {
    double grey;
    double flat;
    double slope;
    double gloss;
};

constexpr Ink kQuestionMarkInk{68.0, 0.55, 0.45, 1.0};
// The symbols take little of the highlight, which would break their outline, and are darker or
// lighter than the question mark, to stand out on the shaded side of the ball too. The light ink
// is never pure white, the strip's transparent colour.
constexpr Ink kDarkInk{36.0, 0.7, 0.3, 0.3};
constexpr Ink kLightInk{236.0, 0.8, 0.2, 0.3};

constexpr std::array<QRgb, kBallCount> kBallMeans = {
    0x2C52A5, 0xA0463D, 0x499C7D, 0xA4A4A4, 0xAC9E2B, 0xB88DBA, 0x1B1B1B, 0xA18E88,
};

// A mark drawn on a ball: its rows of pixels ('#' inked) from its top-left pixel.
struct Mark {
    std::span<const std::string_view> rows;
    int left;
    int top;
    Ink ink;
};

// The question mark of the magic ball, with its top-left pixel at (5, 4).
constexpr std::array<std::string_view, 16> kQuestionMark = {
    "...#######...", "..#########..", ".####...####.", ".###.....###.",
    ".###.....###.", "........####.", ".......####..", "......####...",
    ".....####....", ".....###.....", ".....###.....", ".....###.....",
    ".............", ".....###.....", ".....###.....", ".....###.....",
};

// The symbols of the seven colours, 16 x 16 around the ball's centre: each differs from every
// other, and from the question mark, in at least half of the pixels that either covers.
using Symbol = std::array<std::string_view, 16>;
constexpr int kSymbolCorner = 4;

constexpr Symbol kSquare = {
    "................", ".##############.", ".##############.", ".##############.",
    ".###........###.", ".###........###.", ".###........###.", ".###........###.",
    ".###........###.", ".###........###.", ".###........###.", ".###........###.",
    ".##############.", ".##############.", ".##############.", "................",
};
constexpr Symbol kTriangle = {
    "................", "................", ".##############.", ".##############.",
    "..############..", "..############..", "...##########...", "....########....",
    "....########....", ".....######.....", ".....######.....", "......####......",
    "......####......", ".......##.......", ".......##.......", "................",
};
constexpr Symbol kCross = {
    "................", ".##..........##.", ".###........###.", "..###......###..",
    "...###....###...", "....###..###....", ".....######.....", "......####......",
    "......####......", ".....######.....", "....###..###....", "...###....###...",
    "..###......###..", ".###........###.", ".##..........##.", "................",
};
constexpr Symbol kRing = {
    "................", "................", ".....######.....", "...##########...",
    "...##########...", "..####....####..", "..###......###..", "..###......###..",
    "..###......###..", "..###......###..", "..####....####..", "...##########...",
    "...##########...", ".....######.....", "................", "................",
};
constexpr Symbol kStar = {
    "................", ".......##.......", ".......##.......", "......####......",
    "......####......", "################", ".##############.", "...##########...",
    "....########....", "....########....", "...##########...", "...####..####...",
    "..####....####..", "..###......###..", ".##..........##.", "................",
};
constexpr Symbol kDot = {
    "................", "................", "................", "................",
    "................", "......####......", ".....######.....", ".....######.....",
    ".....######.....", ".....######.....", "......####......", "................",
    "................", "................", "................", "................",
};
constexpr Symbol kBar = {
    "................", "................", "................", "................",
    "................", "................", ".##############.", ".##############.",
    ".##############.", ".##############.", "................", "................",
    "................", "................", "................", "................",
};

// By cell value: blue, red, green, silver-grey, yellow, violet, black.
constexpr std::array<const Symbol*, kMagicBall> kSymbols = {
    &kSquare, &kTriangle, &kCross, &kRing, &kStar, &kDot, &kBar,
};

// A ball whose mean colour has at least this luma (Rec. 601, of 255) is light: the grey of CIELAB
// lightness 50, half way between black and white.
constexpr double kLightBallLuma = 119.0;

Mark QuestionMark() {
    return {kQuestionMark, 5, 4, kQuestionMarkInk};
}

Ink InkFor(QRgb mean) {
    const double luma = 0.299 * qRed(mean) + 0.587 * qGreen(mean) + 0.114 * qBlue(mean);
    return luma >= kLightBallLuma ? kDarkInk : kLightInk;
}

// The mark of ball `index` in the plain list: only the magic ball has one.
std::optional<Mark> PlainMark(int index) {
    return index == kMagicBall ? std::optional(QuestionMark()) : std::nullopt;
}

// The mark of ball `index` in the list with symbols: the magic ball keeps its question mark.
Mark SymbolMark(int index) {
    return index == kMagicBall
               ? QuestionMark()
               : Mark{*kSymbols[index], kSymbolCorner, kSymbolCorner, InkFor(kBallMeans[index])};
}

bool InDisc(int x, int y) {
    const double dx = x + 0.5 - kBallCentre;
    const double dy = y + 0.5 - kBallCentre;
    return dx * dx + dy * dy <= kDiscLimit;
}

// Share of a pixel inside the true circle, from 4 x 4 samples; softens the rim towards white.
double DiscCoverage(int x, int y) {
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            const double dx = x + (sx + 0.5) / 4 - kBallCentre;
            const double dy = y + (sy + 0.5) / 4 - kBallCentre;
            inside += dx * dx + dy * dy <= kBallRadius * kBallRadius ? 1 : 0;
        }
    }
    return inside / 16.0;
}

bool InMark(const Mark& mark, int x, int y) {
    const int row = y - mark.top;
    const int column = x - mark.left;
    if (row < 0 || row >= static_cast<int>(mark.rows.size()) || column < 0 ||
        column >= static_cast<int>(mark.rows[0].size())) {
        return false;
    }
    return mark.rows[row][column] == '#';
}

struct DiscPixel {
    int x, y;
    Lighting light;
    double coverage;
    std::optional<Ink> ink;  // on a mark
};

std::vector<DiscPixel> DiscPixels(const std::optional<Mark>& mark) {
    std::vector<DiscPixel> pixels;
    for (int y = 0; y < kBallSquare; ++y) {
        for (int x = 0; x < kBallSquare; ++x) {
            if (InDisc(x, y)) {
                pixels.push_back(
                    {x, y, LightSphere(x + 0.5, y + 0.5, kBallCentre, kBallRadius),
                     DiscCoverage(x, y),
                     mark && InMark(*mark, x, y) ? std::optional(mark->ink) : std::nullopt});
            }
        }
    }
    return pixels;
}

// One colour channel of a disc pixel for a body colour channel `base` (which may exceed 255:
// only the lit result is clamped).
int ChannelValue(const DiscPixel& p, double base) {
    const double body =
        p.ink ? p.ink->grey * (p.ink->flat + p.ink->slope * p.light.shade) : base * p.light.shade;
    const double gloss = p.ink ? p.ink->gloss * p.light.gloss : p.light.gloss;
    const double lit = body * (1 - gloss) + kHighlight * gloss;
    const double soft = lit * p.coverage + 255.0 * (1 - p.coverage);
    return std::clamp(RoundToInt(soft), 0, kBrightest);
}

double MeanChannel(const std::vector<DiscPixel>& pixels, double base) {
    double sum = 0;
    for (const DiscPixel& p : pixels) {
        sum += ChannelValue(p, base);
    }
    return sum / pixels.size();
}

// The mean only grows with the body colour, so bisection finds the body colour that gives it.
double TuneBase(const std::vector<DiscPixel>& pixels, int target) {
    double low = 0;
    double high = 1000;
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        (MeanChannel(pixels, middle) < target ? low : high) = middle;
    }
    return high;
}

struct BallColour {
    double red, green, blue;
};

BallColour TuneBall(const std::vector<DiscPixel>& pixels, QRgb mean) {
    return {TuneBase(pixels, qRed(mean)), TuneBase(pixels, qGreen(mean)),
            TuneBase(pixels, qBlue(mean))};
}

QRgb DiscColour(const DiscPixel& p, const BallColour& base) {
    return qRgb(ChannelValue(p, base.red), ChannelValue(p, base.green), ChannelValue(p, base.blue));
}

// A soft shadow peeking out at the right and bottom edges of the magic ball.
void DrawMagicShadow(Strip& strip, int left) {
    for (int k = 10; k <= 14; ++k) {
        const int grey = 186 + 8 * std::abs(k - 12);
        const QRgb shadow = qRgb(grey, grey - 3, grey - 4);
        for (const auto& [x, y] : {std::pair{kBallSquare, k}, std::pair{k, kBallSquare}}) {
            strip.colour.setPixel(left + x, y, shadow);
            strip.mask.setPixel(left + x, y, kOpaqueBit);
        }
    }
}

// Draws ball `index` with `mark` on it, in the body colour that gives its plain picture the
// ball's mean colour, and returns the mean colour of its disc.
std::array<double, 3> DrawBall(Strip& strip, int index, const std::optional<Mark>& mark) {
    const int left = index * kBallPicture;
    const BallColour base = TuneBall(DiscPixels(PlainMark(index)), kBallMeans[index]);
    const std::vector<DiscPixel> pixels = DiscPixels(mark);
    std::array<double, 3> sum = {0, 0, 0};
    for (const DiscPixel& p : pixels) {
        const QRgb c = DiscColour(p, base);
        strip.colour.setPixel(left + p.x, p.y, c);
        strip.mask.setPixel(left + p.x, p.y, kOpaqueBit);
        sum[0] += qRed(c);
        sum[1] += qGreen(c);
        sum[2] += qBlue(c);
    }
    if (index == kVioletBall) {
        for (int y = 0; y < kBallSquare; ++y) {
            for (int x = 0; x < kBallSquare; ++x) {
                strip.mask.setPixel(left + x, y, kOpaqueBit);
            }
        }
    }
    if (index == kMagicBall) {
        DrawMagicShadow(strip, left);
    }
    return {sum[0] / pixels.size(), sum[1] / pixels.size(), sum[2] / pixels.size()};
}

// The dialogs' pictures: the ball's pixels reduced to a palette by k-means.

using Centre = std::array<double, 3>;

double ColourDistance(QRgb a, const Centre& b) {
    const double dr = qRed(a) - b[0];
    const double dg = qGreen(a) - b[1];
    const double db = qBlue(a) - b[2];
    return dr * dr + dg * dg + db * db;
}

int Nearest(QRgb c, const std::vector<Centre>& centres) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(centres.size()); ++i) {
        if (ColourDistance(c, centres[i]) < ColourDistance(c, centres[best])) {
            best = i;
        }
    }
    return best;
}

// Starts from colours spread evenly over the samples ordered by brightness, so that the result
// depends on nothing but the samples.
std::vector<Centre> KMeansCentres(std::vector<QRgb> samples, int count) {
    std::sort(samples.begin(), samples.end(), [](QRgb a, QRgb b) {
        return std::pair{qGray(a), a} < std::pair{qGray(b), b};
    });
    std::vector<Centre> centres;
    for (int i = 0; i < count; ++i) {
        const QRgb c = samples[(2 * i + 1) * samples.size() / (2 * count)];
        centres.push_back({double(qRed(c)), double(qGreen(c)), double(qBlue(c))});
    }
    for (int round = 0; round < 30; ++round) {
        std::vector<std::array<double, 4>> sums(count, {0, 0, 0, 0});
        for (const QRgb c : samples) {
            auto& sum = sums[Nearest(c, centres)];
            sum[0] += qRed(c);
            sum[1] += qGreen(c);
            sum[2] += qBlue(c);
            sum[3] += 1;
        }
        for (int i = 0; i < count; ++i) {
            if (sums[i][3] > 0) {
                centres[i] = {sums[i][0] / sums[i][3], sums[i][1] / sums[i][3],
                              sums[i][2] / sums[i][3]};
            }
        }
    }
    return centres;
}

}  // namespace

std::optional<Strip> DrawBallStrip() {
    Strip strip = NewStrip(kBallCount * kBallPicture, kBallPicture);
    for (int i = 0; i < kBallCount; ++i) {
        const std::array<double, 3> mean = DrawBall(strip, i, PlainMark(i));
        const QRgb wanted = kBallMeans[i];
        std::printf("ball %d: mean %.2f %.2f %.2f, wanted %d %d %d\n", i, mean[0], mean[1], mean[2],
                    qRed(wanted), qGreen(wanted), qBlue(wanted));
        if (std::abs(mean[0] - qRed(wanted)) > 1 || std::abs(mean[1] - qGreen(wanted)) > 1 ||
            std::abs(mean[2] - qBlue(wanted)) > 1) {
            std::fprintf(stderr, "make_assets: ball %d misses its mean colour\n", i);
            return std::nullopt;
        }
    }
    return strip;
}

Strip DrawSymbolStrip() {
    Strip strip = NewStrip(kBallCount * kBallPicture, kBallPicture);
    for (int i = 0; i < kBallCount; ++i) {
        DrawBall(strip, i, SymbolMark(i));
    }
    return strip;
}

QImage DrawDialogBall(int ball, int colourCount) {
    const std::vector<DiscPixel> pixels = DiscPixels(std::nullopt);
    const BallColour base = TuneBall(pixels, kBallMeans[ball]);
    std::vector<QRgb> samples;
    for (const DiscPixel& p : pixels) {
        samples.push_back(DiscColour(p, base));
    }
    std::vector<Centre> centres = {{255, 255, 255}};
    const std::vector<Centre> onBall = KMeansCentres(samples, colourCount - 1);
    centres.insert(centres.end(), onBall.begin(), onBall.end());

    QList<QRgb> palette;
    for (const Centre& c : centres) {
        palette.push_back(qRgb(RoundToInt(c[0]), RoundToInt(c[1]), RoundToInt(c[2])));
    }
    QImage picture(kBallSquare, kBallSquare, QImage::Format_Indexed8);
    picture.setColorTable(palette);
    picture.fill(0);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        picture.setPixel(pixels[i].x, pixels[i].y, Nearest(samples[i], centres));
    }
    return picture;
}

}  // namespace assets
