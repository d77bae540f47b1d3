// Paths and ball movement: the step counts, the cap at 126 steps, and the walk shown step by step.

#include <gmock/gmock.h>

#include <random>

#include "DistanceReference.h"
#include "GameFixture.h"

using game::Game;
using game::Rows;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A corridor on the Expert board from the ball at the top left: its last two cells lie 126 and
// 127 steps from the ball. '1' are the walls.
const Rows kSerpentine = {
    "0..............",  //
    "11111111111111.",  //
    "...............",  //
    ".11111111111111",  //
    "..1............",  //
    "1...1111111111.",  //
    "1111...........",  //
    "1....1111111111",  //
    "..111..........",  //
    ".11...11111111.",  //
    ".1..11.........",  //
    ".1.11..11111111",  //
    ".1.1..1........",  //
    ".1.1.1..111111.",  //
    "...1...11......",  //
};

// Each row walks one ball on a 9-wide board and compares every frame of the walk with the board
// less the starting cell plus the ball on that step's cell; the rows where two shortest paths tie
// pin the order in which directions are preferred.
TEST(Paths, TheWalkTakesTheShortestPathPreferringUpDownLeftRight) {
    struct Row {
        const char* situation;
        Rows picture;  // the walking ball is colour 4
        QPoint from;
        QPoint to;
        // One entry per pause, in order; in every row the last entry is the target, so the count
        // of entries is the path's length in steps.
        std::vector<QPoint> steps;
    };
    // Situation; balls; from, to; the cells the ball stands on at each pause.
    // clang-format off
    const std::vector<Row> table = {
        {"down, down, right, right", {"4"},
         {0, 0}, {2, 2}, {{0, 1}, {0, 2}, {1, 2}, {2, 2}}},
        {"and back up, up, left, left", {"", "", "..4"},
         {2, 2}, {0, 0}, {{2, 1}, {2, 0}, {1, 0}, {0, 0}}},
        {"one step to a neighbour", {"", "", "", "", "....4"},
         {4, 4}, {5, 4}, {{5, 4}}},
        {"up before left", {"", "", "", "", "", "", "", "", "........4"},
         {8, 8}, {6, 7}, {{8, 7}, {7, 7}, {6, 7}}},
        {"around a ball in the way", {"4", "1"},
         {0, 0}, {0, 2}, {{1, 0}, {1, 1}, {1, 2}, {0, 2}}},
        {"up before down around a ball", {"", "", "", "", "41"},
         {0, 4}, {2, 4}, {{0, 3}, {1, 3}, {2, 3}, {2, 4}}},
        {"left before right around a ball", {"....4", "....1"},
         {4, 0}, {4, 2}, {{3, 0}, {3, 1}, {3, 2}, {4, 2}}},
    };
    // clang-format on
    for (const Row& row : table) {
        SCOPED_TRACE(row.situation);
        Game g(9);
        g.Place(row.picture);
        const int from = g.At(row.from.x(), row.from.y());
        const int to = g.At(row.to.x(), row.to.y());
        g.Click(from);
        ASSERT_EQ(g.frm.FSelectedCell, from);
        g.Forget();
        const int free = g.frm.FBoard.FFreeCells;
        std::vector<int> freeAtPauses;
        g.onPause = [&] {
            EXPECT_TRUE(g.Invariants());
            freeAtPauses.push_back(g.frm.FBoard.FFreeCells);
        };
        // The board as it stands during the walk, with the starting cell already empty, so each
        // expected frame differs from it in exactly the step's cell.
        Rows board = g.Cells();
        board[row.from.y()][row.from.x()] = '.';
        // Taken before the move, while the ball still sits on its first cell; after the move
        // FDistance must equal this fill from the target, not a fill from the ball.
        const std::vector<int> fillFromTarget = reference::Distances(g.frm.FBoard.FCells, 9, to);

        g.frm.MoveBall(to);

        ASSERT_EQ(g.shots.size(), row.steps.size());
        for (std::size_t i = 0; i < row.steps.size(); ++i) {
            SCOPED_TRACE(i);
            // Every step pauses 50 ms, so the four-step rows take four shots and 200 ms.
            EXPECT_EQ(g.shots[i].ms, 50);
            Rows shown = board;
            shown[row.steps[i].y()][row.steps[i].x()] = '4';
            EXPECT_EQ(g.Shows(g.shots[i].grid),
                      shown);  // one picture: gone from the old cell, on the new one
        }
        // The free count stays the one from before the walk, at every pause and at the end.
        EXPECT_THAT(freeAtPauses, Each(free));
        EXPECT_EQ(g.frm.FBoard.FFreeCells, free);
        Rows after = board;
        after[row.to.y()][row.to.x()] = '4';
        EXPECT_EQ(g.Cells(), after);
        // The walk ends with nothing selected.
        EXPECT_EQ(g.frm.FSelectedCell, -1);
        EXPECT_EQ(g.frm.FDistance, fillFromTarget);
    }
}

TEST(Paths, AWalledInBallReachesNothingAndEveryEmptyCellIsRefused) {
    Game g(9);
    g.Place({"", "", "", "....1", "...101", "....1"});
    const int ball = g.At(4, 4);
    g.Click(ball);
    ASSERT_EQ(g.frm.FSelectedCell, ball);
    for (int cell = 0; cell < g.frm.FCellCount; ++cell) {
        // Distances use three marks: 0 on the start, -1 on every other ball, 127 on each empty
        // cell the fill never reached; here the ball at 4,4 has balls on all four sides, so every
        // empty cell gets 127.
        const int expected = cell == ball ? 0 : g.frm.FBoard.FCells[cell] >= 0 ? -1 : 127;
        ASSERT_EQ(g.frm.FDistance[cell], expected) << cell;
    }
    g.Forget();
    const std::vector<int> empties = {g.At(0, 0), g.At(4, 2), g.At(3, 3), g.At(8, 8), g.At(4, 6)};
    for (const int cell : empties) {
        g.Press(cell);
        g.Release(cell);
    }
    // Each refused press gives one invalid sound and changes nothing else: the ball stays
    // selected, no cell stays pressed and no walk starts, so no pause is recorded.
    EXPECT_EQ(g.Sounds(), std::vector<std::string>(empties.size(), "invalid"));
    EXPECT_EQ(g.frm.FSelectedCell, ball);
    EXPECT_EQ(g.frm.FPressedCell, -1);
    EXPECT_THAT(g.ScreenFrames(), ElementsAre(ball));
    EXPECT_THAT(g.Pauses(), IsEmpty());
}

// On the serpentine the two far cells differ by one step, on either side of the cap, so 126 is the
// longest walk allowed.
TEST(Paths, ATargetOf126StepsIsReachedAndOneOf127IsRefused) {
    Game g(15);
    g.Place(kSerpentine);
    g.frm.FBoard.FNextBalls = {2, 3, 4};
    const int start = g.At(0, 0);
    const int far126 = g.At(10, 14);
    const int far127 = g.At(9, 14);
    g.Click(start);
    // 127 is both this cell's step count and the mark for an unreached cell, so the walk treats it
    // as out of reach.
    EXPECT_EQ(g.frm.FDistance[far126], 126);
    EXPECT_EQ(g.frm.FDistance[far127], 127);
    EXPECT_EQ(g.frm.FDistance, reference::Distances(g.frm.FBoard.FCells, 15, start));
    g.Forget();

    g.Press(far127);
    g.Release(far127);
    EXPECT_THAT(g.Sounds(), ElementsAre("invalid"));
    EXPECT_EQ(g.frm.FBoard.FCells[start], 0);

    g.Forget();
    ScriptedRandom random({0, 0, 0, 0, 0, 0});
    g.Press(far126);
    g.Release(far126);
    EXPECT_EQ(g.frm.FBoard.FCells[far126], 0);
    // 126 pauses of 50 ms for the walk, then three of 100 ms, as many as FNextBalls holds.
    std::vector<int> pauses(126, 50);
    pauses.insert(pauses.end(), {100, 100, 100});
    EXPECT_EQ(g.Pauses(), pauses);
    // The requests come in pairs; the first of each pair falls by one per pair, 127, 126, 125,
    // while the second stays 7.
    EXPECT_THAT(random.requests, ElementsAre(127, 7, 126, 7, 125, 7));
    EXPECT_THAT(g.Sounds(), IsEmpty());
}

// A fill from a ball and from an empty cell, on boards of every size and fill level.
TEST(Paths, TheBreadthFirstFillEqualsTheReferenceOnRandomBoards) {
    // A fixed seed, so a failing board and start come back the same on each run; the message below
    // names the side, fill level and start.
    std::mt19937 rng(20240611);
    int compared = 0;
    for (const int side : {9, 11, 15}) {
        Game g(side);
        const int count = side * side;
        for (const int filled : {0, 10, 25, 40, 50, 60, 75, 90, 100}) {
            for (int board = 0; board < 4; ++board) {
                std::vector<int> balls;
                std::vector<int> empties;
                for (int cell = 0; cell < count; ++cell) {
                    const bool ball = static_cast<int>(rng() % 100) < filled;
                    // Each cell is a ball of a colour from 0 to 7 with a chance of filled percent,
                    // otherwise empty; at 0 and 100 the board is all empty or all balls.
                    g.frm.SetCell(cell, ball ? static_cast<int>(rng() % 8) : kEmpty);
                    (ball ? balls : empties).push_back(cell);
                }
                // The two corners are always started from, whatever they hold, plus up to three
                // balls and three empty cells; since every cell is one or the other, each board
                // gets at least five starts.
                std::vector<int> starts = {0, count - 1};
                for (int i = 0; i < 3; ++i) {
                    if (!balls.empty()) {
                        starts.push_back(balls[rng() % balls.size()]);
                    }
                    if (!empties.empty()) {
                        starts.push_back(empties[rng() % empties.size()]);
                    }
                }
                for (const int start : starts) {
                    g.frm.ComputeDistances(start);
                    ASSERT_EQ(g.frm.FDistance,
                              reference::Distances(g.frm.FBoard.FCells, side, start))
                        << side << "x" << side << ", " << filled << "% filled, start " << start;
                    ++compared;
                }
            }
        }
    }
    // At least five starts on each of 3 x 9 x 4 = 108 boards gives 540 or more, well above this
    // bound, so the check fails if the loops stop comparing.
    EXPECT_GT(compared, 3 * 9 * 4 * 2);
}

TEST(Paths, TheBreadthFirstFillEqualsTheReferenceAlongTheSerpentine) {
    Game g(15);
    g.Place(kSerpentine);
    // Every cell is a start, balls included.
    for (int start = 0; start < g.frm.FCellCount; ++start) {
        g.frm.ComputeDistances(start);
        ASSERT_EQ(g.frm.FDistance, reference::Distances(g.frm.FBoard.FCells, 15, start)) << start;
    }
    // From the far end every cell of the corridor is within reach except the ball's own end.
    g.frm.ComputeDistances(g.At(9, 14));
    EXPECT_EQ(g.frm.FDistance[g.At(1, 0)], 126);
    EXPECT_EQ(g.frm.FDistance[g.At(0, 0)], -1);
}

TEST(Paths, TheReferenceFollowsThePassRule) {
    // A row of the Beginner board: ball, empty, ball, empty, empty; nothing else reached.
    const std::vector<qint8> cells = {0, -1, 1, -1, -1, 2, -1, -1, -1};
    // On one row of nine, the fill from the ball at 0 reaches cell 1 and stops at the ball on cell
    // 2: cells 3 and 4 stay 127 though empty, and balls get -1 whether reached or not.
    EXPECT_THAT(reference::Distances(cells, 9, 0),
                ElementsAre(0, 1, -1, 127, 127, -1, 127, 127, 127));
    // The same cells as a 3 by 3 board, started from the empty centre 4: its empty neighbours 1, 3
    // and 7 are 1, the corners 6 and 8 are 2 by way of them, and the balls 0, 2 and 5 are -1.
    EXPECT_THAT(reference::Distances(cells, 3, 4), ElementsAre(-1, 1, -1, 1, 0, -1, 2, 1, 2));
}

}  // namespace
