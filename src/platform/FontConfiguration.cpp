#include "platform/FontConfiguration.h"

#include <QFontInfo>
#include <QtGlobal>
#include <system_error>

#ifdef TUMBIX_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif
#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace platform {

FontConfigurationLoader::FontConfigurationLoader(std::function<void()> load,
                                                 std::function<void(const QFont&)> find) {
    auto work = [load = std::move(load), find = std::move(find),
                 fonts = FFonts.get_future()]() mutable {
        load();
        for (const QString& description : fonts.get()) {
            QFont font;
            font.fromString(description);
            find(font);
        }
    };
#ifdef Q_OS_UNIX
    // A new thread starts with its creator's signal mask.
    sigset_t all;
    sigset_t previous;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, &previous);
#endif
    try {
        FThread = std::jthread(std::move(work));
    } catch (const std::system_error&) {
        // No thread to be had (a process limit): Qt loads the configuration when it needs it.
    }
#ifdef Q_OS_UNIX
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
#endif
}

FontConfigurationLoader::~FontConfigurationLoader() {
    Wait();
}

void FontConfigurationLoader::FindFonts(const QList<QFont>& fonts) {
    if (FFontsNamed) {
        return;
    }
    QStringList descriptions;
    for (const QFont& font : fonts) {
        descriptions += font.toString();
    }
    FFonts.set_value(descriptions);
    FFontsNamed = true;
}

void FontConfigurationLoader::Wait() {
    FindFonts({});
    if (FThread.joinable()) {
        FThread.join();
    }
}

void FontConfigurationLoader::LoadFontConfiguration() {
#ifdef TUMBIX_HAS_FONTCONFIG
    FcInit();
#endif
}

void FontConfigurationLoader::FindFont(const QFont& font) {
    QFontInfo(font).family();
}

}  // namespace platform
