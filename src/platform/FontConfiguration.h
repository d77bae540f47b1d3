#pragma once

#include <functional>
#include <thread>

namespace platform {

// Reading the system's font configuration (some thirty files of XML on a Debian desktop) is a
// third of the work before the window shows, and the first text laid out waits for it. This
// object reads it on a thread of its own while the application connects to the display and the
// game reads its files; the font library keeps what it read for Qt. The thread takes no signal:
// they stay with the main thread. A font used before Wait(), or without the thread, is still
// right: the library then loads for itself what it does not have yet.
class FontConfigurationLoader {
public:
    // Starts `load`, by default the font library's own loading (nothing where there is none).
    explicit FontConfigurationLoader(std::function<void()> load = LoadFontConfiguration);
    FontConfigurationLoader(const FontConfigurationLoader&) = delete;
    FontConfigurationLoader& operator=(const FontConfigurationLoader&) = delete;
    // Waits for the loading to end.
    ~FontConfigurationLoader() = default;

    // Returns once the loading has ended.
    void Wait();

    static void LoadFontConfiguration();

private:
    std::jthread FThread;
};

}  // namespace platform
