#include "platform/FontConfiguration.h"

#include <QtGlobal>

#include <system_error>

#ifdef TUMBIX_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace platform {

FontConfigurationLoader::FontConfigurationLoader(std::function<void()> load) {
#ifdef Q_OS_UNIX
    // A new thread starts with its creator's signal mask.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
#endif
    try {
        FThread = std::jthread(std::move(load));
    } catch (const std::system_error&) {
        // No thread to be had (a process limit): Qt loads the configuration when it needs it.
    }
#ifdef Q_OS_UNIX
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
#endif
}

void FontConfigurationLoader::Wait() {
    if (FThread.joinable()) {
        FThread.join();
    }
}

void FontConfigurationLoader::LoadFontConfiguration() {
#ifdef TUMBIX_HAS_FONTCONFIG
    FcInit();
#endif
}

}  // namespace platform
