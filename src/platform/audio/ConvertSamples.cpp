/*
 * Converts a wave image's samples to the rate, channel count and sample format a device asks for.
 * ConvertSamples walks the output frames and maps each one to a fractional position in the input.
 * ChannelSample picks or mixes the input channels at that position, ReadSample turns each stored
 * sample into a float in [-1, 1), and WriteSample clamps and encodes the blended value in the
 * output format.
 */
#include "platform/audio/ConvertSamples.h"

#include <QAudioFormat>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/WaveImage.h"

namespace platform {

namespace {

// A converted copy larger than this is not worth the memory: such a sound is refused.
constexpr qsizetype kMaxConvertedBytes = qsizetype{1} << 30;

// The frame is assumed to lie inside the samples. 8-bit samples are unsigned around 128 (0 gives
// -1.0, 255 gives 0.9921875). 16-bit samples are copied out with memcpy, so an odd address is
// never read as a qint16.
float ReadSample(const WaveImage& image, qint64 frame, int channel) {
    const char* at = image.samples.constData() + frame * image.BytesPerFrame() +
                     channel * (image.bitsPerSample / 8);
    if (image.bitsPerSample == 8) {
        return (static_cast<quint8>(*at) - 128) / 128.0f;
    }
    qint16 value = 0;
    std::memcpy(&value, at, sizeof value);
    return qFromLittleEndian(value) / 32768.0f;
}

// One output channel's value at an input frame: mono feeds the first two channels, stereo to mono
// is mixed down, and any further channel (centre, surround) stays silent.
float ChannelSample(const WaveImage& image, qint64 frame, int channel, int outChannels) {
    if (channel >= 2) {
        return 0.0f;
    }
    if (image.channels == 1) {
        return ReadSample(image, frame, 0);
    }
    if (outChannels == 1) {
        return (ReadSample(image, frame, 0) + ReadSample(image, frame, 1)) / 2;
    }
    return ReadSample(image, frame, channel);
}

template <typename T>
void Store(char* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

void WriteSample(char* at, QAudioFormat::SampleFormat format, float value) {
    const double v = std::clamp(static_cast<double>(value), -1.0, 1.0);
    switch (format) {
        case QAudioFormat::UInt8:
            // Full scale overshoots by one step: 1.0 gives 256, which the clamp turns into 255,
            // and -1.0 gives 0.
            Store(at, static_cast<quint8>(std::clamp(std::lround(v * 128) + 128, 0L, 255L)));
            break;
        case QAudioFormat::Int16:
            // Here 1.0 gives 32768, which is clamped to 32767.
            Store(at, static_cast<qint16>(std::clamp(std::lround(v * 32768), -32768L, 32767L)));
            break;
        case QAudioFormat::Int32:
            Store(at, static_cast<qint32>(std::clamp(std::llround(v * 2147483648.0),
                                                     qint64{std::numeric_limits<qint32>::min()},
                                                     qint64{std::numeric_limits<qint32>::max()})));
            break;
        // Every other format, Float included, gets a 32-bit float.
        default:
            Store(at, static_cast<float>(v));
            break;
    }
}

}  // namespace

QByteArray ConvertSamples(const WaveImage& image, const QAudioFormat& format) {
    const int outChannels = format.channelCount();
    const int outRate = format.sampleRate();
    const qint64 inFrames = image.FrameCount();
    if (outChannels < 1 || outRate < 1 || format.sampleFormat() == QAudioFormat::Unknown ||
        image.sampleRate < 1 || inFrames < 1) {
        return {};
    }
    // With 1000 input frames at 22050 Hz and an output rate of 44100 Hz, this gives 2000 frames.
    // The max keeps at least one frame when heavy downsampling would round down to zero.
    const qint64 outFrames = std::max<qint64>(1, inFrames * outRate / image.sampleRate);
    // Dividing the limit instead of multiplying the frame count means a huge count cannot overflow
    // before it is compared.
    if (outFrames > kMaxConvertedBytes / format.bytesPerFrame()) {
        return {};
    }
    QByteArray out(outFrames * format.bytesPerFrame(), Qt::Uninitialized);
    const double step = static_cast<double>(image.sampleRate) / outRate;
    for (qint64 j = 0; j < outFrames; ++j) {
        const double pos = j * step;
        // With step 0.5 and j = 3, pos is 1.5, so i0 is 1, i1 is 2 and frac is 0.5. At the last
        // input frame, i1 is clamped to i0, so reads never pass the end.
        const qint64 i0 = std::min(static_cast<qint64>(pos), inFrames - 1);
        const qint64 i1 = std::min(i0 + 1, inFrames - 1);
        const auto frac = static_cast<float>(pos - i0);
        char* frame = out.data() + j * format.bytesPerFrame();
        for (int c = 0; c < outChannels; ++c) {
            const float a = ChannelSample(image, i0, c, outChannels);
            const float b = ChannelSample(image, i1, c, outChannels);
            WriteSample(frame + c * format.bytesPerSample(), format.sampleFormat(),
                        a + (b - a) * frac);
        }
    }
    return out;
}

}  // namespace platform
