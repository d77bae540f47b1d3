/*
 * Holds one wave sound's bytes in memory and carries them through a form resource:
 * DefineProperties hands the filer a binary property "Data" backed by LoadFromStream and
 * SaveToStream, while WriteProperties and ReadProperty carry the two enumerations as identifiers
 * and the name as a string. Play passes the bytes to platform::PlayWaveImage with flags picked
 * from the enumerations.
 */
#include "Wavez.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>
#include <typeinfo>

#include "platform/Filer.h"
#include "platform/SoundOutput.h"

namespace {
// Indexed by the enumeration's value, so the order follows the declarations: wpAsync (0) picks
// SND_ASYNC, wlLoop (1) picks SND_LOOP, and wlNoLoop adds no flag.
constexpr unsigned PauseFlags[] = {platform::SND_ASYNC, platform::SND_SYNC};
constexpr unsigned LoopFlags[] = {0, platform::SND_LOOP};

// The identifiers written to and read back from the resource, indexed by value in the same way.
constexpr const char* WaveLoopNames[] = {"wlNoLoop", "wlLoop"};
constexpr const char* WavePauseNames[] = {"wpAsync", "wpsSync"};

// A linear search in which the index found becomes the value, so "wlLoop" reads as 1; an
// identifier outside the table raises EReadError.
template <typename Enum, std::size_t N>
Enum EnumFromIdent(const QByteArray& ident, const char* const (&names)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        if (ident == names[i]) {
            return Enum(i);
        }
    }
    throw EReadError(QStringLiteral("Invalid property value"));
}

// What follows the last folder separator or drive colon.
QString NamePart(const QString& path) {
    // lastIndexOf gives -1 for an absent character, so a bare name comes back whole; for
    // "C:\snd\ding.wav" the last backslash at 6 leaves "ding.wav".
    const qsizetype cut =
        std::max({path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'), path.lastIndexOf(u':')});
    return path.mid(cut + 1);
}

}  // namespace

TWaveFile::TWaveFile(QObject* owner) : TComponent(owner) {}

void TWaveFile::DefineProperties(TFiler& filer) {
    TComponent::DefineProperties(filer);
    filer.DefineBinaryProperty(
        "Data", [this](QIODevice& stream) { ReadData(stream); },
        [this](QIODevice& stream) { WriteData(stream); },
        DataDiffersFromAncestor(filer.Ancestor()));
}

bool TWaveFile::DataDiffersFromAncestor(const TComponent* ancestor) const {
    // Without an ancestor the data is stored only when there is some; with one, it is left out
    // only when the ancestor is a wave component whose data SameData finds equal.
    if (!ancestor) {
        return !IsEmpty();
    }
    const auto* inherited = qobject_cast<const TWaveFile*>(ancestor);
    return !(inherited && SameData(inherited));
}

// The enumerations have no default value: they are written whenever there is no ancestor.
void TWaveFile::WriteProperties(TWriter& writer) const {
    const auto* ancestor = qobject_cast<const TWaveFile*>(writer.Ancestor());
    if (!ancestor || ancestor->FWaveLoop != FWaveLoop) {
        writer.WritePropName("WaveLoop");
        writer.WriteIdent(WaveLoopNames[FWaveLoop]);
    }
    // Unlike the enumerations, the name is left out when it is empty and there is no ancestor.
    if (ancestor ? ancestor->FWaveName != FWaveName : !FWaveName.isEmpty()) {
        writer.WritePropName("WaveName");
        writer.WriteString(FWaveName);
    }
    if (!ancestor || ancestor->FWavePause != FWavePause) {
        writer.WritePropName("WavePause");
        writer.WriteIdent(WavePauseNames[FWavePause]);
    }
}

bool TWaveFile::ReadProperty(const QByteArray& name, TReader& reader) {
    if (name == "WaveLoop") {
        FWaveLoop = EnumFromIdent<TWaveLoop>(reader.ReadIdent(), WaveLoopNames);
    } else if (name == "WaveName") {
        // Through SetWaveName, which during loading keeps only the name part and reads no file.
        SetWaveName(reader.ReadString());
    } else if (name == "WavePause") {
        FWavePause = EnumFromIdent<TWavePause>(reader.ReadIdent(), WavePauseNames);
    } else {
        return false;
    }
    return true;
}

void TWaveFile::Play() {
    if (IsEmpty()) {
        throw EWaveError(QStringLiteral("No wave data"));
    }
    if (FOnPlay) {
        FOnPlay(this);
    }
    // For example wpsSync with wlLoop gives SND_SYNC | SND_MEMORY | SND_LOOP.
    const unsigned flags = PauseFlags[FWavePause] | platform::SND_MEMORY | LoopFlags[FWaveLoop];
    if (!platform::PlayWaveImage(QByteArrayView(FData.get(), FDataSize), flags)) {
        throw EWaveError(QCoreApplication::translate("TWaveFile", "Error playing sound"));
    }
}

void TWaveFile::SetWaveName(const TWaveFileString& value) {
    if (value.isEmpty()) {
        FWaveName.clear();
        FData.reset();
        FDataSize = 0;
        return;
    }
    FWaveName = NamePart(value);
    // While a form resource is read, the bytes come from "Data", not from a file.
    const QFileInfo file(value);
    // A path that does not exist, or is a folder, only renames: the bytes held before stay.
    if (!IsLoading() && file.exists() && !file.isDir()) {
        LoadFromFile(value);
    }
}

void TWaveFile::LoadFromFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2")
                              .arg(QDir::toNativeSeparators(fileName), file.errorString()));
    }
    LoadFromStream(file);
}

void TWaveFile::LoadFromStream(QIODevice& stream) {
    // Cleared first, so a stream that is too large or empty leaves the component empty.
    FData.reset();
    FDataSize = 0;
    const qint64 size = stream.size();
    // The size is a 32-bit count: a larger stream would be cut to a wrong size.
    if (size > std::numeric_limits<qint32>::max()) {
        throw EWaveError(QStringLiteral("Wave data too large"));
    }
    if (size <= 0) {
        return;
    }
    auto data = std::make_unique<char[]>(size);  // zero-filled
    stream.read(data.get(), size);
    FData = std::move(data);
    FDataSize = qint32(size);
}

void TWaveFile::SaveToStream(QIODevice& stream) const {
    if (!IsEmpty()) {
        stream.write(FData.get(), FDataSize);
    }
}

bool TWaveFile::SameData(const QObject* other) const {
    const auto* wave = qobject_cast<const TWaveFile*>(other);
    const bool comparable = wave && typeid(*wave) == typeid(*this);
    const bool otherEmpty = !wave || wave->IsEmpty();
    if (IsEmpty() || otherEmpty) {
        return IsEmpty() && otherEmpty;
    }
    return comparable && HeldBytes(*this) == HeldBytes(*wave);
}

QByteArray HeldBytes(const TWaveFile& wave) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    wave.SaveToStream(buffer);
    return bytes;
}
