/*
 * Builds RIFF/WAVE bytes from little-endian fields. Chunk wraps a body in its id and size, Riff
 * puts the RIFF size and WAVE tag before the chunks, and PcmWave joins a "fmt " chunk and a "data"
 * chunk into a whole file.
 */
#include "WaveBytes.h"

#include <QtEndian>

namespace wavebytes {

QByteArray U16(quint16 value) {
    QByteArray bytes(2, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray U32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes;
}

QByteArray Chunk(QByteArrayView id, QByteArrayView body, std::optional<quint32> claimed) {
    QByteArray chunk = id.toByteArray() + U32(claimed.value_or(body.size())) + body.toByteArray();
    // The pad byte comes after the size was written, so the header keeps the body's true length: a
    // 5-byte body gives size 5 and 14 bytes in all.
    if (body.size() % 2 != 0) {
        chunk += '\0';
    }
    return chunk;
}

QByteArray Riff(QByteArrayView chunks, std::optional<quint32> claimed) {
    // The RIFF size counts the 4-byte WAVE tag plus every chunk.
    return "RIFF" + U32(claimed.value_or(4 + chunks.size())) + "WAVE" + chunks.toByteArray();
}

FmtFields Pcm(quint16 channels, quint32 rate, quint16 bits) {
    return {channels, rate, bits, 1, -1};
}

QByteArray FmtBody(const FmtFields& fields) {
    // For example, 2 channels of 16 bits with no given align give an align of 4, so at 11025 Hz
    // the byte rate is 44100.
    const auto align = static_cast<quint16>(
        fields.blockAlign >= 0 ? fields.blockAlign : fields.channels * fields.bits / 8);
    return U16(fields.tag) + U16(fields.channels) + U32(fields.rate) + U32(fields.rate * align) +
           U16(align) + U16(fields.bits);
}

QByteArray Fmt(const FmtFields& fields) {
    return Chunk("fmt ", FmtBody(fields));
}

QByteArray PcmWave(const FmtFields& fields, QByteArrayView samples) {
    return Riff(Fmt(fields) + Chunk("data", samples));
}

}  // namespace wavebytes
