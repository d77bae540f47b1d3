// What taking moves back costs on the Expert board: the history of a whole game played to a full
// board in memory and in the saved game (reported as counters), an undo, and the saved game read
// with the most moves the history keeps.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>

#include "MoveChoice.h"
#include "SavedGame.h"
#include "platform/MessageDlg.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "platform/Sleep.h"
#include "uMain.h"

namespace {

// The main window on the Expert board, silent, with pauses that return at once and the question
// of the first undo answered Yes.
struct UndoWindow {
    UndoWindow() {
        platform::SetSleepHook([](int) {});
        platform::SetMessageHook([](const platform::MessageRequest&) { return platform::mrYes; });
        frm.FSoundOn = false;
        frm.FMagicOn = true;
        frm.FMagicFreq = 94;
        frm.mnuGameExpertClick(frm.mnuGameExpert);
    }
    ~UndoWindow() {
        platform::SetMessageHook({});
        platform::SetSleepHook({});
    }
    UndoWindow(const UndoWindow&) = delete;
    UndoWindow& operator=(const UndoWindow&) = delete;

    void Click(int cell) {
        const int x = 27 * (cell % frm.FCols) + 13;
        const int y = 27 * (cell / frm.FCols) + 13;
        frm.pbGridMouseDown(frm.pbGrid, Qt::LeftButton, {}, x, y);
        frm.pbGridMouseUp(frm.pbGrid, Qt::LeftButton, {}, x, y);
    }

    // The window starts on the empty board, whatever game an earlier window left.
    const bool fresh = RemoveSavedGameFile();
    TfrmMain frm;
};

// Whole seeded games on the Expert board, played to a full board by a player who makes the
// longest run there is: the most memory the history held and the largest saved game, and how
// many moves they kept.
void BM_ExpertGameHistory(benchmark::State& state) {
    UndoWindow window;
    TfrmMain& frm = window.frm;
    std::uint32_t seed = 1;
    int moves = 0;
    qsizetype memory = 0;
    qsizetype file = 0;
    qsizetype lines = 0;  // the file's part that keeps the moves
    for (auto _ : state) {
        platform::SetRandSeed(seed++);
        frm.mnuGameNewClick(frm.mnuGameNew);
        while (frm.FBoard.FFreeCells > 0) {
            const game::Move move = game::LongestRunMove(frm);
            window.Click(move.ball);
            window.Click(move.target);
            if (frm.FHistory.Count() > moves) {
                moves = frm.FHistory.Count();
                memory = frm.FHistory.Bytes();
                file = SavedGameText(frm.GameInProgress()).size();
                lines = frm.FHistory.Lines().size();
            }
        }
    }
    state.counters["most_moves"] = moves;
    state.counters["memory_bytes"] = double(memory);
    state.counters["file_bytes"] = double(file);
    state.counters["memory_per_move"] = double(memory) / std::max(moves, 1);
    state.counters["file_per_move"] = double(lines) / std::max(moves, 1);
}
BENCHMARK(BM_ExpertGameHistory)->Iterations(5)->Unit(benchmark::kMillisecond);

// Ctrl+Z after a move that threw three balls: the board, the strip and the score drawn again and
// the game saved, with as many moves before it as the argument.
void BM_TakeBackMove(benchmark::State& state) {
    UndoWindow window;
    TfrmMain& frm = window.frm;
    for (auto _ : state) {
        state.PauseTiming();
        platform::SetRandSeed(7);
        frm.mnuGameNewClick(frm.mnuGameNew);
        while (frm.FHistory.Count() <= state.range(0)) {
            const game::Move move = game::LongestRunMove(frm);
            window.Click(move.ball);
            window.Click(move.target);
        }
        state.ResumeTiming();

        frm.mnuGameUndo->trigger();
    }
}
BENCHMARK(BM_TakeBackMove)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);

// The saved game read at start-up with the most moves the history keeps: some 17,000 moves of a
// ball sent to and fro.
void BM_ReadGameWithMostMoves(benchmark::State& state) {
    TSavedGame game{.Side = 15, .Score = 5000, .Colours = 7, .Cells = std::vector<qint8>(225, -1)};
    game.Cells[1] = 3;
    for (int n = 0;; ++n) {
        const bool there = n % 2 == 0;
        const TMoveRecord move{
            .From = there ? 0 : 1,
            .To = there ? 1 : 0,
            .Score = 5000,
            .NextBalls = {1, 2, 3},
            .Seed = 1'000'000u + std::uint32_t(n),
            .Cells = {{0, there ? qint8(3) : qint8(-1)}, {1, there ? qint8(-1) : qint8(3)}}};
        if (game.Moves.Lines().size() + MoveLine(move).size() + 1 > TMoveHistory::kMostBytes) {
            break;
        }
        game.Moves.Add(move);
    }
    // The last move kept sent the ball where it stands.
    if (game.Moves.Last().To != 1) {
        game.Cells[1] = -1;
        game.Cells[0] = 3;
    }
    const QByteArray text = SavedGameText(game);
    for (auto _ : state) {
        if (!ReadSavedGame(text)) {
            state.SkipWithError("the game did not read back");
            return;
        }
    }
    state.counters["moves"] = game.Moves.Count();
    state.counters["file_bytes"] = double(text.size());
}
BENCHMARK(BM_ReadGameWithMostMoves)->Unit(benchmark::kMillisecond);

}  // namespace
