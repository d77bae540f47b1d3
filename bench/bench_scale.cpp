// One step of a moving ball on the Expert board, on a shown window: the cell it leaves wiped,
// the ball drawn in the next one and copied to the screen, as each step of a walk does (the pause
// skipped). The screen's device pixel ratio is Qt's scale factor of the process, so bench/scale.sh
// runs this at 1, 2 and 3 (QT_SCALE_FACTOR) beside the whole Expert turn, and at the board's zooms
// 1 to 4 (the argument) on the 3840 x 2160 screen of bench_main.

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
    frm.SetZoom(static_cast<int>(state.range(0)));
    frm.show();
    QCoreApplication::processEvents();
    if (frm.ZoomShown() != state.range(0)) {
        state.SkipWithError("the screen has no room for the window at this zoom");
        platform::SetSleepHook({});
        return;
    }
    int from = frm.CellIndex(7, 7);
    int to = frm.CellIndex(8, 7);
    frm.SetCell(from, 3);
    // Drawn without DrawBall, which the count of instructions under callgrind takes for a step;
    // whatever the show left to paint is painted here too.
    frm.DrawBalls();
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
    state.counters["zoom"] = frm.ZoomShown();
    platform::SetSleepHook({});
}
BENCHMARK(BM_BallStep)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
