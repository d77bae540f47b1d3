#pragma once

namespace platform {

struct WaveImage;

// The sound device behind PlayWaveImage. It lives in a module of its own (kAudioModule), which
// PlayWaveImage opens on the first sound: the audio libraries are some twenty, and starting the
// program without them is noticeably faster.
class AudioOutput {
public:
    AudioOutput() = default;
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    // Stops the sound that plays and lets the sound server see the stream closed.
    virtual ~AudioOutput() = default;

    // Stops what plays and starts the image on the default output, looped or once. With
    // waitForPass it returns when the first pass has been heard, or a few seconds past its length
    // when the device stalls. False when there is no output device or it does not take the sound.
    virtual bool Play(const WaveImage& image, bool loop, bool waitForPass) = 0;
};

// The module's file name without its prefix and suffix ("lib", ".so", ".dll"), and its one entry
// point, which makes the output; the caller owns what it returns.
inline constexpr char kAudioModule[] = "tumbix-audio";
inline constexpr char kCreateAudioOutput[] = "TumbixCreateAudioOutput";
using CreateAudioOutputFunction = AudioOutput* (*)();

}  // namespace platform
