#pragma once

// Wave files built field by field, for the sounds that make_assets writes and for the tests that
// feed the player their own images. The sizes in the headers can be given instead of the true
// ones, so that damaged files are as easy to build as good ones.

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>
#include <optional>

namespace wavebytes {

// Numbers as RIFF and icon files store them: little-endian.
QByteArray U16(quint16 value);
QByteArray U32(quint32 value);

// A chunk as a writer lays it out, padded to an even size; `claimed` replaces the true size in the
// header.
QByteArray Chunk(QByteArrayView id, QByteArrayView body, std::optional<quint32> claimed = {});

// The RIFF header with the WAVE form type before the given chunks; `claimed` replaces the size.
QByteArray Riff(QByteArrayView chunks, std::optional<quint32> claimed = {});

// The fields of a "fmt " chunk; the block align is channels * bits / 8 unless given.
struct FmtFields {
    quint16 channels = 1;
    quint32 rate = 11025;
    quint16 bits = 8;
    quint16 tag = 1;
    int blockAlign = -1;
};

// Plain PCM.
FmtFields Pcm(quint16 channels, quint32 rate, quint16 bits);

// The 16 bytes of a "fmt " chunk's body.
QByteArray FmtBody(const FmtFields& fields);

QByteArray Fmt(const FmtFields& fields);

// A whole file: the format and the samples in a "data" chunk.
QByteArray PcmWave(const FmtFields& fields, QByteArrayView samples);

}  // namespace wavebytes
