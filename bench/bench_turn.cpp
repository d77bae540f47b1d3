// A whole turn on the Expert board and the opening of a game, on a shown window, with the pauses
// of the turn skipped through the Sleep seam: what is left is the rules, the drawing into the
// images, the copies to the screen, and keeping the move to take back with the saved game.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <numeric>
#include <random>

#include "SavedGame.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "platform/Sleep.h"
#include "uMain.h"

namespace {

// Counts the paints that reach a paint box: each is a copy of a whole image to the screen.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QObject* box) { box->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// The main window on the Expert board, shown at a zoom, silent, with pauses that return at once.
struct ExpertWindow {
    explicit ExpertWindow(int zoom = 1) {
        platform::SetSleepHook([](int) {});
        frm.FSoundOn = false;
        frm.SetBoardSize(15);
        frm.FLevel = 3;
        frm.SetZoom(zoom);
        frm.show();
        QCoreApplication::processEvents();
    }
    ~ExpertWindow() { platform::SetSleepHook({}); }
    ExpertWindow(const ExpertWindow&) = delete;
    ExpertWindow& operator=(const ExpertWindow&) = delete;

    QPoint Centre(int cell) const {
        const QPoint at = frm.CellCoords(cell);
        return {27 * at.x() + 13, 27 * at.y() + 13};
    }
    void Click(int cell) {
        const QPoint at = Centre(cell);
        frm.pbGridMouseDown(frm.pbGrid, Qt::LeftButton, {}, at.x(), at.y());
        frm.pbGridMouseUp(frm.pbGrid, Qt::LeftButton, {}, at.x(), at.y());
    }

    // The window starts on the empty board, whatever game an earlier window left.
    const bool fresh = RemoveSavedGameFile();
    TfrmMain frm;
};

constexpr std::uint32_t kSeed = 20030424;

// The moves of a long game before the turn: each a move of its own, changing five cells.
TMoveHistory MovesBefore(int count) {
    TMoveHistory history;
    for (int n = 0; n < count; ++n) {
        history.Add({.From = n % 225,
                     .To = (n + 7) % 225,
                     .Score = 10 * n,
                     .NextBalls = {1, 2, 3},
                     .Seed = 2'654'435'761u * std::uint32_t(n),
                     .Cells = {{n % 225, 3},
                               {(n + 7) % 225, -1},
                               {(n + 50) % 225, -1},
                               {(n + 90) % 225, -1},
                               {(n + 130) % 225, -1}}});
    }
    return history;
}

// A seeded game in progress: 60 balls of 7 colours, too few and too mixed for a line of 8. The
// move is the longest walk there is: the ball and the empty cell farthest apart.
struct Position {
    TBoard board;
    QImage image;
    int ball = 0;
    int target = 0;
    int steps = 0;

    explicit Position(TfrmMain& frm) {
        frm.ResetGame();
        frm.FColours = 7;
        frm.FillNextBalls();
        frm.ClearBoardImage();
        std::mt19937 rng(kSeed);
        std::vector<int> cells(frm.FCellCount);
        std::iota(cells.begin(), cells.end(), 0);
        std::shuffle(cells.begin(), cells.end(), rng);
        cells.resize(60);
        for (const int cell : cells) {
            frm.SetCell(cell, static_cast<int>(rng() % 7));
            --frm.FBoard.FFreeCells;
            frm.DrawBall(cell);
        }
        for (const int from : cells) {
            frm.ComputeDistances(from);
            for (int cell = 0; cell < frm.FCellCount; ++cell) {
                if (frm.FDistance[cell] > steps && frm.FDistance[cell] < 127) {
                    steps = frm.FDistance[cell];
                    ball = from;
                    target = cell;
                }
            }
        }
        board = frm.FBoard;
        image = frm.FBoardBitmap;
    }

    // As between two turns of a game: the board image and the screen hold the same pixels but
    // share none, so the turn's first drawing copies nothing; the moves before it are the
    // window's own, shared with nothing either.
    void Restore(TfrmMain& frm, int moves) const {
        frm.FHistory = MovesBefore(moves);
        frm.FBoard = board;
        frm.FBoardBitmap = image.copy();
        frm.FSelectedCell = -1;
        frm.FPressedCell = -1;
        frm.FLinesInRow = 0;
        frm.pbGrid->CopyImage(frm.FBoardBitmap, frm.FBoardBitmap.rect());
        platform::SetRandSeed(kSeed);
    }
};

// Select the ball, walk it to the far cell, throw three, refresh the status, keep the move: at a
// zoom of the board, after as many moves as given, which the save after the turn writes too.
void MeasureExpertTurn(benchmark::State& state, int zoom, int moves) {
    ExpertWindow window(zoom);
    TfrmMain& frm = window.frm;
    if (frm.ZoomShown() != zoom) {
        state.SkipWithError("the screen has no room for the window at this zoom");
        return;
    }
    const Position position(frm);
    const PaintCounter board(frm.pbGrid);
    const PaintCounter strip(frm.pbTopBalls);
    int boardPaints = 0;
    int stripPaints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        position.Restore(frm, moves);
        boardPaints -= board.paints;
        stripPaints -= strip.paints;
        state.ResumeTiming();

        window.Click(position.ball);
        window.Click(position.target);

        state.PauseTiming();
        boardPaints += board.paints;
        stripPaints += strip.paints;
        if (frm.FBoard.FCells[position.target] < 0 ||
            frm.FBoard.FFreeCells != position.board.FFreeCells - 3 ||
            frm.FHistory.Count() != moves + 1) {
            state.SkipWithError("the turn did not move the ball, throw three and keep the move");
            return;
        }
        state.ResumeTiming();
    }
    state.counters["steps"] = position.steps;
    state.counters["board_paints"] =
        benchmark::Counter(boardPaints, benchmark::Counter::kAvgIterations);
    state.counters["strip_paints"] =
        benchmark::Counter(stripPaints, benchmark::Counter::kAvgIterations);
}

// At the board's zoom of the argument, the first move of a game.
void BM_ExpertTurn(benchmark::State& state) {
    MeasureExpertTurn(state, int(state.range(0)), 0);
}
BENCHMARK(BM_ExpertTurn)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

// At zoom 1, after as many moves as the argument.
void BM_ExpertTurnAfterMoves(benchmark::State& state) {
    MeasureExpertTurn(state, 1, int(state.range(0)));
}
BENCHMARK(BM_ExpertTurnAfterMoves)->Arg(2000)->Unit(benchmark::kMicrosecond);
// The New command's drawing on the Expert board: clear, throw the five opening balls, refresh.
void BM_RedrawBoard(benchmark::State& state) {
    ExpertWindow window;
    TfrmMain& frm = window.frm;
    const PaintCounter board(frm.pbGrid);
    int boardPaints = 0;
    for (auto _ : state) {
        state.PauseTiming();
        platform::SetRandSeed(kSeed);
        frm.ResetGame();
        frm.FillNextBalls();
        boardPaints -= board.paints;
        state.ResumeTiming();

        frm.RedrawBoard();

        state.PauseTiming();
        boardPaints += board.paints;
        if (frm.FBoard.FFreeCells != frm.FCellCount - 5) {
            state.SkipWithError("the opening did not throw five balls");
            return;
        }
        state.ResumeTiming();
    }
    state.counters["board_paints"] =
        benchmark::Counter(boardPaints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RedrawBoard)->Unit(benchmark::kMicrosecond);

// "Symbols on balls" switched at OK in Options with the Expert board full: every ball and the
// strip drawn again from the other list.
void BM_SwitchBallSymbols(benchmark::State& state) {
    ExpertWindow window;
    TfrmMain& frm = window.frm;
    frm.ResetGame();
    for (int cell = 0; cell < frm.FCellCount; ++cell) {
        frm.SetCell(cell, cell % 8);
        frm.DrawBall(cell);
    }
    frm.FBoard.FFreeCells = 0;
    frm.FBoard.FNextBalls = {0, 3, 7};
    frm.DrawPreview();
    const PaintCounter board(frm.pbGrid);
    const PaintCounter strip(frm.pbTopBalls);
    for (auto _ : state) {
        frm.FBallSymbols = !frm.FBallSymbols;
        frm.RedrawBalls();
    }
    state.counters["board_paints"] =
        benchmark::Counter(board.paints, benchmark::Counter::kAvgIterations);
    state.counters["strip_paints"] =
        benchmark::Counter(strip.paints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SwitchBallSymbols)->Unit(benchmark::kMicrosecond);

}  // namespace
