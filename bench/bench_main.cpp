#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "RunFolder.h"
#include "platform/RegIniFile.h"

// The pictures need a GUI application object and the main window a widgets one; the offscreen
// platform needs no display. Its screen is a 3840 x 2160 one, with room for the Expert window at
// the board's zoom 4. The main windows keep their settings and saved games in a folder of
// the run's own, never in the user's, and in memory: a turn's figure is the game's work, and the
// save's wait for the disk has a benchmark of its own.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TUMBIX_BENCH_SCREEN);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    const QTemporaryDir settings(RunFolderTemplate());
    platform::SetSettingsLocation(settings.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
