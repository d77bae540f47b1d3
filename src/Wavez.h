#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "platform/Component.h"
#include "platform/Exception.h"

class QIODevice;

// Whether Play returns at once or when the sound has ended.
enum TWavePause : quint8 { wpAsync, wpsSync };
// Play once or repeat.
enum TWaveLoop : quint8 { wlNoLoop, wlLoop };
// The name of a wave file (the name part only once set).
using TWaveFileString = QString;
using TNotifyEvent = std::function<void(QObject* sender)>;

class EWaveError : public Exception {
public:
    using Exception::Exception;
};

// One wave sound held in memory and played on request. Its bytes travel inside the form
// resource as the binary property "Data", so the program needs no sound files.
class TWaveFile : public TComponent {
    Q_OBJECT
public:
    explicit TWaveFile(QObject* owner = nullptr);

    void DefineProperties(TFiler& filer) override;
    void WriteProperties(TWriter& writer) const override;
    bool ReadProperty(const QByteArray& name, TReader& reader) override;

    // Plays the held sound; raises EWaveError when there is none or the output refuses it.
    void Play();
    void SetWaveName(const TWaveFileString& value);
    void LoadFromFile(const QString& fileName);
    // Replaces the held sound by the stream's whole content (its whole size, whatever its
    // position); bytes the stream does not deliver stay 0.
    void LoadFromStream(QIODevice& stream);
    void SaveToStream(QIODevice& stream) const;
    bool IsEmpty() const { return FDataSize == 0; }
    // Whether other is a wave component of exactly this class holding the same bytes; two empty
    // components (of any classes) hold the same, and so do an empty one and an object that is
    // no wave component at all.
    bool SameData(const QObject* other) const;

    TWaveLoop WaveLoop() const { return FWaveLoop; }
    void SetWaveLoop(TWaveLoop value) { FWaveLoop = value; }
    const TWaveFileString& WaveName() const { return FWaveName; }
    TWavePause WavePause() const { return FWavePause; }
    void SetWavePause(TWavePause value) { FWavePause = value; }
    const TNotifyEvent& OnPlay() const { return FOnPlay; }
    void SetOnPlay(TNotifyEvent handler) { FOnPlay = std::move(handler); }
    // Kept for completeness: nothing fires it, since no operation stops a sound.
    const TNotifyEvent& OnStop() const { return FOnStop; }
    void SetOnStop(TNotifyEvent handler) { FOnStop = std::move(handler); }

private:
    void ReadData(QIODevice& stream) { LoadFromStream(stream); }
    void WriteData(QIODevice& stream) const { SaveToStream(stream); }
    bool DataDiffersFromAncestor(const TComponent* ancestor) const;

    std::unique_ptr<char[]> FData;
    qint32 FDataSize = 0;
    TWaveFileString FWaveName;
    TWavePause FWavePause = wpAsync;
    TWaveLoop FWaveLoop = wlNoLoop;
    TNotifyEvent FOnPlay;
    TNotifyEvent FOnStop;
};

// The sound bytes the component holds, as SaveToStream writes them.
QByteArray HeldBytes(const TWaveFile& wave);
