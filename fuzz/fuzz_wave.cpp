// The wave component fed arbitrary file bytes: LoadFromStream takes them whole, Play hands them to
// the player, and the player's checks run on them as they would before any output.

#include <QBuffer>
#include <cstddef>
#include <cstdint>

#include "PlayChecks.h"
#include "Wavez.h"
#include "platform/SoundOutput.h"

using fuzz::Require;

namespace {

unsigned ExpectedFlags(const TWaveFile& wave) {
    return (wave.WavePause() == wpAsync ? platform::SND_ASYNC : platform::SND_SYNC) |
           platform::SND_MEMORY | (wave.WaveLoop() == wlLoop ? platform::SND_LOOP : 0u);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer stream;
    stream.setData(bytes);
    stream.open(QIODevice::ReadOnly);

    TWaveFile wave;
    // The mode follows the size, so that every mode meets every kind of image.
    wave.SetWavePause(size % 2 == 0 ? wpAsync : wpsSync);
    wave.SetWaveLoop(size / 2 % 2 == 0 ? wlNoLoop : wlLoop);
    wave.LoadFromStream(stream);
    Require(wave.IsEmpty() == bytes.isEmpty(), "empty exactly when the stream is");
    Require(HeldBytes(wave) == bytes, "the component holds the stream's whole content");

    const fuzz::PlayChecker player;
    bool played = false;
    try {
        wave.Play();
        played = true;
    } catch (const EWaveError& e) {
        const QString expected =
            wave.IsEmpty() ? QStringLiteral("No wave data") : QStringLiteral("Error playing sound");
        Require(e.Message() == expected, "the error names why the sound was not played");
    }
    if (wave.IsEmpty()) {
        Require(player.requests.empty(), "nothing reaches the player without data");
        return 0;
    }
    Require(player.requests.size() == 1, "one request per Play");
    const fuzz::PlayChecker::Request& request = player.requests.front();
    Require(request.image == bytes, "the player gets the held image unchanged");
    Require(request.flags == ExpectedFlags(wave), "the flags of the mode");
    Require(played == request.playable, "Play fails exactly when the player refuses");
    return 0;
}
