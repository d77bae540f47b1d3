// The game in progress on the Expert board, in a temporary folder on the disk: the save that
// follows every turn (replaced whole and brought to the disk), the read at start-up, and what the
// window does with it there: the level's board and window, every ball, the strip and the score.

#include <benchmark/benchmark.h>

#include <vector>

#include "SavedGame.h"
#include "TemporaryLocation.h"
#include "uMain.h"

namespace {

// Deep into a game: three cells in four hold a ball, none in a line.
TSavedGame ExpertGame() {
    std::vector<qint8> cells;
    for (int row = 0; row < 15; ++row) {
        for (int column = 0; column < 15; ++column) {
            cells.push_back((3 * column + 5 * row) % 4 == 0 ? qint8(-1)
                                                            : qint8((column + 3 * row) % 7));
        }
    }
    return {.Side = 15,
            .Score = 1603,
            .LinesInRow = 2,
            .BaseColours = 4,
            .MagicOn = true,
            .MagicFreq = 94,
            .NextBalls = {2, 7, 3},
            .Cells = cells};
}

void BM_SaveGame(benchmark::State& state) {
    const TemporaryLocation location;
    const TSavedGame game = ExpertGame();
    for (auto _ : state) {
        if (!WriteSavedGameFile(game)) {
            state.SkipWithError("the game could not be saved");
            return;
        }
    }
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);

void BM_ReadGame(benchmark::State& state) {
    const TemporaryLocation location;
    const TSavedGame game = ExpertGame();
    if (!WriteSavedGameFile(game)) {
        state.SkipWithError("the game could not be saved");
        return;
    }
    for (auto _ : state) {
        if (ReadSavedGameFile().Game != game) {
            state.SkipWithError("the game did not read back");
            return;
        }
    }
}
BENCHMARK(BM_ReadGame)->Unit(benchmark::kMicrosecond);

void BM_ResumeGame(benchmark::State& state) {
    const TSavedGame game = ExpertGame();
    TfrmMain frm;
    for (auto _ : state) {
        frm.ResumeGame(game);
    }
    if (frm.GameInProgress() != game) {
        state.SkipWithError("the game was not resumed");
    }
}
BENCHMARK(BM_ResumeGame)->Unit(benchmark::kMicrosecond);

}  // namespace
