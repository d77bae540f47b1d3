// The step counts from the selected ball: the breadth-first ComputeDistances against the
// 128-pass reference, on a half-filled Expert board.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "DistanceReference.h"
#include "uMain.h"

namespace {

// A seeded half-filled 15 x 15 board; the start is the ball whose fill reaches the most cells,
// so that the search has the most to do.
struct HalfFilledBoard {
    std::vector<qint8> cells;
    int start = 0;

    // Seeding the generator with 15 gives every run the same board; the first 112 of the shuffled
    // 225 cells, half rounded down, get a colour from 0 to 6.
    HalfFilledBoard() : cells(225, kEmpty) {
        std::mt19937 rng(15);
        std::vector<int> order(cells.size());
        for (int i = 0; i < 225; ++i) {
            order[i] = i;
        }
        std::shuffle(order.begin(), order.end(), rng);
        for (int i = 0; i < 112; ++i) {
            cells[order[i]] = static_cast<qint8>(rng() % 7);
        }
        std::size_t most = 0;
        for (int cell = 0; cell < 225; ++cell) {
            // Only cells holding a ball (a non-negative value) are tried as the start.
            if (cells[cell] < 0) {
                continue;
            }
            const std::vector<int> distances = reference::Distances(cells, 15, cell);
            // Distances of 0 and of 127 or more are not counted as reached. The strict comparison
            // below keeps the first cell on a tie.
            const auto reached = static_cast<std::size_t>(std::count_if(
                distances.begin(), distances.end(), [](int d) { return d > 0 && d < 127; }));
            if (reached > most) {
                most = reached;
                start = cell;
            }
        }
    }
};

// Built once on the first call and then shared, so both benchmarks search the same board from the
// same start.
const HalfFilledBoard& Board() {
    static const HalfFilledBoard board;
    return board;
}

void BM_DistanceBreadthFirst(benchmark::State& state) {
    TfrmMain frm;
    frm.SetBoardSize(15);
    for (int cell = 0; cell < 225; ++cell) {
        frm.SetCell(cell, Board().cells[cell]);
    }
    // Confirms that SetCell reproduced the board exactly before anything is timed.
    if (frm.FBoard.FCells != Board().cells) {
        state.SkipWithError("the board was not set up");
        return;
    }
    for (auto _ : state) {
        frm.ComputeDistances(Board().start);
        // These calls keep the compiler from discarding the search's writes to FDistance.
        benchmark::DoNotOptimize(frm.FDistance.data());
        benchmark::ClobberMemory();
    }
    // Comparing with the reference after the loop checks the result without adding to the timed
    // work.
    if (frm.FDistance != reference::Distances(Board().cells, 15, Board().start)) {
        state.SkipWithError("the search differs from the reference");
    }
    state.counters["reached"] = static_cast<double>(std::count_if(
        frm.FDistance.begin(), frm.FDistance.end(), [](int d) { return d > 0 && d < 127; }));
}
BENCHMARK(BM_DistanceBreadthFirst);

void BM_DistanceReference128Passes(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<int> distances = reference::Distances(Board().cells, 15, Board().start);
        benchmark::DoNotOptimize(distances.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DistanceReference128Passes);

}  // namespace
