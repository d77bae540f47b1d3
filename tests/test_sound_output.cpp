/*
 * Tests the game's sound output from the caller's side to the device. PlayWaveImage hands each
 * request either to a hook set by SetSoundHook or to the real output. SoundOutputRequestCount
 * counts only the requests that reach the real output, so tests can tell an early refusal from a
 * refusal by the output itself. On the way to a device, ConvertSamples turns a WaveImage into
 * bytes of the device's QAudioFormat, and SampleSource feeds those bytes to the sink as a device
 * that never ends.
 */
#include <gmock/gmock.h>

#include <QAudioFormat>
#include <QCoreApplication>
#include <QDir>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "WaveBytes.h"
#include "platform/SoundOutput.h"
#include "platform/WaveImage.h"
#include "platform/audio/ConvertSamples.h"
#include "platform/audio/SampleSource.h"

using platform::ConvertSamples;
using platform::PlayWaveImage;
using platform::SampleSource;
using platform::SetSoundHook;
using platform::SND_ASYNC;
using platform::SND_LOOP;
using platform::SND_MEMORY;
using platform::SND_SYNC;
using platform::SoundOutputRequestCount;
using platform::WaveImage;
using wavebytes::Pcm;
using wavebytes::PcmWave;

namespace {

// A valid mono 8-bit wave at 11025 Hz with 110 frames of one constant sample; it is the request
// every test expects to get past validation.
const QByteArray kValid = PcmWave(Pcm(1, 11025, 8), QByteArray(110, '\x90'));

// Restores the real output whatever the test does.
class SoundHookTest : public ::testing::Test {
protected:
    // An empty hook puts the real output back. Without this, a hook holding references to a
    // finished test's locals would take the next test's requests.
    void TearDown() override { SetSoundHook({}); }
};

// Each case installs a fresh hook and checks three things: PlayWaveImage returns the hook's own
// answer (false for a valid looped image too), the hook is called exactly once, and it gets the
// bytes and flags unchanged.
TEST_F(SoundHookTest, SeesExactBytesAndFlagsAndGivesItsResult) {
    struct Case {
        QByteArray image;
        unsigned flags;
        bool result;
    };
    const std::vector<Case> cases = {
        {kValid, SND_MEMORY | SND_ASYNC, true},
        {kValid, SND_MEMORY | SND_ASYNC | SND_LOOP, false},
        {kValid, SND_MEMORY | SND_SYNC, true},
        // The hook stands for the output in everything, damaged images and missing flags too.
        {"not a wave", SND_MEMORY | SND_ASYNC, true},
        {kValid, SND_ASYNC, true},
        {{}, SND_SYNC, false},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<QByteArray, unsigned>> seen;
        SetSoundHook([&](const QByteArray& image, unsigned flags) {
            seen.emplace_back(image, flags);
            return c.result;
        });
        EXPECT_EQ(PlayWaveImage(c.image, c.flags), c.result);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].first, c.image);
        EXPECT_EQ(seen[0].second, c.flags);
    }
}

TEST_F(SoundHookTest, KeepsItsCopyWhenTheCallerFreesTheImage) {
    QByteArray kept;
    SetSoundHook([&](const QByteArray& image, unsigned) {
        kept = image;
        return true;
    });
    {
        // An exact-size buffer, so that AddressSanitizer would see a use after it is freed.
        std::vector<char> caller(kValid.begin(), kValid.end());
        ASSERT_TRUE(PlayWaveImage(QByteArrayView(caller.data(), caller.size()), SND_MEMORY));
        // The caller's buffer is overwritten and then freed here. `kept` still equals kValid only
        // if the hook was given bytes of its own rather than a view over this buffer.
        std::memset(caller.data(), 0, caller.size());
    }
    EXPECT_EQ(kept, kValid);
}

TEST_F(SoundHookTest, EmptyHookRestoresTheOutput) {
    int calls = 0;
    SetSoundHook([&](const QByteArray&, unsigned) {
        ++calls;
        return true;
    });
    // "damaged" is no wave: the hook accepts it, but the real output refuses it once the hook is
    // gone, and the hook is not called again.
    EXPECT_TRUE(PlayWaveImage("damaged", SND_MEMORY));
    SetSoundHook({});
    EXPECT_FALSE(PlayWaveImage("damaged", SND_MEMORY));
    EXPECT_EQ(calls, 1);
}

// Rejected requests return false before the output's thread or any device is touched.
TEST(SoundOutputRejects, InvalidImagesAndMissingMemoryFlagWithoutOpeningTheDevice) {
    struct Case {
        std::string name;
        QByteArray image;
        unsigned flags;
    };
    const std::vector<Case> cases = {
        {"no memory flag", kValid, SND_ASYNC},
        {"no memory flag, sync", kValid, SND_SYNC},
        {"no memory flag, loop", kValid, SND_ASYNC | SND_LOOP},
        {"empty", {}, SND_MEMORY | SND_ASYNC},
        {"text", "hello, world", SND_MEMORY},
        {"cut header", kValid.first(30), SND_MEMORY | SND_ASYNC},
        {"24 bits", PcmWave(Pcm(1, 11025, 24), QByteArray(30, '\0')), SND_MEMORY | SND_ASYNC},
        {"three channels", PcmWave(Pcm(3, 11025, 8), QByteArray(30, '\0')), SND_MEMORY},
        {"no frames", PcmWave(Pcm(2, 11025, 16), "abc"), SND_MEMORY | SND_LOOP},
    };
    // An unchanged count proves that every case below was refused before the output. The last case
    // is a 2-channel 16-bit wave, whose frames take 4 bytes, so its 3 data bytes hold no whole
    // frame.
    const std::uint64_t before = SoundOutputRequestCount();
    for (const Case& c : cases) {
        EXPECT_FALSE(PlayWaveImage(c.image, c.flags)) << c.name;
    }
    EXPECT_EQ(SoundOutputRequestCount(), before);
}

// The unit tests live apart from the audio module, as a program would whose installation lost it:
// a valid request goes to the output, which cannot open, and is refused at once, time after time.
TEST(SoundOutputWithoutModule, RefusesEachRequestWithoutHanging) {
    const QDir programDir(QCoreApplication::applicationDirPath());
    // Any of these in the program's folder would let the output open a device, so the refusal
    // below could not be checked.
    for (const char* name : {"libtumbix-audio.so", "tumbix-audio.dll", "../lib/tumbix"}) {
        if (programDir.exists(QLatin1String(name))) {
            GTEST_SKIP() << "an audio module lies where this program looks for one";
        }
    }
    const std::uint64_t before = SoundOutputRequestCount();
    for (const unsigned flags :
         std::initializer_list<unsigned>{SND_ASYNC, SND_SYNC, SND_SYNC | SND_LOOP}) {
        EXPECT_FALSE(PlayWaveImage(kValid, SND_MEMORY | flags)) << flags;
    }
    // All three valid requests do reach the output (count + 3), yet each one returns false because
    // the output cannot open.
    EXPECT_EQ(SoundOutputRequestCount(), before + 3);
}

WaveImage Image(int rate, int channels, int bits, const QByteArray& samples) {
    return {.sampleRate = rate, .channels = channels, .bitsPerSample = bits, .samples = samples};
}

QAudioFormat Format(int rate, int channels, QAudioFormat::SampleFormat sampleFormat) {
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(channels);
    format.setSampleFormat(sampleFormat);
    return format;
}

template <typename T>
std::vector<T> Values(const QByteArray& bytes) {
    // Reads values in the machine's byte order; a trailing partial value is dropped.
    std::vector<T> values(bytes.size() / sizeof(T));
    std::memcpy(values.data(), bytes.constData(), values.size() * sizeof(T));
    return values;
}

QByteArray Int16Bytes(std::initializer_list<qint16> values) {
    QByteArray bytes;
    for (const qint16 v : values) {
        char le[2];
        // WAVE samples are little-endian, so the bytes are built that way on any host.
        qToLittleEndian(v, le);
        bytes.append(le, 2);
    }
    return bytes;
}

TEST(ConvertSamples, EightBitMonoToSixteenBitStereoCopiesToBothChannels) {
    const QByteArray out = ConvertSamples(Image(8000, 1, 8, QByteArray("\x80\xFF\x00\xC0", 4)),
                                          Format(8000, 2, QAudioFormat::Int16));
    // An 8-bit sample is unsigned around 0x80 and is scaled by (byte − 128) × 256. So 0xFF gives
    // 127 × 256 = 32512, 0x00 gives −32768, and 0xC0 gives 16384; each value is written to both
    // channels.
    EXPECT_THAT(Values<qint16>(out),
                testing::ElementsAre(0, 0, 32512, 32512, -32768, -32768, 16384, 16384));
}

TEST(ConvertSamples, StereoToMonoMixesDown) {
    const QByteArray out =
        ConvertSamples(Image(22050, 2, 16, Int16Bytes({1000, 3000, -2000, 0, 32767, 32767})),
                       Format(22050, 1, QAudioFormat::Float));
    // Each frame is the mean of its two channels, (1000 + 3000) / 2 = 2000 and (−2000 + 0) / 2 =
    // −1000, divided by 32768 for float.
    EXPECT_THAT(Values<float>(out), testing::ElementsAre(testing::FloatEq(2000 / 32768.0f),
                                                         testing::FloatEq(-1000 / 32768.0f),
                                                         testing::FloatEq(32767 / 32768.0f)));
}

TEST(ConvertSamples, DoubleRateInterpolatesBetweenFrames) {
    const QByteArray out = ConvertSamples(Image(11025, 1, 16, Int16Bytes({0, 1000, -1000})),
                                          Format(22050, 1, QAudioFormat::Int16));
    // New frames fall halfway between neighbours: 500 between 0 and 1000, and 0 between 1000 and
    // −1000. The last frame has no next one, so −1000 repeats.
    EXPECT_THAT(Values<qint16>(out), testing::ElementsAre(0, 500, 1000, 0, -1000, -1000));
}

TEST(ConvertSamples, HalfRateKeepsEverySecondFrame) {
    const QByteArray out =
        ConvertSamples(Image(44100, 1, 16, Int16Bytes({10, 20, 30, 40, 50, 60, 70})),
                       Format(22050, 1, QAudioFormat::Int32));
    // Seven frames at half rate give three output frames, frames 0, 2 and 4; frame 6 (70) is not
    // kept. For Int32 the 16-bit value moves into the high half.
    EXPECT_THAT(Values<qint32>(out), testing::ElementsAre(10 << 16, 30 << 16, 50 << 16));
}

TEST(ConvertSamples, ExtraChannelsStaySilent) {
    const QByteArray out = ConvertSamples(Image(48000, 2, 16, Int16Bytes({-16384, 16384})),
                                          Format(48000, 6, QAudioFormat::UInt8));
    // The two source channels map to the first two outputs: −16384 >> 8 = −64, plus 128 gives 64,
    // and 16384 gives 192. The four extra channels get the UInt8 silence value, 128.
    EXPECT_THAT(Values<quint8>(out), testing::ElementsAre(64, 192, 128, 128, 128, 128));
}

TEST(ConvertSamples, UnknownFormatGivesNothing) {
    // A format with no sample format, and a rate of 0, both give no bytes at all.
    EXPECT_TRUE(ConvertSamples(Image(8000, 1, 8, "\x80\x80"), QAudioFormat()).isEmpty());
    EXPECT_TRUE(
        ConvertSamples(Image(8000, 1, 8, "\x80\x80"), Format(0, 2, QAudioFormat::Int16)).isEmpty());
}

// Reads the source in pieces of the given sizes, as a sink pulls it, and joins what it gives.
QByteArray ReadInPieces(SampleSource& source, const std::vector<qint64>& sizes) {
    QByteArray out;
    for (const qint64 size : sizes) {
        const QByteArray piece = source.read(size);
        // A short read or an end-of-stream state would let the sink stop pulling, so every piece
        // must come back full while the source still reports bytes available.
        EXPECT_EQ(piece.size(), size) << "a read gave less than asked";
        EXPECT_FALSE(source.atEnd());
        EXPECT_GT(source.bytesAvailable(), 0);
        out += piece;
    }
    return out;
}

// A source that came to an end would let the sink drain the stream itself (see SampleSource.h):
// once or looped, the source never ends, whatever the size of the reads.
TEST(SampleSource, OncePlaysTheSamplesThenSilenceWithoutEnd) {
    struct Case {
        char silence;
        std::vector<qint64> reads;
    };
    for (const Case& c : {Case{'\x80', {3}}, Case{'\x80', {1, 1, 1, 1, 1}},
                          Case{'\0', {2, 7, 4096}}, Case{'\0', {5, 0, 1}}}) {
        SampleSource source("abcde", false, c.silence);
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        const QByteArray out = ReadInPieces(source, c.reads);
        const QByteArray samples = QByteArray("abcde").first(std::min<qsizetype>(5, out.size()));
        EXPECT_EQ(out.first(samples.size()), samples);
        EXPECT_EQ(out.sliced(samples.size()), QByteArray(out.size() - samples.size(), c.silence));
    }
}

TEST(SampleSource, LoopRepeatsWithoutGapOrEnd) {
    SampleSource source("xyz", true, '\0');
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // 2 + 2 + 5 + 1 + 3 = 13 bytes: "xyz" four times and then "x", with no gap where the loop
    // wraps.
    EXPECT_EQ(ReadInPieces(source, {2, 2, 5, 1, 3}), "xyzxyzxyzxyzx");
}

}  // namespace
