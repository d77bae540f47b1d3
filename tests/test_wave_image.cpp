/*
 * Tests for the wave parser, which takes a RIFF image and either yields its rate, channel count,
 * bit depth and whole frames of sample bytes, or nothing. Images are built from chunk helpers and
 * checked from several angles. Table-driven good and bad cases cover layout, format tags, sizes
 * that claim more than is there, and limits. A prefix test and a single-byte-damage test sweep
 * every length and position. Bad, truncated and damaged images are copied into exact-size buffers,
 * so that reads past the end are caught.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "WaveBytes.h"
#include "platform/WaveImage.h"

using platform::ParseWaveImage;
using platform::WaveImage;
using wavebytes::Chunk;
using wavebytes::Fmt;
using wavebytes::FmtBody;
using wavebytes::FmtFields;
using wavebytes::Pcm;
using wavebytes::Riff;
using wavebytes::U16;
using wavebytes::U32;

namespace {

// Mono 11025 Hz fields with a chosen format tag and bit depth, for cases that vary the tag; block
// align stays -1 unless a case gives its own.
FmtFields Tagged(quint16 tag, quint16 bits, int blockAlign = -1) {
    return {1, 11025, bits, tag, blockAlign};
}

// The extension of the extensible format: valid bits, channel mask and sub-format GUID.
QByteArray Extensible(const FmtFields& f, quint16 validBits, QByteArrayView subFormatFirstBytes) {
    // The last 12 bytes of the 16-byte sub-format GUID; the caller supplies the first 4, so only
    // those differ between the PCM and float cases.
    const QByteArray guidTail("\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 12);
    // The extension size 22 is its three fields: 2 for valid bits, 4 for the channel mask and 16
    // for the GUID. The mask is picked from the channel count.
    return Chunk("fmt ", FmtBody(f) + U16(22) + U16(validBits) + U32(f.channels == 1 ? 0x4 : 0x3) +
                             subFormatFirstBytes.toByteArray() + guidTail);
}

// First four GUID bytes. With these, ExtensiblePcm is accepted while ExtensibleFloat, which
// differs only here, is refused.
const QByteArray kPcmGuidHead("\x01\x00\x00\x00", 4);
const QByteArray kFloatGuidHead("\x03\x00\x00\x00", 4);

// Builds bytes from ints, so that 0x00 and values above 0x7F can be written without a string
// literal, which would stop at the first NUL.
QByteArray Bytes(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const int v : values) {
        bytes += static_cast<char>(v);
    }
    return bytes;
}

// One accepted image with the format and exact sample bytes it must give.
struct GoodCase {
    std::string name;
    QByteArray image;
    int rate;
    int channels;
    int bits;
    QByteArray samples;
};

// Lets gtest print a failing parameter by its name instead of dumping the raw image bytes.
void PrintTo(const GoodCase& c, std::ostream* os) {
    *os << c.name;
}

// Eight distinct bytes: 8 frames of 8-bit mono, 4 of 16-bit mono or 8-bit stereo, 2 of both.
const QByteArray kEight = Bytes({0x80, 0x81, 0x7F, 0x00, 0xFF, 0x10, 0xEE, 0x42});

// Most cases share kEight, so each case's expected samples show directly whether the whole data, a
// whole-frame prefix or a cut part is returned. In RiffEndCutsData, the RIFF size counts 4 for
// "WAVE", 24 for the fmt chunk and 8 for the data header, which leaves 5 data bytes.
std::vector<GoodCase> GoodCases() {
    const FmtFields mono8 = Pcm(1, 11025, 8);
    const FmtFields stereo16 = Pcm(2, 44100, 16);
    return {
        {"Mono8", Riff(Fmt(mono8) + Chunk("data", kEight)), 11025, 1, 8, kEight},
        {"Stereo16", Riff(Fmt(stereo16) + Chunk("data", kEight)), 44100, 2, 16, kEight},
        {"Mono16OddRate", Riff(Fmt(Pcm(1, 22221, 16)) + Chunk("data", kEight)), 22221, 1, 16,
         kEight},
        {"Stereo8", Riff(Fmt(Pcm(2, 8000, 8)) + Chunk("data", kEight)), 8000, 2, 8, kEight},
        {"LowestRate", Riff(Fmt(Pcm(1, 1, 8)) + Chunk("data", kEight)), 1, 1, 8, kEight},
        {"HighestRate", Riff(Fmt(Pcm(1, 384000, 8)) + Chunk("data", kEight)), 384000, 1, 8, kEight},
        {"Fmt18WithNoExtra", Riff(Chunk("fmt ", FmtBody(mono8) + U16(0)) + Chunk("data", kEight)),
         11025, 1, 8, kEight},
        {"ChunksAround",
         Riff(Chunk("LIST", "INFOICMTabc") + Fmt(mono8) + Chunk("fact", U32(8)) +
              Chunk("data", kEight) + Chunk("DISP", "xyz")),
         11025, 1, 8, kEight},
        {"DataBeforeFmt", Riff(Chunk("data", kEight) + Fmt(stereo16)), 44100, 2, 16, kEight},
        {"OddChunkIsPadded",
         Riff(Chunk("junk", "abc") + Fmt(mono8) + Chunk("data", "\x01\x02\x03")), 11025, 1, 8,
         "\x01\x02\x03"},
        {"FirstOfTwoDataChunks",
         Riff(Fmt(mono8) + Chunk("data", kEight) + Chunk("data", "\x01\x02")), 11025, 1, 8, kEight},
        {"ExtensiblePcm",
         Riff(Extensible(FmtFields{2, 11025, 16, 0xFFFE, -1}, 16, kPcmGuidHead) +
              Chunk("data", kEight)),
         11025, 2, 16, kEight},
        {"OddDataFor16BitKeepsWholeFrames",
         Riff(Fmt(Pcm(1, 11025, 16)) + Chunk("data", kEight.first(7))), 11025, 1, 16,
         kEight.first(6)},
        {"OddDataForStereo16KeepsWholeFrames", Riff(Fmt(stereo16) + Chunk("data", kEight.first(7))),
         44100, 2, 16, kEight.first(4)},
        {"DataClaimsMoreThanThere", Riff(Fmt(mono8) + Chunk("data", kEight, 1000)), 11025, 1, 8,
         kEight},
        {"DataClaims4GB", Riff(Fmt(stereo16) + Chunk("data", kEight, 0xFFFFFFFF)), 44100, 2, 16,
         kEight},
        {"RiffClaims4GB", Riff(Fmt(mono8) + Chunk("data", kEight), 0xFFFFFFFF), 11025, 1, 8,
         kEight},
        {"RiffEndCutsData", Riff(Fmt(mono8) + Chunk("data", kEight), 4 + 24 + 8 + 5), 11025, 1, 8,
         kEight.first(5)},
        {"BytesAfterTheRiffAreIgnored",
         Riff(Fmt(mono8) + Chunk("data", kEight)) + Chunk("data", "\x01\x02"), 11025, 1, 8, kEight},
    };
}

class GoodWave : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodWave, GivesFormatAndSamples) {
    const GoodCase& c = GetParam();
    // Parses the QByteArray directly: accepted images are not copied to an exact buffer as the bad
    // ones are.
    const std::optional<WaveImage> image = ParseWaveImage(c.image);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->sampleRate, c.rate);
    EXPECT_EQ(image->channels, c.channels);
    EXPECT_EQ(image->bitsPerSample, c.bits);
    EXPECT_EQ(image->samples, c.samples);
}

// The case name becomes the test name, so each name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(WaveImage, GoodWave, ::testing::ValuesIn(GoodCases()),
                         [](const auto& info) { return info.param.name; });

struct BadCase {
    std::string name;
    QByteArray image;
};

void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case breaks one thing in an otherwise valid mono 8-bit image built from these two chunks.
std::vector<BadCase> BadCases() {
    const QByteArray data = Chunk("data", kEight);
    const QByteArray fmt = Fmt(Pcm(1, 11025, 8));
    return {
        {"Empty", {}},
        {"HeaderOnly", Riff({})},
        {"NotRiff", "RIFX" + Riff(fmt + data).sliced(4)},
        {"NotWave", Riff(fmt + data).replace("WAVE", "AVI ")},
        {"RiffSizeTooSmallForWave", Riff(fmt + data, 2)},
        {"RiffEndsBeforeData", Riff(fmt + data, 4 + fmt.size())},
        {"NoFmt", Riff(Chunk("LIST", "info") + data)},
        {"NoData", Riff(fmt + Chunk("fact", U32(8)))},
        {"DataOfZeroBytes", Riff(fmt + Chunk("data", {}))},
        {"DataOfNoWholeFrame", Riff(Fmt(Pcm(2, 11025, 16)) + Chunk("data", "abc"))},
        {"ZeroChannels", Riff(Fmt(FmtFields{0, 11025, 8, 1, 1}) + data)},
        {"ThreeChannels", Riff(Fmt(Pcm(3, 11025, 8)) + data)},
        {"TwelveBits", Riff(Fmt(Tagged(1, 12, 2)) + data)},
        {"TwentyFourBits", Riff(Fmt(Pcm(1, 11025, 24)) + data)},
        {"ThirtyTwoBits", Riff(Fmt(Pcm(1, 11025, 32)) + data)},
        {"ZeroBits", Riff(Fmt(Tagged(1, 0, 1)) + data)},
        {"AdpcmTag", Riff(Fmt(Tagged(2, 4, 256)) + data)},
        {"FloatTag", Riff(Fmt(Tagged(3, 32)) + data)},
        {"FloatTagWith16Bits", Riff(Fmt(Tagged(3, 16)) + data)},
        {"ImaAdpcmTag", Riff(Fmt(Tagged(0x11, 4, 256)) + data)},
        {"Mp3Tag", Riff(Fmt(Tagged(0x55, 0, 1)) + data)},
        {"ZeroTag", Riff(Fmt(Tagged(0, 8)) + data)},
        {"ExtensibleFloat", Riff(Extensible(Tagged(0xFFFE, 16), 16, kFloatGuidHead) + data)},
        {"ExtensibleFewerValidBits", Riff(Extensible(Tagged(0xFFFE, 16), 12, kPcmGuidHead) + data)},
        {"ExtensibleWithoutExtension", Riff(Fmt(Tagged(0xFFFE, 16)) + data)},
        {"BlockAlignTooLarge", Riff(Fmt(Tagged(1, 8, 2)) + data)},
        {"BlockAlignZero", Riff(Fmt(FmtFields{2, 11025, 16, 1, 0}) + data)},
        {"RateZero", Riff(Fmt(Pcm(1, 0, 8)) + data)},
        {"RateTooHigh", Riff(Fmt(Pcm(1, 384001, 8)) + data)},
        {"RateHuge", Riff(Fmt(Pcm(1, 0xFFFFFFFF, 8)) + data)},
        // The chunk after it would read as "8 bits": a parser that looked past the 14 bytes would
        // take it.
        {"FmtOf14Bytes", Riff(Chunk("fmt ", FmtBody(Pcm(1, 11025, 8)).first(14)) +
                              Chunk(QByteArray("\x08\x00xx", 4), "") + data)},
        {"FmtClaims4GBIn40Bytes",
         Riff(Chunk("fmt ", FmtBody(Pcm(1, 11025, 8)), 0xFFFFFFFF) + data).first(40)},
        {"RiffAndFmtClaim4GB",
         Riff(Chunk("fmt ", FmtBody(Pcm(1, 11025, 8)), 0xFFFFFFFF) + data, 0xFFFFFFFF).first(40)},
        {"ChunkBeforeFmtClaims4GB", Riff(Chunk("LIST", "info", 0xFFFFFFFF) + fmt + data)},
        {"ChunkBeforeDataClaims4GB", Riff(fmt + Chunk("LIST", "info", 0xFFFFFFFE) + data)},
        {"ChunkBeforeDataClaimsPastEnd", Riff(fmt + Chunk("LIST", "info", 200) + data)},
        {"DataHeaderCutShort", Riff(fmt + "data" + U16(8))},
    };
}

class BadWave : public ::testing::TestWithParam<BadCase> {};

// The image is copied to a buffer of its exact size, so that AddressSanitizer sees any read past
// its end.
TEST_P(BadWave, GivesNothing) {
    const QByteArray& bytes = GetParam().image;
    // The vector's storage ends exactly at the last byte, unlike a QByteArray, which keeps a
    // terminator after its data.
    const std::vector<char> exact(bytes.begin(), bytes.end());
    EXPECT_FALSE(ParseWaveImage(QByteArrayView(exact.data(), exact.size())).has_value());
}

INSTANTIATE_TEST_SUITE_P(WaveImage, BadWave, ::testing::ValuesIn(BadCases()),
                         [](const auto& info) { return info.param.name; });

// Every prefix of a valid file: nothing until the first whole frame of data, then exactly the
// whole frames that are there, up to the full data; the chunk after the data changes nothing.
TEST(WaveImageTruncated, EveryPrefixGivesTheWholeFramesPresent) {
    const FmtFields stereo16 = Pcm(2, 22050, 16);
    const QByteArray samples = kEight + kEight.sliced(2);  // 14 bytes: 3 frames and a half
    // The RIFF size here is a placeholder. This header is used only to measure where the data
    // chunk starts.
    const QByteArray head = "RIFF" + U32(0) + "WAVE" + Fmt(stereo16);
    const qsizetype dataStart = head.size() + 8;
    // The first 12 bytes ("RIFF", size, "WAVE") are dropped so that Riff writes a header with the
    // true size.
    const QByteArray full =
        Riff((head + Chunk("data", samples) + Chunk("LIST", "tail")).sliced(12));
    // The whole file must parse, or the prefix expectations below would mean nothing.
    ASSERT_TRUE(ParseWaveImage(full).has_value());

    for (qsizetype length = 0; length <= full.size(); ++length) {
        SCOPED_TRACE(length);
        // Each prefix gets its own exact buffer, so a read past the cut shows up as an
        // out-of-bounds access.
        const std::vector<char> prefix(full.begin(), full.begin() + length);
        const std::optional<WaveImage> image =
            ParseWaveImage(QByteArrayView(prefix.data(), prefix.size()));
        // Data bytes inside the prefix: none before the data starts, and at most the 14 that
        // exist. The LIST chunk after the data adds nothing.
        const qsizetype present = std::clamp<qsizetype>(length - dataStart, 0, samples.size());
        // Stereo 16-bit frames are 4 bytes. For example, 9 bytes present give 8, two frames, and
        // the full 14 give 12.
        const qsizetype whole = present / 4 * 4;
        if (whole == 0) {
            EXPECT_FALSE(image.has_value());
        } else {
            ASSERT_TRUE(image.has_value());
            EXPECT_EQ(image->samples, samples.first(whole));
            EXPECT_EQ(image->channels, 2);
            EXPECT_EQ(image->sampleRate, 22050);
        }
    }
}

// Any single damaged byte in a valid file: no read outside the buffer, and whatever is accepted
// is consistent with what the buffer holds.
TEST(WaveImageDamaged, EverySingleByteChangeStaysInBoundsAndConsistent) {
    // LIST before fmt and fact after data, so that damage to chunk ids and sizes before and after
    // the data is also tried.
    const QByteArray valid = Riff(Chunk("LIST", "abc") + Fmt(Pcm(2, 11025, 16)) +
                                  Chunk("data", kEight + kEight) + Chunk("fact", U32(4)));
    for (qsizetype at = 0; at < valid.size(); ++at) {
        // Zero, small values, both sides of the sign boundary and the maximum, for sizes, ids and
        // format fields alike.
        for (const int value : {0x00, 0x01, 0x02, 0x7F, 0x80, 0xFE, 0xFF}) {
            // A fresh copy for each value, so exactly one byte differs from the valid file.
            std::vector<char> damaged(valid.begin(), valid.end());
            damaged[at] = static_cast<char>(value);
            const std::optional<WaveImage> image =
                ParseWaveImage(QByteArrayView(damaged.data(), damaged.size()));
            // Refusing a damaged file is always acceptable; only what is accepted is checked.
            if (!image) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "byte " << at << " = " << value);
            EXPECT_THAT(image->channels, testing::AnyOf(1, 2));
            EXPECT_THAT(image->bitsPerSample, testing::AnyOf(8, 16));
            // The same rate bounds the good and bad cases pin down: 1 and 384000 pass, while 0 and
            // 384001 fail.
            EXPECT_THAT(image->sampleRate, testing::AllOf(testing::Ge(1), testing::Le(384000)));
            EXPECT_GT(image->FrameCount(), 0);
            EXPECT_EQ(image->samples.size() % image->BytesPerFrame(), 0);
            // The samples must be a run of bytes found in the buffer, not bytes made up or read
            // from elsewhere.
            EXPECT_TRUE(QByteArrayView(damaged.data(), damaged.size()).contains(image->samples));
        }
    }
}

TEST(WaveImageSize, DurationFollowsFramesAndRate) {
    const std::optional<WaveImage> image =
        ParseWaveImage(Riff(Fmt(Pcm(2, 8000, 16)) + Chunk("data", QByteArray(4 * 4000, '\0'))));
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->BytesPerFrame(), 4);
    EXPECT_EQ(image->FrameCount(), 4000);
    // 16000 bytes / 4 per frame = 4000 frames, and 4000 / 8000 Hz = 0.5 s = 500 ms.
    EXPECT_EQ(image->DurationMs(), 500);
}

}  // namespace
