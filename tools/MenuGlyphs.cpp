/*
 * Seven 16 x 16 glyphs are spelt out as rows of letter codes. DrawMenuGlyphs makes a strip
 * fourteen glyphs wide, and DrawGlyphPair copies each glyph into its slot twice: once in the
 * colours GlyphColour gives its letters and once in grey. Both copies are marked opaque in the
 * mask, so unmarked pixels stay white and transparent as NewStrip left them.
 */
#include "MenuGlyphs.h"

#include <array>
#include <string_view>

namespace assets {

namespace {

constexpr int kGlyphSize = 16;
// Counts colour and grey copies together, so it is twice the seven glyphs in kGlyphs.
constexpr int kGlyphCount = 14;

using Glyph = std::array<std::string_view, kGlyphSize>;

// Each letter is a colour code for GlyphColour, and '.' leaves a pixel undrawn.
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

// An arrow that turns back on itself, in the blue of the help button.
constexpr Glyph kTurnBackArrow = {
    "................", "....nn..........", "...nhn..........", "..nhbn..........",
    ".nhbbnnnnnnnn...", "nhbbbhhhhhhhhnn.", "nbbbbbbbbbbbbbbn", ".nbbbnnnnnnnnbbn",
    "..nbbn......nbbn", "...nbn......nbbn", "....nn......nbbn", ".......nnnnnnbbn",
    ".......nbbbbbbbn", ".......nbbbbbbn.", ".......nnnnnnn..", "................",
};

// The order here is the order of the pairs in the strip: slot 2, the chequered flag, starts at x =
// 64.
constexpr std::array<const Glyph*, kGlyphCount / 2> kGlyphs = {
    &kPaper,       &kSpeechBubble, &kChequeredFlag, &kHelpButton,
    &kOptionsForm, &kExitDoor,     &kTurnBackArrow,
};

QRgb GlyphColour(char code) {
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
        // Any other letter comes out as magenta (255, 0, 255).
        default:
            return qRgb(255, 0, 255);
    }
}

// Glyph `slot` in colour at index 2 * slot and its grey copy right after it.
void DrawGlyphPair(Strip& strip, int slot) {
    const Glyph& glyph = *kGlyphs[slot];
    // Each slot spans two glyph widths: slot 3 starts at x = 96 and its grey copy at 112.
    const int left = 2 * slot * kGlyphSize;
    for (int y = 0; y < kGlyphSize; ++y) {
        for (int x = 0; x < kGlyphSize; ++x) {
            const char code = glyph[y][x];
            if (code == '.') {
                continue;
            }
            const QRgb c = GlyphColour(code);
            // qGray weights green most and blue least, so the blue 'b' (30, 90, 230) becomes grey
            // 91.
            const int grey = qGray(c);
            strip.colour.setPixel(left + x, y, c);
            strip.colour.setPixel(left + kGlyphSize + x, y, qRgb(grey, grey, grey));
            // Only drawn pixels become opaque, so the mask keeps each glyph's outline in both
            // copies.
            strip.mask.setPixel(left + x, y, kOpaqueBit);
            strip.mask.setPixel(left + kGlyphSize + x, y, kOpaqueBit);
        }
    }
}

}  // namespace

Strip DrawMenuGlyphs() {
    // Width is 14 x 16 = 224 pixels and height is one glyph.
    Strip strip = NewStrip(kGlyphCount * kGlyphSize, kGlyphSize);
    // Runs over the seven slots rather than kGlyphCount, because each call fills two glyph widths.
    for (int slot = 0; slot < kGlyphCount / 2; ++slot) {
        DrawGlyphPair(strip, slot);
    }
    return strip;
}

}  // namespace assets
