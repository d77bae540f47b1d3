// The board and the game state: cell numbering, the reset of a game and the sizes of the three
// boards.

#include <gmock/gmock.h>

#include <QLabel>

#include "GameFixture.h"

using game::Game;
using game::Rows;
using testing::Each;
using testing::ElementsAre;

namespace {

class BoardStateSides : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Levels, BoardStateSides, testing::Values(9, 11, 15));

// Cells are numbered row by row, so index = y * n + x; with n = 9, CellIndex(0, 1) is 9 and the
// last cell, 80, sits at (8, 8).
TEST_P(BoardStateSides, CellIndexAndCellCoordsNumberTheCellsRowByRow) {
    const int n = GetParam();
    Game g(n);
    const TfrmMain& frm = g.frm;
    EXPECT_EQ(frm.CellIndex(0, 1), n);
    EXPECT_EQ(frm.CellIndex(n - 1, 0), n - 1);
    EXPECT_EQ(frm.CellCoords(frm.FCellCount - 1), QPoint(n - 1, n - 1));
    EXPECT_EQ(frm.CellCoords(0), QPoint(0, 0));
    EXPECT_EQ(frm.CellCoords(n - 1), QPoint(n - 1, 0));
    EXPECT_EQ(frm.CellCoords(n), QPoint(0, 1));
    // This is a round trip over every cell: index to coordinates and back. ASSERT stops at the
    // first bad cell instead of reporting up to n * n failures.
    for (int cell = 0; cell < frm.FCellCount; ++cell) {
        const QPoint at = frm.CellCoords(cell);
        ASSERT_EQ(frm.CellIndex(at.x(), at.y()), cell);
        ASSERT_EQ(at, QPoint(cell % n, cell / n));
    }
}

TEST_P(BoardStateSides, SetBoardSizeGivesTheLevelsBoardEmpty) {
    const int n = GetParam();
    // These are the expected line lengths per side: 9 gives 5, 11 gives 6, 15 gives 8.
    const int lineLength = n == 9 ? 5 : n == 11 ? 6 : 8;
    // The game starts on a different side so that SetBoardSize really has to resize.
    Game g(n == 9 ? 15 : 9);  // come from another size
    // Balls, score and selection are dirtied here so the checks below show that SetBoardSize
    // clears them.
    g.Place({"1234", "M"});
    g.frm.FBoard.FScore = 77;
    g.frm.FSelectedCell = 0;
    g.frm.SetBoardSize(n);
    const TfrmMain& frm = g.frm;
    EXPECT_EQ(frm.FCols, n);
    EXPECT_EQ(frm.FRows, n);
    EXPECT_EQ(frm.FCellCount, n * n);
    // Each cell takes 27 pixels, so side 9 gives 243.
    EXPECT_EQ(frm.FBoardPixels, 27 * n);
    EXPECT_EQ(frm.FLineLength, lineLength);
    EXPECT_EQ(frm.FBoard.FCells.size(), std::size_t(n * n));
    EXPECT_EQ(frm.FDistance.size(), std::size_t(n * n));
    EXPECT_THAT(frm.FBoard.FCells, Each(kEmpty));
    EXPECT_EQ(frm.FBoard.FFreeCells, n * n);
    EXPECT_EQ(frm.FBoard.FScore, 0);
    EXPECT_EQ(frm.FSelectedCell, -1);
    EXPECT_EQ(frm.FPressedCell, -1);
    EXPECT_TRUE(g.Invariants());
}

// Side 10 is none of the level sides: the cell count follows it (100), but the line length stays
// at the 6 left from side 11.
TEST(BoardState, SetBoardSizeOfAnotherSideKeepsTheLineLength) {
    Game g(11);
    g.frm.SetBoardSize(10);
    EXPECT_EQ(g.frm.FCellCount, 100);
    EXPECT_EQ(g.frm.FLineLength, 6);
}

TEST(BoardState, ResetGameSetsTheColoursAndTheLineBonus) {
    struct Row {
        int numColours, colours, baseColours, lineBonus;
    };
    // The line bonus in each row equals 2 * colours - 4, so 4 colours give 4 and 7 give 10.
    for (const Row& row : {Row{4, 4, 4, 4}, Row{5, 5, 5, 6}, Row{6, 6, 6, 8}, Row{7, 7, 7, 10}}) {
        SCOPED_TRACE(row.numColours);
        Game g(9, {.colours = row.numColours});
        // Wrong values are planted so the checks prove that ResetGame recomputes them from the
        // game's colour count.
        g.frm.FColours = 2;
        g.frm.FBaseColours = 1;
        g.frm.FLineBonus = 99;
        g.frm.ResetGame();
        EXPECT_EQ(g.frm.FColours, row.colours);
        EXPECT_EQ(g.frm.FBaseColours, row.baseColours);
        EXPECT_EQ(g.frm.FLineBonus, row.lineBonus);
    }
}

TEST(BoardState, ResetGameEmptiesTheBoardAndKeepsTheNextBallsAndTheLevel) {
    Game g(9, {.colours = 4});
    g.Place({"0123", ".M..."});
    TfrmMain& frm = g.frm;
    frm.FBoard.FScore = 1234;
    frm.FLinesInRow = 2;
    frm.lblNumberFinishedLines->setText("oo");
    frm.FSelectedCell = 1;
    frm.FPressedCell = 3;
    // Next balls and mouse cell get distinctive values to show that ResetGame leaves them
    // untouched.
    frm.FBoard.FNextBalls = {3, 7, 1};
    frm.FMouseCell = 40;
    // The bitmap is copied before the reset so the final check can prove nothing was drawn.
    const QImage board = frm.FBoardBitmap;

    frm.ResetGame();

    EXPECT_THAT(frm.FBoard.FCells, Each(kEmpty));
    EXPECT_EQ(frm.FBoard.FFreeCells, frm.FCellCount);  // no game under way
    EXPECT_EQ(frm.FSelectedCell, -1);
    EXPECT_EQ(frm.FPressedCell, -1);
    EXPECT_EQ(frm.FBoard.FScore, 0);
    EXPECT_EQ(frm.RzLabel1->text(), "0");
    EXPECT_EQ(frm.FLinesInRow, 0);
    EXPECT_EQ(frm.lblNumberFinishedLines->text(), "");
    EXPECT_THAT(frm.FBoard.FNextBalls, ElementsAre(3, 7, 1));
    EXPECT_EQ(frm.FMouseCell, 40);
    EXPECT_EQ(frm.FLevel, 1);
    EXPECT_EQ(frm.FBoard.FLevelName, "Beginner");
    EXPECT_EQ(frm.FBoardBitmap, board);  // draws nothing on the board
}

TEST(BoardState, ChoosingExpertGivesAnEmptyFifteenBoardAndKeepsTheNextBalls) {
    Game g(9);
    g.Place({"01234"});
    g.frm.FBoard.FScore = 50;
    g.frm.FBoard.FNextBalls = {6, 0, 7};

    // This follows the order of choosing a level: the level first, its name looked up at index
    // level - 1, then the resize.
    g.frm.FLevel = 3;
    g.frm.FBoard.FLevelName = QLatin1String(LevelNames[g.frm.FLevel - 1]);
    g.frm.SetBoardSize(15);

    EXPECT_EQ(g.frm.FCellCount, 225);
    EXPECT_EQ(g.frm.FBoard.FFreeCells, 225);
    EXPECT_EQ(g.frm.FLineLength, 8);
    EXPECT_EQ(g.frm.FBoard.FLevelName, "Expert");
    EXPECT_EQ(g.frm.FBoard.FScore, 0);
    EXPECT_THAT(g.frm.FBoard.FNextBalls, ElementsAre(6, 0, 7));
}

TEST(BoardState, SetCellStoresOnlyTheValue) {
    Game g(9);
    const QImage board = g.frm.FBoardBitmap;
    // Any value, -1 included, is stored as given.
    for (const int value : {0, 6, 7, -1}) {
        g.frm.SetCell(80, value);
        EXPECT_EQ(g.frm.FBoard.FCells[80], value);
    }
    // Placing a ball through SetCell leaves the free-cell count at 81, so callers must keep it in
    // step themselves.
    g.frm.SetCell(5, 7);
    EXPECT_EQ(g.frm.FBoard.FFreeCells, 81);
    EXPECT_EQ(g.frm.FBoardBitmap, board);
}

TEST(BoardState, TheInvariantCheckerCatchesEachBrokenInvariant) {
    Game g(9, {.colours = 5});
    g.Place({"01234M"});
    ASSERT_TRUE(g.Invariants());
    // Each case builds a fresh game, so only one invariant is broken at a time.
    const auto broken = [](const std::function<void(TfrmMain&)>& breakIt) {
        Game h(9, {.colours = 5});
        h.Place({"01234M"});
        breakIt(h.frm);
        return h.Invariants();
    };
    EXPECT_FALSE(broken([](TfrmMain& f) { ++f.FBoard.FFreeCells; }));
    EXPECT_FALSE(broken([](TfrmMain& f) { f.FBoard.FCells[0] = 5; }));  // colour 5 of 5
    EXPECT_FALSE(broken([](TfrmMain& f) { f.FBoard.FCells[1] = 8; }));
    // Cell 20 lies in row 2, which Place left empty.
    EXPECT_FALSE(broken([](TfrmMain& f) { f.FSelectedCell = 20; }));
    // This leaves FDistance one entry shorter than the cell count.
    EXPECT_FALSE(broken([](TfrmMain& f) { f.FDistance.pop_back(); }));
}

}  // namespace
