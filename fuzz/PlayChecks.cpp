/*
 * Parses a wave image the way the player does, checks each property the player depends on, and
 * converts the samples into several device formats to check the size of each result. Every check
 * goes through Require, which prints the failing message and aborts. While a PlayChecker lives, it
 * receives play requests through the sound hook and records each image, its flags and the verdict.
 */
#include "PlayChecks.h"

#include <QAudioFormat>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/SoundOutput.h"
#include "platform/WaveImage.h"
#include "platform/audio/ConvertSamples.h"

namespace fuzz {

namespace {

// Twenty bytes of fixed headers, so an image's samples can be at most its size minus 20.
constexpr qint64 kHeaderBytes = 12 + 8;  // "RIFF", size, "WAVE" and the data chunk's header

struct OutputFormat {
    int rateNumerator;  // the output rate is the image's rate times numerator / denominator
    int rateDenominator;
    int channels;
    QAudioFormat::SampleFormat sampleFormat;
};

// Devices' formats relative to the image's own: the same, faster, slower, more or fewer
// channels, each sample format. Rates stay near the image's so every conversion stays small.
constexpr OutputFormat kOutputs[] = {
    {1, 1, 2, QAudioFormat::Int16}, {1, 1, 1, QAudioFormat::UInt8}, {2, 1, 2, QAudioFormat::Float},
    {1, 3, 6, QAudioFormat::Int32}, {3, 2, 1, QAudioFormat::Float},
};

// The rate is scaled and floored to 1. For example, 44100 with 1/3 gives 14700, and 1000 frames
// give 1000*14700/44100 = 333 expected output frames, never fewer than 1.
void CheckConversion(const platform::WaveImage& wave, const OutputFormat& output) {
    QAudioFormat format;
    const int rate = std::max<int>(
        1, int(qint64(wave.sampleRate) * output.rateNumerator / output.rateDenominator));
    format.setSampleRate(rate);
    format.setChannelCount(output.channels);
    format.setSampleFormat(output.sampleFormat);
    const QByteArray converted = platform::ConvertSamples(wave, format);
    const qint64 frames = std::max<qint64>(1, wave.FrameCount() * rate / wave.sampleRate);
    Require(converted.size() == frames * format.bytesPerFrame(),
            "a conversion gives one output frame per step of the output's rate");
}

}  // namespace

void Require(bool condition, const char* what, const QString& detail) {
    if (!condition) {
        std::fprintf(stderr, "fuzz check failed: %s %s\n", what, qUtf8Printable(detail));
        std::abort();
    }
}

QString Described(const QString& key) {
    QString text;
    for (const QChar c : key) {
        text += c.unicode() >= 0x20 && c.unicode() < 0x7F
                    ? QString(c)
                    : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    return text;
}

bool CheckPlayable(const QByteArray& image) {
    const std::optional<platform::WaveImage> wave = platform::ParseWaveImage(image);
    if (!wave) {
        return false;
    }
    Require(wave->channels == 1 || wave->channels == 2, "mono or stereo");
    Require(wave->bitsPerSample == 8 || wave->bitsPerSample == 16, "8 or 16 bits");
    Require(wave->sampleRate >= 1 && wave->sampleRate <= 384000, "a rate the player takes");
    Require(wave->FrameCount() >= 1, "at least one frame");
    Require(wave->samples.size() % wave->BytesPerFrame() == 0, "whole frames only");
    // The samples must appear inside the image, not be bytes made up during parsing.
    Require(wave->samples.size() <= image.size() - kHeaderBytes && image.contains(wave->samples),
            "the samples are bytes of the image");
    Require(wave->DurationMs() >= 0, "a duration");
    for (const OutputFormat& output : kOutputs) {
        CheckConversion(*wave, output);
    }
    return true;
}

PlayChecker::PlayChecker() {
    // Each request is recorded, and the hook's return value makes the play succeed only when the
    // image is playable.
    platform::SetSoundHook([this](const QByteArray& image, unsigned flags) {
        const bool playable = CheckPlayable(image);
        requests.push_back({image, flags, playable});
        return playable;
    });
}

PlayChecker::~PlayChecker() {
    // The empty hook replaces the one that captured this object, so no request reaches it after
    // destruction.
    platform::SetSoundHook({});
}

}  // namespace fuzz
