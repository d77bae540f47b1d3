#pragma once

// The moves a player would choose, for the tests and the benchmarks alike: the balls that can
// move, and the move that makes the longest run.

#include <algorithm>
#include <utility>
#include <vector>

#include "uMain.h"

namespace game {

// The balls that have an empty neighbour, so that a click on them and then on that neighbour is
// a legal move.
inline std::vector<int> MovableBalls(const TfrmMain& frm) {
    std::vector<int> balls;
    const auto& cells = frm.FBoard.FCells;
    const auto empty = [&](int cell) { return cells[cell] == kEmpty; };
    for (int cell = 0; cell < frm.FCellCount; ++cell) {
        const int column = cell % frm.FCols;
        if (cells[cell] >= 0 &&
            ((column > 0 && empty(cell - 1)) || (column < frm.FCols - 1 && empty(cell + 1)) ||
             (cell >= frm.FCols && empty(cell - frm.FCols)) ||
             (cell < frm.FCellCount - frm.FCols && empty(cell + frm.FCols)))) {
            balls.push_back(cell);
        }
    }
    return balls;
}

// The longest run through `to` along any axis if the ball on `from` moved there, magic balls
// counting as any colour: how the player tells a promising move.
inline int RunAfterMove(const TfrmMain& frm, int from, int to) {
    const auto& cells = frm.FBoard.FCells;
    const int colour = cells[from];
    const auto matches = [&](int cell) {
        return cell != from && cells[cell] >= 0 &&
               (cells[cell] == colour || cells[cell] == kMagic || colour == kMagic);
    };
    int longest = 0;
    for (const auto& [dc, dr] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
        int run = 1;
        for (const int sign : {-1, 1}) {
            int column = to % frm.FCols + sign * dc;
            int row = to / frm.FCols + sign * dr;
            while (column >= 0 && column < frm.FCols && row >= 0 && row < frm.FRows &&
                   matches(frm.CellIndex(column, row))) {
                ++run;
                column += sign * dc;
                row += sign * dr;
            }
        }
        longest = std::max(longest, run);
    }
    return longest;
}

// The move that makes the longest run, the first of the balls in index order and then of their
// targets among equals: the same move for the same board, whatever came before.
struct Move {
    int ball = -1;
    int target = -1;
};
inline Move LongestRunMove(TfrmMain& frm) {
    Move best;
    int longest = 0;
    for (const int ball : MovableBalls(frm)) {
        frm.ComputeDistances(ball);
        for (int cell = 0; cell < frm.FCellCount; ++cell) {
            if (frm.FDistance[cell] > 0 && frm.FDistance[cell] < 127) {
                if (const int run = RunAfterMove(frm, ball, cell); run > longest) {
                    longest = run;
                    best = {ball, cell};
                }
            }
        }
    }
    return best;
}

}  // namespace game
