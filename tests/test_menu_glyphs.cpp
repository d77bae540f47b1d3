// The menu's glyphs keep their size, arrangement, key colours and grey copies.

#include <gmock/gmock.h>

#include <QImage>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "AssetFiles.h"

using namespace assetfiles;

namespace {

// The strip holds seven pictures, each followed by its grey copy, which makes 14 slots.
constexpr int kGlyphCount = 14;
constexpr int kGlyphSize = 16;

// The strip is loaded once, on the first call, and the static local is then shared by every test.
const Strip& Glyphs() {
    static const Strip strip{AssetImage("imgMenuItems.png"), AssetImage("imgMenuItems-mask.png")};
    return strip;
}

TEST(AssetsMenuGlyphs, HoldsFourteenPicturesOf16PixelsWithAOneBitMask) {
    const Strip& strip = Glyphs();
    ASSERT_FALSE(strip.colour.isNull());
    ASSERT_FALSE(strip.mask.isNull());
    EXPECT_EQ(strip.colour.size(), QSize(kGlyphCount * kGlyphSize, kGlyphSize));
    EXPECT_FALSE(strip.colour.hasAlphaChannel());
    EXPECT_EQ(strip.mask.size(), strip.colour.size());
    // The mask has a depth of one bit, so each pixel is either shown or hidden.
    EXPECT_EQ(strip.mask.depth(), 1);
}

using ColourTest = std::function<bool(QRgb)>;

struct KeyColour {
    const char* name;
    ColourTest matches;
};

// The thresholds are loose, so shading near each key colour still matches it.
const KeyColour kWhitePixel{
    "white", [](QRgb c) { return qRed(c) >= 240 && qGreen(c) >= 240 && qBlue(c) >= 240; }};
const KeyColour kBlackPixel{
    "black", [](QRgb c) { return qRed(c) <= 30 && qGreen(c) <= 30 && qBlue(c) <= 30; }};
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
    // The glyph's left edge in the strip, for example index 4 gives x = 64.
    int Left() const { return GetParam().index * kGlyphSize; }
};

TEST_P(AssetsMenuGlyph, ShowsItsKeyColours) {
    std::vector<QRgb> shown;
    for (int y = 0; y < kGlyphSize; ++y) {
        for (int x = Left(); x < Left() + kGlyphSize; ++x) {
            // Only the pixels the mask shows are counted, so hidden pixels cannot supply a key
            // colour.
            if (Opaque(Glyphs().mask, x, y)) {
                shown.push_back(Rgb(Glyphs().colour, x, y));
            }
        }
    }
    ASSERT_FALSE(shown.empty());
    // Each listed key colour needs at least one matching shown pixel.
    for (const KeyColour& colour : GetParam().colours) {
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), colour.matches))
            << "no " << colour.name << " pixel";
    }
}

TEST_P(AssetsMenuGlyph, IsFollowedByItsGreyCopy) {
    // The copy starts one glyph to the right, for example x = 80 for index 4.
    const int copy = Left() + kGlyphSize;
    bool coloured = false;
    for (int y = 0; y < kGlyphSize; ++y) {
        for (int x = 0; x < kGlyphSize; ++x) {
            SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
            const bool shown = Opaque(Glyphs().mask, Left() + x, y);
            // The copy must show exactly the same mask shape as the glyph.
            ASSERT_EQ(Opaque(Glyphs().mask, copy + x, y), shown);
            if (shown) {
                const QRgb c = Rgb(Glyphs().colour, Left() + x, y);
                const int grey = qGray(c);
                // qGray weights the channels (r*11 + g*16 + b*5)/32, and each channel of the copy
                // must equal that value.
                EXPECT_EQ(Rgb(Glyphs().colour, copy + x, y), qRgb(grey, grey, grey));
                // At least one shown pixel must be non-grey, so a glyph that is already grey
                // cannot pass as its own copy.
                coloured = coloured || !IsGrey(c);
            }
        }
    }
    EXPECT_TRUE(coloured) << "the glyph itself is in colour";
}

// The indices are the even slots 0 to 12, matching the glyphs the main window's menu uses.
INSTANTIATE_TEST_SUITE_P(
    EveryMenuItem, AssetsMenuGlyph,
    testing::Values(GlyphCase{0, "New", {kWhitePixel, kBlackPixel, kBluePixel}},
                    GlyphCase{2, "About", {kWhitePixel, kDarkBluePixel}},
                    GlyphCase{4, "HighScores", {kWhitePixel, kBlackPixel, kGoldenPixel}},
                    GlyphCase{6, "Instructions", {kWhitePixel, kBluePixel}},
                    GlyphCase{8, "Options", {kWhitePixel, kBlackPixel, kDarkBluePixel}},
                    GlyphCase{10, "Exit", {kBluePixel, kBrownPixel}},
                    GlyphCase{12, "Undo", {kDarkBluePixel, kBluePixel}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
