// The platform work that a turn or a start-up repeats: drawing a ball sprite, reading a sound
// image before it plays, reading a form resource, and choosing the language at start-up.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QObject>

#include "Wavez.h"
#include "platform/Filer.h"
#include "platform/ImageList.h"
#include "platform/Translations.h"
#include "platform/WaveImage.h"

namespace {
QByteArray Resource(const QString& name) {
    QFile file(name);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void BM_DrawBallSprite(benchmark::State& state) {
    const TImageList dots =
        TImageList::FromStrip(25, 25, ":/assets/imgDots.png", ":/assets/imgDots-mask.png");
    QImage board(406, 406, QImage::Format_RGB32);
    board.fill(Qt::white);
    int index = 0;
    for (auto _ : state) {
        dots.Draw(board, 2 + 27 * (index % 15), 2 + 27 * (index / 15 % 15), index % 8);
        ++index;
    }
}
BENCHMARK(BM_DrawBallSprite);

void BM_ParseClapImage(benchmark::State& state) {
    const QByteArray clap = Resource(":/assets/CLAP.WAV");
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::ParseWaveImage(clap));
    }
}
BENCHMARK(BM_ParseClapImage);

void BM_ReadMainFormResource(benchmark::State& state) {
    const QByteArray resource = Resource(":/forms/TfrmMain");
    QObject form;
    for (const char* name : {"wveInvalidMove", "wveRemovedLine"}) {
        (new TWaveFile(&form))->setObjectName(name);
    }
    for (auto _ : state) {
        TReader(resource).ReadRootComponent(form);
    }
}
BENCHMARK(BM_ReadMainFormResource);

// What choosing the language adds to a start-up: nothing to load for an English desktop (English
// preferred, or the C locale), the program's catalogue and Qt's for a German one.
void BM_ChooseLanguage(benchmark::State& state, const QStringList& preferred) {
    for (auto _ : state) {
        const platform::Translations translations(preferred);
        benchmark::DoNotOptimize(translations.Language());
    }
}
BENCHMARK_CAPTURE(BM_ChooseLanguage, english, QStringList{"en-US", "en"});
BENCHMARK_CAPTURE(BM_ChooseLanguage, c_locale, QStringList{"C"});
BENCHMARK_CAPTURE(BM_ChooseLanguage, german, QStringList{"de-DE", "de"});
}  // namespace
