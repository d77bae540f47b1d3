// Saving and reading the settings with long names: all ten entries of all three tables holding a
// non-ASCII name of the given length, as a hostile or very patient player could leave them.

#include <benchmark/benchmark.h>

#include <QDateTime>
#include <QFile>

#include "TemporaryLocation.h"
#include "platform/RegIniFile.h"

namespace {

void WriteTables(int nameLength) {
    const QString name(nameLength, QChar(0x00E9));
    TRegIniFile reg;
    for (int n = 1; n <= 30; ++n) {
        const QString section = QStringLiteral("Player%1").arg(n);
        reg.WriteString(section, QStringLiteral("PlayerName"), name);
        reg.WriteString(section, QStringLiteral("When"), QStringLiteral("16-Dec-2026"));
        reg.WriteInteger(section, QStringLiteral("Score"), n);
    }
    reg.UpdateFile();
}

void BM_SaveTables(benchmark::State& state) {
    const TemporaryLocation location;
    for (auto _ : state) {
        WriteTables(int(state.range(0)));
    }
}
BENCHMARK(BM_SaveTables)->Arg(8)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ReadTables(benchmark::State& state) {
    const TemporaryLocation location;
    WriteTables(int(state.range(0)));
    QFile file(TRegIniFile::FileName());
    file.open(QIODevice::ReadWrite);
    QDateTime time = file.fileTime(QFileDevice::FileModificationTime);
    for (auto _ : state) {
        // A new time makes Qt parse the file again instead of answering from its copy.
        state.PauseTiming();
        time = time.addSecs(1);
        file.setFileTime(time, QFileDevice::FileModificationTime);
        state.ResumeTiming();
        const TRegIniFile reg;
        benchmark::DoNotOptimize(
            reg.ReadString(QStringLiteral("Player30"), QStringLiteral("PlayerName"), QString()));
    }
}
BENCHMARK(BM_ReadTables)->Arg(8)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
