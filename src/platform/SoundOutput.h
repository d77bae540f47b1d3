#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <cstdint>
#include <functional>

namespace platform {

// Flags of a play request, combined with "or".
enum SoundFlag : unsigned {
    SND_SYNC = 0x0,    // return when the sound has ended
    SND_ASYNC = 0x1,   // return at once; the sound plays in the background
    SND_MEMORY = 0x4,  // the sound is a wave image in memory (the only kind we play)
    SND_LOOP = 0x8,    // repeat until the next request
};

// Plays a RIFF WAVE image (PCM, 8 or 16 bits, mono or stereo, any rate) on the default output.
// Playing happens on a thread of its own, so a sound goes on while the user-interface thread
// sleeps. A new request stops the sound that is playing. The bytes are copied: the caller may free
// its image at once. Returns false when the image is not valid PCM, when SND_MEMORY is missing, or
// when no output device takes the sound. The audio module and device are opened on the first
// request.
// Looped and synchronous at once returns after the first pass; the loop goes on until the next
// request.
bool PlayWaveImage(QByteArrayView image, unsigned flags);

// Test seam: sees every request instead of the output and gives its result. Empty restores it.
using SoundHook = std::function<bool(const QByteArray& image, unsigned flags)>;
void SetSoundHook(SoundHook hook);

// How many requests have passed the checks and gone to the audio output since the program began
// (the audio module, its thread and the device are opened on the first of them). Lets a test see
// that a rejected request never reaches a device.
std::uint64_t SoundOutputRequestCount();

}  // namespace platform
