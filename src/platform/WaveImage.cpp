#include "platform/WaveImage.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int kMaxSampleRate = 384000;
constexpr quint16 kFormatPcm = 0x0001;
constexpr quint16 kFormatExtensible = 0xFFFE;
// The PCM sub-format GUID, 00000001-0000-0010-8000-00AA00389B71, as it lies in the file.
constexpr QByteArrayView kSubFormatPcm(
    "\x01\x00\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 16);

// Callers check the bounds; these only assemble little-endian numbers.
quint16 ReadU16(QByteArrayView bytes, qsizetype at) {
    const auto low = static_cast<quint8>(bytes[at]);
    const auto high = static_cast<quint8>(bytes[at + 1]);
    return static_cast<quint16>(low | high << 8);
}

quint32 ReadU32(QByteArrayView bytes, qsizetype at) {
    return static_cast<quint32>(ReadU16(bytes, at)) | static_cast<quint32>(ReadU16(bytes, at + 2))
                                                          << 16;
}

struct Format {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
};

// The extensible form is accepted when it only wraps plain PCM: its sub-format must be PCM and all
// bits of each container must be used (anything else would need masking we do not do).
bool IsPcmExtension(QByteArrayView fmt, quint16 bitsPerSample) {
    constexpr qsizetype kExtensionEnd = 40;
    if (fmt.size() < kExtensionEnd || ReadU16(fmt, 16) < 22) {
        return false;
    }
    const quint16 validBits = ReadU16(fmt, 18);
    if (validBits != 0 && validBits != bitsPerSample) {
        return false;
    }
    return fmt.sliced(24, 16) == kSubFormatPcm;
}

std::optional<Format> ParseFormat(QByteArrayView fmt) {
    if (fmt.size() < 16) {
        return std::nullopt;
    }
    const quint16 tag = ReadU16(fmt, 0);
    const quint16 channels = ReadU16(fmt, 2);
    const quint32 sampleRate = ReadU32(fmt, 4);
    // Bytes 8..11 hold the byte rate, a hint for streaming readers that we do not need.
    const quint16 blockAlign = ReadU16(fmt, 12);
    const quint16 bitsPerSample = ReadU16(fmt, 14);

    if (tag != kFormatPcm && !(tag == kFormatExtensible && IsPcmExtension(fmt, bitsPerSample))) {
        return std::nullopt;
    }
    if (channels != 1 && channels != 2) {
        return std::nullopt;
    }
    if (bitsPerSample != 8 && bitsPerSample != 16) {
        return std::nullopt;
    }
    if (blockAlign != channels * bitsPerSample / 8) {
        return std::nullopt;
    }
    if (sampleRate < 1 || sampleRate > kMaxSampleRate) {
        return std::nullopt;
    }
    return Format{static_cast<int>(sampleRate), channels, bitsPerSample};
}

}  // namespace

std::optional<WaveImage> ParseWaveImage(QByteArrayView bytes) {
    constexpr qint64 kHeaderSize = 12;
    constexpr qint64 kChunkHeaderSize = 8;
    if (bytes.size() < kHeaderSize || bytes.first(4) != "RIFF" || bytes.sliced(8, 4) != "WAVE") {
        return std::nullopt;
    }
    // Sizes are 32-bit and may claim anything: all positions are 64-bit and cut to what is there.
    const qint64 riffEnd = std::min<qint64>(kChunkHeaderSize + ReadU32(bytes, 4), bytes.size());

    std::optional<QByteArrayView> fmt;
    std::optional<QByteArrayView> data;
    qint64 pos = kHeaderSize;
    while (pos + kChunkHeaderSize <= riffEnd && !(fmt && data)) {
        const QByteArrayView id = bytes.sliced(pos, 4);
        const qint64 size = ReadU32(bytes, pos + 4);
        const qint64 bodyStart = pos + kChunkHeaderSize;
        const QByteArrayView body = bytes.sliced(bodyStart, std::min(size, riffEnd - bodyStart));
        if (id == "fmt " && !fmt) {
            fmt = body;
        } else if (id == "data" && !data) {
            data = body;
        }
        // Always moves on by at least the chunk header; the pad byte keeps chunks at even offsets.
        pos = bodyStart + size + (size & 1);
    }
    if (!fmt || !data) {
        return std::nullopt;
    }

    const std::optional<Format> format = ParseFormat(*fmt);
    if (!format) {
        return std::nullopt;
    }
    WaveImage image;
    image.sampleRate = format->sampleRate;
    image.channels = format->channels;
    image.bitsPerSample = format->bitsPerSample;
    const qsizetype wholeFrames = data->size() / image.BytesPerFrame();
    if (wholeFrames == 0) {
        return std::nullopt;
    }
    image.samples = data->first(wholeFrames * image.BytesPerFrame()).toByteArray();
    return image;
}

}  // namespace platform
