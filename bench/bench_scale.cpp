// One step of a moving ball on the Expert board, on a shown window: the cell it leaves wiped,
// the ball drawn in the next one and copied to the screen, as each step of a walk does (the pause
// skipped). The screen's device pixel ratio is Qt's scale factor of the process, so bench/scale.sh
// runs this at 1, 2 and 3 (QT_SCALE_FACTOR) beside the whole Expert turn.

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "platform/PaintBox.h"
#include "platform/Sleep.h"
#include "uMain.h"

namespace {

void BM_BallStep(benchmark::State& state) {
    platform::SetSleepHook([](int) {});
    TfrmMain frm;
    frm.FSoundOn = false;
    frm.SetBoardSize(15);
    frm.show();
    QCoreApplication::processEvents();
    int from = frm.CellIndex(7, 7);
    int to = frm.CellIndex(8, 7);
    frm.SetCell(from, 3);
    frm.DrawBall(from);
    for (auto _ : state) {
        frm.SetCell(from, kEmpty);
        frm.EraseCell(from);
        frm.SetCell(to, 3);
        frm.DrawBall(to);
        std::swap(from, to);
    }
    if (frm.pbGrid->Snapshot() != frm.FBoardBitmap) {
        state.SkipWithError("the screen does not show the board");
    }
    state.counters["ratio"] = frm.devicePixelRatio();
    state.counters["k"] = platform::PixelsPerImagePixel(frm.devicePixelRatio());
    platform::SetSleepHook({});
}
BENCHMARK(BM_BallStep)->Unit(benchmark::kMicrosecond);

}  // namespace
