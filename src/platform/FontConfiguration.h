#pragma once

#include <QFont>
#include <QList>
#include <functional>
#include <future>
#include <thread>

namespace platform {

// Reading the system's font configuration (some thirty files of XML on a Debian desktop) is a
// third of the work before the window shows, and the first text laid out waits for it. This
// object reads it on a thread of its own while the application connects to the display and the
// game reads its files; the font library keeps what it read for Qt. Once the application object
// exists, the same thread finds the window's fonts too: Qt fills its font database and chooses its
// stand-in for a family that is missing (the form's "MS Sans Serif", the score's "Arial
// terminal") once for every thread, so the window finds both ready. The thread takes no signal:
// they stay with the main thread. A font used before Wait(), or without the thread, is still
// right: the library and Qt then do for themselves what is not done yet.
class FontConfigurationLoader {
public:
    // Starts `load`, by default the font library's own loading (nothing where there is none);
    // `find` is given each font that FindFonts names, by default Qt's finding of it.
    explicit FontConfigurationLoader(std::function<void()> load = LoadFontConfiguration,
                                     std::function<void(const QFont&)> find = FindFont);
    FontConfigurationLoader(const FontConfigurationLoader&) = delete;
    FontConfigurationLoader& operator=(const FontConfigurationLoader&) = delete;
    // Waits for the thread, which finds no font unless FindFonts named some.
    ~FontConfigurationLoader();

    // Once the application object exists, and at most once: the fonts the thread finds next.
    void FindFonts(const QList<QFont>& fonts);
    // Returns once the loading, and the finding of any fonts named before, has ended; no font is
    // found after it. The application object outlives it.
    void Wait();

    static void LoadFontConfiguration();
    static void FindFont(const QFont& font);

private:
    // Each font as its description: the thread makes fonts of its own from them, as a font's
    // shared data is no thread's to share.
    std::promise<QStringList> FFonts;
    bool FFontsNamed = false;
    std::jthread FThread;
};

}  // namespace platform
