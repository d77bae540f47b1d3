#include "platform/SoundOutput.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>
#include <QtDebug>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/AudioOutput.h"
#include "platform/WaveImage.h"

namespace platform {

namespace {

// The documented seam and the one process-wide output.
struct Output {
    std::mutex mutex;
    SoundHook hook;
    std::unique_ptr<AudioOutput> device;
    bool opened = false;  // the module has been looked for: found (device) or not
    std::uint64_t requests = 0;
};

Output& TheOutput() {
    static Output output;
    return output;
}

SoundHook CurrentHook() {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    return output.hook;
}

// Runs as the application object is destroyed: the output's thread and its sink must not outlive
// it. The module stays loaded, as the code that ends the thread lies in it.
void ShutDownOutput() {
    std::unique_ptr<AudioOutput> device;
    {
        Output& output = TheOutput();
        const std::lock_guard lock(output.mutex);
        device = std::move(output.device);
    }  // ended here, outside the lock
}

// The audio module beside the program (the build tree, Windows), then where an installation puts
// it, relative to the program.
std::unique_ptr<AudioOutput> OpenAudioModule() {
    const QString programDir = QCoreApplication::applicationDirPath();
    QStringList errors;
    for (const QString& dir :
         {programDir, programDir + QStringLiteral("/" TUMBIX_AUDIO_MODULE_DIR)}) {
        QLibrary module(dir + QLatin1Char('/') + QLatin1String(kAudioModule));
        if (const auto create =
                reinterpret_cast<CreateAudioOutputFunction>(module.resolve(kCreateAudioOutput))) {
            return std::unique_ptr<AudioOutput>(create());
        }
        errors << module.errorString();
    }
    qWarning().noquote() << "No sound: the audio module cannot be opened:" << errors.join("; ");
    return nullptr;
}

// The output, opened on the first request that gets this far; null when the module is missing.
AudioOutput* OpenedOutput() {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    ++output.requests;
    if (!std::exchange(output.opened, true)) {
        output.device = OpenAudioModule();
        qAddPostRoutine(ShutDownOutput);
    }
    return output.device.get();
}

}  // namespace

bool PlayWaveImage(QByteArrayView image, unsigned flags) {
    if (const SoundHook hook = CurrentHook()) {
        return hook(image.toByteArray(), flags);
    }
    if ((flags & SND_MEMORY) == 0) {
        return false;
    }
    const std::optional<WaveImage> wave = ParseWaveImage(image);
    // The output's thread ends with the application object: without one there is none.
    if (!wave || QCoreApplication::instance() == nullptr) {
        return false;
    }
    AudioOutput* const output = OpenedOutput();
    // Looped and synchronous would never return: the caller gets back control after the first
    // pass, and the loop goes on until the next request.
    return output != nullptr &&
           output->Play(*wave, (flags & SND_LOOP) != 0, (flags & SND_ASYNC) == 0);
}

void SetSoundHook(SoundHook hook) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    output.hook = std::move(hook);
}

std::uint64_t SoundOutputRequestCount() {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    return output.requests;
}

}  // namespace platform
