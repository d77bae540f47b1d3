// Draws every picture and synthesises every sound of assets/. Only exact IEEE operations
// (+, -, *, /, sqrt, floor) and a fixed-seed generator feed the output, so every run writes
// the same bytes: libm's sin and exp may differ in the last bit between versions, ours do not.
//
// Usage: make_assets <outdir>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------------------------
// Arithmetic

// sin x from its series, after folding x into -pi/2..pi/2 where ten terms reach double precision.
double sine(double x) {
    const double turns = std::floor(x / (2 * kPi) + 0.5);
    double r = x - turns * (2 * kPi);
    if (r > kPi / 2) {
        r = kPi - r;
    } else if (r < -kPi / 2) {
        r = -kPi - r;
    }
    const double r2 = r * r;
    double term = r;
    double sum = r;
    for (int n = 1; n <= 9; ++n) {
        term *= -r2 / ((2.0 * n) * (2.0 * n + 1));
        sum += term;
    }
    return sum;
}

double power(double base, int exponent) {
    double result = 1;
    for (int i = 0; i < exponent; ++i) {
        result *= base;
    }
    return result;
}

int roundToInt(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

// xorshift64*: small, fast and the same everywhere.
class Prng {
public:
    explicit Prng(std::uint64_t seed) : state_(seed) {}

    std::uint32_t next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<std::uint32_t>((state_ * 2685821657736338717ULL) >> 32);
    }
    double unit() { return next() / 4294967296.0; }
    double between(double low, double high) { return low + (high - low) * unit(); }
    double noise() { return 2 * unit() - 1; }

private:
    std::uint64_t state_;
};

// ---------------------------------------------------------------------------------------------
// Sphere shading

struct Vec3 {
    double x, y, z;
};

double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec3 normalized(Vec3 v) {
    const double length = std::sqrt(dot(v, v));
    return {v.x / length, v.y / length, v.z / length};
}

// Light from the upper left, in front of the picture; y grows downwards.
const Vec3 kLight = normalized({-1.0, -1.0, 1.4});
const Vec3 kHalfway = normalized({kLight.x, kLight.y, kLight.z + 1.0});

struct Lighting {
    double shade;  // diffuse brightness, about 0.35 on the dark rim to 1.05 facing the light
    double gloss;  // weight of the highlight, 0 to 0.92
};

Lighting lightSphere(double px, double py, double centre, double radius) {
    const double nx = (px - centre) / radius;
    const double ny = (py - centre) / radius;
    const Vec3 normal{nx, ny, std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny))};
    const double lambert = std::max(0.0, dot(normal, kLight));
    const double specular = power(std::max(0.0, dot(normal, kHalfway)), 48);
    return {0.34 + 0.72 * lambert, 0.92 * specular};
}

// ---------------------------------------------------------------------------------------------
// Ball pictures

constexpr int kBallCount = 8;
constexpr int kBallPicture = 25;
constexpr int kBallSquare = 24;
constexpr double kBallCentre = 12.0;
constexpr double kBallRadius = 12.0;
// A pixel belongs to the disc when its centre lies this close (squared) to the disc's centre.
constexpr double kDiscLimit = kBallRadius * kBallRadius;
constexpr int kHighlight = 250;
constexpr int kBrightest = 250;  // pure white is the strip's transparent colour
constexpr int kVioletBall = 5;
constexpr int kMagicBall = 7;
constexpr double kMarkGrey = 68.0;

constexpr std::array<QRgb, kBallCount> kBallMeans = {
    0x2C52A5, 0xA0463D, 0x499C7D, 0xA4A4A4, 0xAC9E2B, 0xB88DBA, 0x1B1B1B, 0xA18E88,
};

// The question mark of the magic ball, with its top-left pixel at (5, 4).
constexpr int kMarkLeft = 5;
constexpr int kMarkTop = 4;
constexpr std::array<std::string_view, 16> kQuestionMark = {
    "...#######...", "..#########..", ".####...####.", ".###.....###.",
    ".###.....###.", "........####.", ".......####..", "......####...",
    ".....####....", ".....###.....", ".....###.....", ".....###.....",
    ".............", ".....###.....", ".....###.....", ".....###.....",
};

bool inDisc(int x, int y) {
    const double dx = x + 0.5 - kBallCentre;
    const double dy = y + 0.5 - kBallCentre;
    return dx * dx + dy * dy <= kDiscLimit;
}

// Share of a pixel inside the true circle, from 4 x 4 samples; softens the rim towards white.
double discCoverage(int x, int y) {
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

bool inQuestionMark(int x, int y) {
    const int row = y - kMarkTop;
    const int column = x - kMarkLeft;
    if (row < 0 || row >= static_cast<int>(kQuestionMark.size()) || column < 0 ||
        column >= static_cast<int>(kQuestionMark[0].size())) {
        return false;
    }
    return kQuestionMark[row][column] == '#';
}

struct DiscPixel {
    int x, y;
    Lighting light;
    double coverage;
    bool mark;
};

std::vector<DiscPixel> discPixels(bool withMark) {
    std::vector<DiscPixel> pixels;
    for (int y = 0; y < kBallSquare; ++y) {
        for (int x = 0; x < kBallSquare; ++x) {
            if (inDisc(x, y)) {
                pixels.push_back({x, y, lightSphere(x + 0.5, y + 0.5, kBallCentre, kBallRadius),
                                  discCoverage(x, y), withMark && inQuestionMark(x, y)});
            }
        }
    }
    return pixels;
}

// One colour channel of a disc pixel for a body colour channel `base` (which may exceed 255:
// only the lit result is clamped).
int channelValue(const DiscPixel& p, double base) {
    const double body = p.mark ? kMarkGrey * (0.55 + 0.45 * p.light.shade) : base * p.light.shade;
    const double lit = body * (1 - p.light.gloss) + kHighlight * p.light.gloss;
    const double soft = lit * p.coverage + 255.0 * (1 - p.coverage);
    return std::clamp(roundToInt(soft), 0, kBrightest);
}

double meanChannel(const std::vector<DiscPixel>& pixels, double base) {
    double sum = 0;
    for (const DiscPixel& p : pixels) {
        sum += channelValue(p, base);
    }
    return sum / pixels.size();
}

// The mean only grows with the body colour, so bisection finds the body colour that gives it.
double tuneBase(const std::vector<DiscPixel>& pixels, int target) {
    double low = 0;
    double high = 1000;
    for (int i = 0; i < 60; ++i) {
        const double middle = (low + high) / 2;
        (meanChannel(pixels, middle) < target ? low : high) = middle;
    }
    return high;
}

struct BallColour {
    double red, green, blue;
};

BallColour tuneBall(const std::vector<DiscPixel>& pixels, QRgb mean) {
    return {tuneBase(pixels, qRed(mean)), tuneBase(pixels, qGreen(mean)),
            tuneBase(pixels, qBlue(mean))};
}

QRgb discColour(const DiscPixel& p, const BallColour& base) {
    return qRgb(channelValue(p, base.red), channelValue(p, base.green), channelValue(p, base.blue));
}

constexpr uint kOpaqueBit = 0;
constexpr uint kTransparentBit = 1;

QImage newMask(int width, int height) {
    QImage mask(width, height, QImage::Format_Mono);
    mask.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    mask.fill(kTransparentBit);
    return mask;
}

QImage newPicture(int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(qRgb(255, 255, 255));
    return picture;
}

// A soft shadow peeking out at the right and bottom edges of the magic ball.
void drawMagicShadow(QImage& colour, QImage& mask, int left) {
    for (int k = 10; k <= 14; ++k) {
        const int grey = 186 + 8 * std::abs(k - 12);
        const QRgb shadow = qRgb(grey, grey - 3, grey - 4);
        for (const auto& [x, y] : {std::pair{kBallSquare, k}, std::pair{k, kBallSquare}}) {
            colour.setPixel(left + x, y, shadow);
            mask.setPixel(left + x, y, kOpaqueBit);
        }
    }
}

// Draws ball `index` and says whether its disc came out with the wanted mean colour.
bool drawBall(QImage& colour, QImage& mask, int index) {
    const int left = index * kBallPicture;
    const std::vector<DiscPixel> pixels = discPixels(index == kMagicBall);
    const QRgb wanted = kBallMeans[index];
    const BallColour base = tuneBall(pixels, wanted);
    std::array<double, 3> sum = {0, 0, 0};
    for (const DiscPixel& p : pixels) {
        const QRgb c = discColour(p, base);
        colour.setPixel(left + p.x, p.y, c);
        mask.setPixel(left + p.x, p.y, kOpaqueBit);
        sum[0] += qRed(c);
        sum[1] += qGreen(c);
        sum[2] += qBlue(c);
    }
    if (index == kVioletBall) {
        for (int y = 0; y < kBallSquare; ++y) {
            for (int x = 0; x < kBallSquare; ++x) {
                mask.setPixel(left + x, y, kOpaqueBit);
            }
        }
    }
    if (index == kMagicBall) {
        drawMagicShadow(colour, mask, left);
    }
    const std::array<double, 3> mean = {sum[0] / pixels.size(), sum[1] / pixels.size(),
                                        sum[2] / pixels.size()};
    std::printf("ball %d: mean %.2f %.2f %.2f, wanted %d %d %d\n", index, mean[0], mean[1], mean[2],
                qRed(wanted), qGreen(wanted), qBlue(wanted));
    return std::abs(mean[0] - qRed(wanted)) <= 1 && std::abs(mean[1] - qGreen(wanted)) <= 1 &&
           std::abs(mean[2] - qBlue(wanted)) <= 1;
}

// ---------------------------------------------------------------------------------------------
// Menu glyphs

constexpr int kGlyphSize = 16;
constexpr int kGlyphCount = 12;

using Glyph = std::array<std::string_view, kGlyphSize>;

constexpr Glyph kPaper = {
    "..kkkkkkkkk.....", "..kwwwwwwwkk....", "..kwwwwwwwklk...", "..kwcccccwkllk..",
    "..kwwwwwwwkkkkk.", "..kwwwwwwwwwwwk.", "..kwcccccccccwk.", "..kwwwwwwwwwwwk.",
    "..kwcccccccccwk.", "..kwwwwwwwwwwwk.", "..kwcccccccccwk.", "..kwwwwwwwwwwwk.",
    "..kwccccccwwwwk.", "..kwwwwwwwwwwwk.", "..kwwwwwwwwwwwk.", "..kkkkkkkkkkkkk.",
};

constexpr Glyph kSpeechBubble = {
    "................", "...nnnnnnnnnn...", "..nwwwwwwwwwwn..", ".nwwwwwnnwwwwwn.",
    ".nwwwwwnnwwwwwn.", ".nwwwwwwwwwwwwn.", ".nwwwwnnnwwwwwn.", ".nwwwwwnnwwwwwn.",
    ".nwwwwwnnwwwwwn.", ".nwwwwwnnwwwwwn.", ".nwwwwnnnnwwwwn.", "..nwwwwwwwwwwn..",
    "...nnnwwnnnnn...", ".....nwn........", "....nwn.........", "...nn...........",
};

constexpr Glyph kChequeredFlag = {
    "..yoggggggggggg.", "..yokkwwkkwwkkg.", "..yokkwwkkwwkkg.", "..yowwkkwwkkwwg.",
    "..yowwkkwwkkwwg.", "..yokkwwkkwwkkg.", "..yokkwwkkwwkkg.", "..yowwkkwwkkwwg.",
    "..yowwkkwwkkwwg.", "..yoggggggggggg.", "..yo............", "..yo............",
    "..yo............", "..yo............", "..yo............", "..yo............",
};

constexpr Glyph kHelpButton = {
    ".....nnnnnn.....", "...nnbbbbbbnn...", "..nbhhhbbbbbbn..", ".nbhhbwwwwbbbbn.",
    ".nbhbwwbbwwbbbn.", "nbbbbwwbbwwbbbbn", "nbbbbbbbbwwbbbbn", "nbbbbbbbwwbbbbbn",
    "nbbbbbbwwbbbbbbn", "nbbbbbbwwbbbbbbn", "nbbbbbbbbbbbbbbn", ".nbbbbbwwbbbbbn.",
    ".nbbbbbwwbbbbbn.", "..nbbbbbbbbbbn..", "...nnbbbbbbnn...", ".....nnnnnn.....",
};

constexpr Glyph kOptionsForm = {
    "nnnnnnnnnnnnnnnn", "kllllllllllllllk", "klgggggglllllllk", "klgwwwkglllllllk",
    "klgwwkkglllllllk", "klgkkkwglnnnnnlk", "klgwkwwglllllllk", "klgggggglllllllk",
    "kllllllllllllllk", "klgggggglllllllk", "klgwwwkglllllllk", "klgwwkkglllllllk",
    "klgkkkwglnnnnnlk", "klgwkwwglllllllk", "klgggggglllllllk", "kkkkkkkkkkkkkkkk",
};

constexpr Glyph kExitDoor = {
    "......dddddddddd", "......drrrrrrrrd", "......drrrrrrrrd", "......drrrrrrrrd",
    "......drbrrrrrrd", "......drbbrrrrrd", "......drbbbrrrrd", "bbbbbbbbbbbbrrrd",
    "bbbbbbbbbbbbrrrd", "......drbbbrryrd", "......drbbrrrrrd", "......drbrrrrrrd",
    "......drrrrrrrrd", "......drrrrrrrrd", "......drrrrrrrrd", "......dddddddddd",
};

constexpr std::array<const Glyph*, kGlyphCount / 2> kGlyphs = {
    &kPaper, &kSpeechBubble, &kChequeredFlag, &kHelpButton, &kOptionsForm, &kExitDoor,
};

QRgb glyphColour(char code) {
    switch (code) {
        case 'k':
            return qRgb(0, 0, 0);
        case 'w':
            return qRgb(255, 255, 255);
        case 'l':
            return qRgb(212, 208, 200);
        case 'g':
            return qRgb(128, 128, 128);
        case 'n':
            return qRgb(0, 0, 128);
        case 'c':
            return qRgb(110, 150, 230);
        case 'b':
            return qRgb(30, 90, 230);
        case 'h':
            return qRgb(140, 180, 250);
        case 'y':
            return qRgb(240, 196, 60);
        case 'o':
            return qRgb(170, 120, 20);
        case 'r':
            return qRgb(165, 105, 50);
        case 'd':
            return qRgb(90, 50, 20);
        default:
            return qRgb(255, 0, 255);
    }
}

// Glyph `slot` in colour at index 2 * slot and its grey copy right after it.
void drawGlyphPair(QImage& colour, QImage& mask, int slot) {
    const Glyph& glyph = *kGlyphs[slot];
    const int left = 2 * slot * kGlyphSize;
    for (int y = 0; y < kGlyphSize; ++y) {
        for (int x = 0; x < kGlyphSize; ++x) {
            const char code = glyph[y][x];
            if (code == '.') {
                continue;
            }
            const QRgb c = glyphColour(code);
            const int grey = qGray(c);
            colour.setPixel(left + x, y, c);
            colour.setPixel(left + kGlyphSize + x, y, qRgb(grey, grey, grey));
            mask.setPixel(left + x, y, kOpaqueBit);
            mask.setPixel(left + kGlyphSize + x, y, kOpaqueBit);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Dialog pictures: a ball on white, reduced to a palette by k-means over the ball's pixels.

double colourDistance(QRgb a, const std::array<double, 3>& b) {
    const double dr = qRed(a) - b[0];
    const double dg = qGreen(a) - b[1];
    const double db = qBlue(a) - b[2];
    return dr * dr + dg * dg + db * db;
}

int nearest(QRgb c, const std::vector<std::array<double, 3>>& centres) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(centres.size()); ++i) {
        if (colourDistance(c, centres[i]) < colourDistance(c, centres[best])) {
            best = i;
        }
    }
    return best;
}

std::vector<std::array<double, 3>> kMeans(std::vector<QRgb> samples, int count) {
    std::sort(samples.begin(), samples.end(), [](QRgb a, QRgb b) {
        return std::pair{qGray(a), a} < std::pair{qGray(b), b};
    });
    std::vector<std::array<double, 3>> centres;
    for (int i = 0; i < count; ++i) {
        const QRgb c = samples[(2 * i + 1) * samples.size() / (2 * count)];
        centres.push_back({double(qRed(c)), double(qGreen(c)), double(qBlue(c))});
    }
    for (int round = 0; round < 30; ++round) {
        std::vector<std::array<double, 4>> sums(count, {0, 0, 0, 0});
        for (const QRgb c : samples) {
            auto& sum = sums[nearest(c, centres)];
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

QImage dialogBall(QRgb mean, int colourCount) {
    const std::vector<DiscPixel> pixels = discPixels(false);
    const BallColour base = tuneBall(pixels, mean);
    std::vector<QRgb> samples;
    for (const DiscPixel& p : pixels) {
        samples.push_back(discColour(p, base));
    }
    std::vector<std::array<double, 3>> centres = {{255, 255, 255}};
    const auto ball = kMeans(samples, colourCount - 1);
    centres.insert(centres.end(), ball.begin(), ball.end());

    QList<QRgb> palette;
    for (const auto& c : centres) {
        palette.push_back(qRgb(roundToInt(c[0]), roundToInt(c[1]), roundToInt(c[2])));
    }
    QImage picture(kBallSquare, kBallSquare, QImage::Format_Indexed8);
    picture.setColorTable(palette);
    picture.fill(0);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        picture.setPixel(pixels[i].x, pixels[i].y, nearest(samples[i], centres));
    }
    return picture;
}

// ---------------------------------------------------------------------------------------------
// Main icon: a 32 x 32 yellow ball in the standard 16 colours, and the same picture with alpha.

constexpr int kIconSize = 32;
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

using IconPixels = std::array<std::array<int, kIconSize>, kIconSize>;

IconPixels iconPixels() {
    IconPixels pixels{};
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const double dx = x + 0.5 - kIconCentre;
            const double dy = y + 0.5 - kIconCentre;
            if (dx * dx + dy * dy > kIconRadius * kIconRadius) {
                pixels[y][x] = kClear;
                continue;
            }
            const Lighting light = lightSphere(x + 0.5, y + 0.5, kIconCentre, kIconRadius);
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

void putU16(QByteArray& out, std::uint32_t value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void putU32(QByteArray& out, std::uint32_t value) {
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

QByteArray iconFile(const IconPixels& pixels) {
    constexpr int kXorRow = kIconSize / 2;  // 4 bits a pixel, already a multiple of 4 bytes
    constexpr int kAndRow = 4;              // 32 bits, padded to 4 bytes
    constexpr int kHeaderSize = 40;
    constexpr int kImageSize = kHeaderSize + 16 * 4 + (kXorRow + kAndRow) * kIconSize;
    QByteArray out;
    putU16(out, 0);  // ICONDIR
    putU16(out, 1);
    putU16(out, 1);
    out.append(char(kIconSize));  // ICONDIRENTRY
    out.append(char(kIconSize));
    out.append(char(16));
    out.append(char(0));
    putU16(out, 1);
    putU16(out, 4);
    putU32(out, kImageSize);
    putU32(out, 6 + 16);
    putU32(out, kHeaderSize);  // BITMAPINFOHEADER; the height counts the XOR and AND bitmaps
    putU32(out, kIconSize);
    putU32(out, 2 * kIconSize);
    putU16(out, 1);
    putU16(out, 4);
    putU32(out, 0);
    putU32(out, (kXorRow + kAndRow) * kIconSize);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
    putU32(out, 0);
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

QImage iconPicture(const IconPixels& pixels) {
    QImage picture(kIconSize, kIconSize, QImage::Format_ARGB32);
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const int index = pixels[y][x];
            picture.setPixel(x, y, index == kClear ? 0u : 0xFF000000 | kStandardPalette[index]);
        }
    }
    return picture;
}

// ---------------------------------------------------------------------------------------------
// Desktop icons: the yellow ball of the main icon in full colour, drawn afresh at each size of the
// desktop's icon theme, so that small sizes keep a sharp rim and highlight instead of being a
// blurred copy of a big picture.

constexpr std::string_view kAppId = "com.zendrel.Tumbix";
constexpr std::array<int, 6> kDesktopIconSizes = {16, 32, 48, 64, 128, 256};
constexpr int kIconSamples = 8;  // samples per side of a pixel, for the rim's coverage

using Colour = std::array<double, 3>;

// Olive in the shade to yellow in the light, under the main icon's silver ring and white core.
Colour desktopBallColour(double px, double py, double centre, double radius) {
    const Lighting light = lightSphere(px, py, centre, radius);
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
QRgb desktopIconPixel(int x, int y, double centre, double radius) {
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
            const Colour c = desktopBallColour(px, py, centre, radius);
            for (int i = 0; i < 3; ++i) {
                sum[i] += c[i];
            }
            ++inside;
        }
    }
    if (inside == 0) {
        return qRgba(0, 0, 0, 0);
    }
    return qRgba(roundToInt(sum[0] / inside), roundToInt(sum[1] / inside),
                 roundToInt(sum[2] / inside),
                 roundToInt(255.0 * inside / (kIconSamples * kIconSamples)));
}

// The ball fills the square as in the main icon, leaving about 1/32 of the size all round. A whole
// radius puts the top, bottom and sides of the rim on pixel edges, so those rows stay solid.
QImage desktopIcon(int size) {
    const double centre = size / 2.0;
    const double radius = std::floor(size * kIconRadius / kIconSize);
    QImage picture(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            picture.setPixel(x, y, desktopIconPixel(x, y, centre, radius));
        }
    }
    return picture;
}

// ---------------------------------------------------------------------------------------------
// Sounds: mono PCM at 11025 samples a second, built as floats in -1..1.

constexpr int kRate = 11025;
using Samples = std::vector<double>;

// Raised-cosine ramps over the first and last `length` samples, so the ends do not click.
void fadeEnds(Samples& samples, int begin, int end, int length) {
    for (int i = 0; i < length; ++i) {
        const double s = sine(kPi / 2 * (i + 0.5) / length);
        const double gain = s * s;
        samples[begin + i] *= gain;
        samples[end - 1 - i] *= gain;
    }
}

void normalize(Samples& samples, double peak) {
    double loudest = 0;
    for (const double s : samples) {
        loudest = std::max(loudest, std::abs(s));
    }
    for (double& s : samples) {
        s *= peak / loudest;
    }
}

// Lifts the quiet parts towards the peaks, x -> (1 + drive) x / (1 + drive |x|) on the normalised
// signal: claps are all peaks and would otherwise sound faint.
void compress(Samples& samples, double drive) {
    normalize(samples, 1.0);
    for (double& s : samples) {
        s = (1 + drive) * s / (1 + drive * std::abs(s));
    }
}

// Chamberlin state-variable band-pass; stable while 2 sin(pi f / rate) stays well below 2.
class BandPass {
public:
    double step(double input, double frequency, double damping) {
        const double f = 2 * sine(kPi * frequency / kRate);
        low_ += f * band_;
        const double high = input - low_ - damping * band_;
        band_ += f * high;
        return band_;
    }

private:
    double low_ = 0;
    double band_ = 0;
};

// Two falling tones with a short break, a little square-ish so they carry on small speakers.
Samples lowBatteryBeep() {
    constexpr int kCount = 3536;
    constexpr int kToneLength = 1700;
    constexpr int kSecondStart = kCount - kToneLength;
    Samples samples(kCount, 0.0);
    const auto tone = [&](int begin, double frequency) {
        double phase = 0;
        for (int i = begin; i < begin + kToneLength; ++i) {
            samples[i] = 0.6 * (sine(phase) + 0.3 * sine(3 * phase));
            phase += 2 * kPi * frequency / kRate;
        }
        fadeEnds(samples, begin, begin + kToneLength, 60);
    };
    tone(0, 370.0);
    tone(kSecondStart, 277.0);
    return samples;
}

// Noise through a band-pass sweeping up and back down, swelling and dying away.
Samples whoosh() {
    constexpr int kCount = 1714;
    Prng prng(0x5EED0001);
    BandPass filter;
    Samples samples(kCount);
    for (int i = 0; i < kCount; ++i) {
        const double t = (i + 0.5) / kCount;
        const double sweep = sine(kPi * t);
        const double frequency = 350 + 1500 * sweep * sweep;
        const double swell = t < 0.35 ? sine(kPi / 2 * t / 0.35) : sine(kPi / 2 * (1 - t) / 0.65);
        samples[i] = swell * swell * filter.step(prng.noise(), frequency, 0.5);
    }
    normalize(samples, 0.78);
    fadeEnds(samples, 0, kCount, 40);
    return samples;
}

// One clap: a burst of filtered noise with a sharp attack and a quick decay, added at `start`.
void addClap(Samples& samples, int start, double loudness, Prng& prng) {
    const double centre = prng.between(700, 2400);
    const double decay = 1 - 1 / prng.between(0.006, 0.016) / kRate;
    constexpr int kAttack = 10;
    constexpr int kLength = 500;
    BandPass filter;
    double envelope = loudness;
    for (int i = 0; i < kLength && start + i < static_cast<int>(samples.size()); ++i) {
        const double attack = i < kAttack ? (i + 1.0) / kAttack : 1.0;
        samples[start + i] += attack * envelope * filter.step(prng.noise(), centre, 0.9);
        if (i >= kAttack) {
            envelope *= decay;
        }
    }
}

// A crowd of clappers, each at its own pace with a little jitter, stopping one by one; the
// whole fades out over its last 1.7 seconds.
Samples applause() {
    constexpr int kCount = 32078;
    constexpr int kClappers = 28;
    Prng prng(0x5EED0002);
    Samples samples(kCount, 0.0);
    for (int person = 0; person < kClappers; ++person) {
        const double period = prng.between(0.17, 0.36) * kRate;
        const double loudness = prng.between(0.5, 1.0);
        const double stop = prng.between(0.7, 1.0) * kCount;
        for (double t = prng.between(0.0, 0.3) * kRate; t < stop;
             t += period + prng.between(-0.035, 0.035) * kRate) {
            addClap(samples, static_cast<int>(t), loudness * prng.between(0.7, 1.0), prng);
        }
    }
    for (int i = 0; i < kCount; ++i) {
        const double t = static_cast<double>(i) / kCount;
        samples[i] *= t < 0.4 ? 1.0 : (1 - t) / 0.6;
    }
    compress(samples, 1.5);
    normalize(samples, 0.8);
    fadeEnds(samples, 0, kCount, 60);
    return samples;
}

QByteArray pcm16(const Samples& samples) {
    QByteArray out;
    for (const double s : samples) {
        putU16(out, static_cast<std::uint16_t>(std::clamp(roundToInt(s * 32767), -32767, 32767)));
    }
    return out;
}

QByteArray pcm8(const Samples& samples) {
    QByteArray out;
    for (const double s : samples) {
        out.append(char(std::clamp(128 + roundToInt(s * 127), 1, 255)));
    }
    return out;
}

struct Chunk {
    std::string_view id;
    QByteArray body;
};

QByteArray riffWave(const std::vector<Chunk>& chunks) {
    QByteArray body("WAVE");
    for (const Chunk& chunk : chunks) {
        body.append(chunk.id.data(), 4);
        putU32(body, chunk.body.size());
        body.append(chunk.body);
        if (chunk.body.size() % 2 != 0) {
            body.append(char(0));
        }
    }
    QByteArray out("RIFF");
    putU32(out, body.size());
    return out + body;
}

QByteArray formatBody(int bits, bool withExtraSize) {
    QByteArray out;
    const int blockAlign = bits / 8;
    putU16(out, 1);
    putU16(out, 1);
    putU32(out, kRate);
    putU32(out, kRate * blockAlign);
    putU16(out, blockAlign);
    putU16(out, bits);
    if (withExtraSize) {
        putU16(out, 0);
    }
    return out;
}

QByteArray textChunk(std::string_view id, std::string_view text, int size) {
    QByteArray out(id.data(), 4);
    putU32(out, size);
    QByteArray padded(text.data(), text.size());
    padded.append(QByteArray(size - padded.size(), '\0'));
    return out + padded;
}

// A LIST/INFO chunk of exactly 200 bytes: the comment takes up what the other entries leave.
QByteArray infoList() {
    constexpr int kSize = 200;
    QByteArray out("INFO");
    out.append(textChunk("INAM", "Low battery", 12));
    out.append(textChunk("ISFT", "Tumbix make_assets", 20));
    out.append(textChunk("ICOP", "Zendrel", 8));
    const int commentSize = kSize - out.size() - 8;
    out.append(textChunk("ICMT", "Two falling tones: the move is refused.", commentSize));
    return out;
}

QByteArray displayChunk() {
    constexpr std::uint32_t kClipboardText = 1;
    QByteArray out;
    putU32(out, kClipboardText);
    out.append("Low battery", 11);
    out.append(char(0));
    return out;
}

QByteArray lowBatteryFile() {
    return riffWave({{"fmt ", formatBody(16, false)},
                     {"data", pcm16(lowBatteryBeep())},
                     {"LIST", infoList()},
                     {"DISP", displayChunk()}});
}

QByteArray whooshFile() {
    return riffWave({{"fmt ", formatBody(8, false)}, {"data", pcm8(whoosh())}});
}

QByteArray clapFile() {
    const QByteArray data = pcm8(applause());
    QByteArray fact;
    putU32(fact, data.size());
    return riffWave({{"fmt ", formatBody(8, true)}, {"fact", fact}, {"data", data}});
}

// ---------------------------------------------------------------------------------------------
// Output

bool writeBytes(const QDir& dir, const char* name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

bool writeImage(const QDir& dir, const QString& name, const QImage& image) {
    if (!image.save(dir.filePath(name), "PNG")) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(dir.filePath(name)));
        return false;
    }
    return true;
}

bool writeBalls(const QDir& dir) {
    QImage colour = newPicture(kBallCount * kBallPicture, kBallPicture);
    QImage mask = newMask(kBallCount * kBallPicture, kBallPicture);
    for (int i = 0; i < kBallCount; ++i) {
        if (!drawBall(colour, mask, i)) {
            std::fprintf(stderr, "make_assets: ball %d misses its mean colour\n", i);
            return false;
        }
    }
    return writeImage(dir, "imgDots.png", colour) && writeImage(dir, "imgDots-mask.png", mask);
}

bool writeGlyphs(const QDir& dir) {
    QImage colour = newPicture(kGlyphCount * kGlyphSize, kGlyphSize);
    QImage mask = newMask(kGlyphCount * kGlyphSize, kGlyphSize);
    for (int slot = 0; slot < kGlyphCount / 2; ++slot) {
        drawGlyphPair(colour, mask, slot);
    }
    return writeImage(dir, "imgMenuItems.png", colour) &&
           writeImage(dir, "imgMenuItems-mask.png", mask);
}

bool writeDialogPictures(const QDir& dir) {
    return writeImage(dir, "ProgramIcon.png", dialogBall(kBallMeans[kVioletBall], 16)) &&
           writeImage(dir, "Image1.png", dialogBall(kBallMeans[2], 256));
}

bool writeMainIcon(const QDir& dir) {
    const IconPixels pixels = iconPixels();
    return writeBytes(dir, "MAINICON.ico", iconFile(pixels)) &&
           writeImage(dir, "MAINICON.png", iconPicture(pixels));
}

// Laid out as the desktop's icon theme wants them: icons/hicolor/<size>x<size>/apps/<app id>.png
bool writeDesktopIcons(const QDir& dir) {
    for (const int size : kDesktopIconSizes) {
        const QString folder = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        if (!dir.mkpath(folder)) {
            std::fprintf(stderr, "make_assets: cannot create %s\n",
                         qPrintable(dir.filePath(folder)));
            return false;
        }
        const QString name = folder + '/' + QLatin1String(kAppId.data(), kAppId.size()) + ".png";
        if (!writeImage(dir, name, desktopIcon(size))) {
            return false;
        }
    }
    return true;
}

bool writeSounds(const QDir& dir) {
    return writeBytes(dir, "Lowbatt.wav", lowBatteryFile()) &&
           writeBytes(dir, "WHOOSH.WAV", whooshFile()) && writeBytes(dir, "CLAP.WAV", clapFile());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets <outdir>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "make_assets: cannot create %s\n", argv[1]);
        return 1;
    }
    const bool written = writeBalls(dir) && writeGlyphs(dir) && writeDialogPictures(dir) &&
                         writeMainIcon(dir) && writeDesktopIcons(dir) && writeSounds(dir);
    return written ? 0 : 1;
}
