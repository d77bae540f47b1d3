#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace platform {

// The playable content of a RIFF WAVE image: uncompressed PCM, 8 or 16 bits, 1 or 2 channels.
struct WaveImage {
    int sampleRate = 0;     // frames per second, 1 or more
    int channels = 0;       // 1 or 2
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed little-endian)
    QByteArray samples;     // the "data" chunk, cut to whole frames that lie inside the image

    int BytesPerFrame() const { return channels * bitsPerSample / 8; }
    qint64 FrameCount() const { return samples.size() / BytesPerFrame(); }
    qint64 DurationMs() const { return FrameCount() * 1000 / sampleRate; }
};

// Reads a complete wave file held in memory. Returns nothing for anything but valid PCM of the
// kinds above (the extensible format counts when its sub-format is PCM with every bit valid);
// never reads outside the given bytes, whatever the sizes in its headers claim: sizes past the end
// are cut to what is there.
std::optional<WaveImage> ParseWaveImage(QByteArrayView bytes);

}  // namespace platform
