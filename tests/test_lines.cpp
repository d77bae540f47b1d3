// Lines and scoring: which runs are lines, what they remove, what they score, and what the
// screen shows meanwhile.

#include <gmock/gmock.h>

#include <QLabel>
#include <QTimer>
#include <limits>

#include "GameFixture.h"
#include "platform/RzLabel.h"

using game::Game;
using game::Rows;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

int Balls(const Rows& rows) {
    int balls = 0;
    for (const std::string& row : rows) {
        for (const char c : row) {
            balls += game::CellValue(c) >= 0;
        }
    }
    return balls;
}

Rows EmptyBoard(int side) {
    return Rows(side, std::string(side, '.'));
}

// A row of the runs tables in the picture format: R and B two colours, M magic, _ empty; the
// column of (M), the ball that has just arrived, goes to arrived.
std::string RunRow(const std::string& text, int* arrived = nullptr) {
    std::string row;
    for (const char c : text) {
        if (c == '(' && arrived) {
            *arrived = static_cast<int>(row.size());
        }
        if (c == 'R' || c == 'B' || c == 'M' || c == '_') {
            row += c == 'R' ? '0' : c == 'B' ? '1' : c == 'M' ? 'M' : '.';
        }
    }
    return row;
}

struct RunCase {
    std::string before;
    int lines;
    std::string after;
    int gain;
};

// Plays one row on row 4 of the Beginner board.
void CheckRun(const RunCase& row) {
    SCOPED_TRACE(row.before);
    Game g(9);
    int arrived = -1;
    g.Place({"", "", "", "", RunRow(row.before, &arrived)});
    const int free = g.frm.FBoard.FFreeCells;

    EXPECT_EQ(g.frm.RemoveLines(g.At(arrived, 4), true), row.lines);

    const std::string after = RunRow(row.after);
    EXPECT_EQ(g.Cells()[4].substr(0, after.size()), after);
    EXPECT_EQ(g.frm.FBoard.FScore, row.gain);
    EXPECT_EQ(g.frm.FBoard.FFreeCells, free + Balls({RunRow(row.before)}) - Balls({after}));
    EXPECT_EQ(g.Pauses(), row.lines > 0 ? std::vector<int>{200} : std::vector<int>{});
    EXPECT_TRUE(g.Invariants());
}

// The gains table: every row is a picture of exactly the lines that the arrived ball completes.
TEST(Lines, TheGainsTable) {
    struct Row {
        const char* situation;
        int side;
        int colours;
        int linesInRowBefore;
        Rows picture;
        QPoint arrived;
        int lines;
        int removed;
        int gain;
        bool blinks;
    };
    // Each row: situation; side, colours, FLinesInRow before; the lines; the arrived ball;
    // then lines, balls removed, gain, blinks.
    // clang-format off
    const std::vector<Row> table = {
        {"Beginner, a row of exactly 5", 9, 7, 0,
         {"00000"}, {2, 0},
         1, 5, 10, false},
        {"a row of 6", 9, 7, 0,
         {"", "000000"}, {0, 1},
         1, 6, 12, true},
        {"a full row of 9 on the Beginner board", 9, 7, 0,
         {"", "", "", "000000000"}, {4, 3},
         1, 9, 42, true},
        {"a row and a column of 5 crossing at the arrived ball (9 balls removed)", 9, 7, 0,
         {"..0..",
          "..0..",
          "00000",
          "..0..",
          "..0.."}, {2, 2},
         2, 9, 92, true},
        {"Intermediate, a row of 6", 11, 7, 0,
         {"", "", "", "", "", "000000"}, {5, 5},
         1, 6, 12, true},
        {"Expert, a row of 8", 15, 7, 0,
         {"", "", "", "", "", "", "", "", "", "", "", "", "", "", "00000000"}, {7, 14},
         1, 8, 28, true},
        {"Expert, three lines of 8 crossing at the arrived ball (22 balls removed)", 15, 7, 0,
         {"", "", "", "",
          "....0..0.......",
          ".....0.0.......",
          "......00.......",
          "....00000000...",
          ".......00......",
          ".......0.0.....",
          ".......0..0....",
          ".......0...0..."}, {7, 7},
         3, 22, 912, true},
        {"a row of 5 when FLinesInRow was 1 (second line in a row)", 9, 7, 1,
         {"", "", "", "", "", "", "", "", "....00000"}, {8, 8},
         1, 5, 20, true},
        {"4 colours (FLineBonus 4), a row of 5", 9, 4, 0,
         {"00000"}, {4, 0},
         1, 5, 4, false},
        {"4 colours, a row of 6", 9, 4, 0,
         {"", "333333"}, {3, 1},
         1, 6, 6, false},
    };
    // clang-format on
    for (const Row& row : table) {
        SCOPED_TRACE(row.situation);
        Game g(row.side, {.colours = row.colours});
        g.Place(row.picture);
        const Rows before = g.Cells();
        ASSERT_EQ(Balls(row.picture), row.removed);
        TfrmMain& frm = g.frm;
        frm.FLinesInRow = row.linesInRowBefore;
        frm.FBoard.FScore = 1000;
        const int free = frm.FBoard.FFreeCells;

        EXPECT_EQ(frm.RemoveLines(g.At(row.arrived.x(), row.arrived.y()), true), row.lines);

        EXPECT_EQ(frm.FBoard.FScore - 1000, row.gain);
        EXPECT_EQ(frm.RzLabel1->text(), QString::number(1000 + row.gain));
        EXPECT_EQ(frm.RzLabel1->Blinking(), row.blinks);
        EXPECT_EQ(frm.Timer1->isActive(), row.blinks);
        EXPECT_EQ(frm.FBoard.FFreeCells, free + row.removed);
        EXPECT_EQ(g.Cells(), EmptyBoard(row.side));
        const int linesInRow = row.linesInRowBefore + row.lines;
        EXPECT_EQ(frm.FLinesInRow, linesInRow);
        EXPECT_EQ(frm.lblNumberFinishedLines->text(), QString(linesInRow, u'o'));
        // The line stays on the screen through the pause and vanishes with the refresh after it.
        ASSERT_THAT(g.Pauses(), ElementsAre(200));
        EXPECT_EQ(g.Shows(g.shots[0].grid), before);
        EXPECT_EQ(g.Shows(g.shots[0].board), EmptyBoard(row.side));
        EXPECT_EQ(g.Screen(), EmptyBoard(row.side));
        EXPECT_THAT(g.Sounds(), IsEmpty());  // the callers play the sound
    }
}

// The score is a 32-bit number: a line that would carry it past the highest such number leaves
// it there, and the label shows it whole.
TEST(Lines, TheScoreStopsAtTheHighestItCanHold) {
    constexpr qint32 kHighest = std::numeric_limits<qint32>::max();
    const struct {
        qint32 before;
        qint32 after;
    } cases[] = {
        {999'999'995, 1'000'000'005},
        {kHighest - 10, kHighest},
        {kHighest - 9, kHighest},
        {kHighest, kHighest},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        Game g(9);
        g.Place({"00000"});
        g.frm.FBoard.FScore = c.before;
        EXPECT_EQ(g.frm.RemoveLines(g.At(4, 0), true), 1);
        EXPECT_EQ(g.frm.FBoard.FScore, c.after);
        EXPECT_EQ(g.frm.RzLabel1->text(), QString::number(c.after));
    }
}

// The magic runs table: a row of the Beginner board, R and B two colours, M magic, _ empty and
// (M) the magic ball that has just arrived.
TEST(Lines, TheMagicRunsTable) {
    // clang-format off
    const std::vector<RunCase> table = {
        {"R R (M) R R",       1, "_ _ _ _ _",     10},
        {"R R R R (M) B B",   1, "_ _ _ _ _ B B", 10},
        {"R R (M) B B",       0, "R R M B B",      0},
        {"R M (M) B B B",     1, "R _ _ _ _ _",   10},
        {"R R R M (M) _",     1, "_ _ _ _ _ _",   10},
        {"M M (M) M M",       1, "_ _ _ _ _",     10},
    };
    // clang-format on
    for (const RunCase& row : table) {
        CheckRun(row);
    }
}

// A split run of equal sides goes to the forward side, and the magic balls next to the arrived
// ball on the other side go with the winning side.
TEST(Lines, ASplitRunTakesTheLongerSideAndTheForwardSideOnATie) {
    // clang-format off
    const std::vector<RunCase> table = {
        {"R R R M (M) B B B B", 1, "R R R _ _ _ _ _ _", 12},
        {"R R R R M (M) B B B", 1, "_ _ _ _ _ _ B B B", 12},
        {"B B B B (M) M R R R", 1, "B B B B _ _ _ _ _", 10},
    };
    // clang-format on
    for (const RunCase& row : table) {
        CheckRun(row);
    }
}

TEST(Lines, ALineAlongEachAxisEndsAtTheEdgesOfTheBoard) {
    struct Row {
        const char* axis;
        Rows picture;
        QPoint arrived;
    };
    const std::vector<Row> table = {
        {"vertical, down to the bottom row",
         {"", "", "", "", "........0", "........0", "........0", "........0", "........0"},
         {8, 8}},
        {"vertical, from the top row", {"1", "1", "1", "1", "1"}, {0, 0}},
        {"horizontal, at the right edge", {"", "", "", "", "", "", "", "", "....22222"}, {8, 8}},
        {"diagonal down to the right, into the corner",
         {"", "", "", "", "....3", ".....3", "......3", ".......3", "........3"},
         {8, 8}},
        {"diagonal down to the left, from the corner",
         {"........4", ".......4", "......4", ".....4", "....4"},
         {8, 0}},
        {"a magic ball inside the run counts as its colour", {"", "", "55M55"}, {0, 2}},
        {"a run that starts on magic balls takes the first colour", {"", "", "MM666"}, {0, 2}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.axis);
        Game g(9);
        g.Place(row.picture);
        EXPECT_EQ(g.frm.RemoveLines(g.At(row.arrived.x(), row.arrived.y()), true), 1);
        EXPECT_EQ(g.Cells(), EmptyBoard(9));
        EXPECT_EQ(g.frm.FBoard.FScore, 10);
    }
}

// A call that finds no line changes nothing: no ball, no pause, no score, no label, no refresh.
TEST(Lines, RunsThatAreNoLineChangeNothing) {
    struct Row {
        const char* situation;
        int side;
        Rows picture;
        QPoint arrived;
    };
    const std::vector<Row> table = {
        {"one ball fewer than the line length", 9, {"0000"}, {0, 0}},
        {"five in a row on the Intermediate board", 11, {"", "00000"}, {4, 1}},
        {"a row does not go on into the next row", 9, {"......000", "00......."}, {8, 0}},
        {"a row of magic balls does not go on into the next row",
         9,
         {"......MMM", "MM......."},
         {8, 0}},
        {"a diagonal down to the right does not wrap",
         9,
         {".......0", "........0", "", "0", ".0", "..0"},
         {8, 1}},
        {"a diagonal down to the left does not wrap",
         9,
         {".0", "0.......0", ".......0", "......0"},
         {0, 1}},
        {"a vertical run ends at the bottom row",
         9,
         {"", "", "", "", "", "2", "2", "2", "2"},
         {0, 8}},
        {"another colour breaks the run", 9, {"00100"}, {0, 0}},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.situation);
        Game g(row.side);
        g.Place(row.picture);
        const Rows before = g.Cells();
        TfrmMain& frm = g.frm;
        frm.FLinesInRow = 2;
        frm.lblNumberFinishedLines->setText("oo");
        frm.RzLabel1->setText("not refreshed");
        const int free = frm.FBoard.FFreeCells;
        const QImage board = frm.FBoardBitmap;

        EXPECT_EQ(frm.RemoveLines(g.At(row.arrived.x(), row.arrived.y()), true), 0);

        EXPECT_EQ(g.Cells(), before);
        EXPECT_EQ(frm.FBoard.FFreeCells, free);
        EXPECT_EQ(frm.FBoard.FScore, 0);
        EXPECT_EQ(frm.FLinesInRow, 2);
        EXPECT_EQ(frm.lblNumberFinishedLines->text(), "oo");
        EXPECT_EQ(frm.RzLabel1->text(), "not refreshed");
        EXPECT_TRUE(frm.pbTopBalls->Snapshot().isNull());
        EXPECT_EQ(frm.FBoardBitmap, board);
        EXPECT_THAT(g.Pauses(), IsEmpty());
    }
}

TEST(Lines, WithoutScoringTheLineGoesAndTheScoreStays) {
    Game g(9);
    g.Place({"", "11111"});
    g.frm.FBoard.FScore = 40;
    EXPECT_EQ(g.frm.RemoveLines(g.At(2, 1), false), 1);
    EXPECT_EQ(g.Cells(), EmptyBoard(9));
    EXPECT_EQ(g.frm.FBoard.FScore, 40);
    EXPECT_FALSE(g.frm.RzLabel1->Blinking());
    EXPECT_EQ(g.frm.FLinesInRow, 1);
    EXPECT_EQ(g.frm.lblNumberFinishedLines->text(), "o");
    EXPECT_THAT(g.Pauses(), ElementsAre(200));
    EXPECT_EQ(g.Screen(), EmptyBoard(9));
}

TEST(Lines, RemoveBallEmptiesTheCellInTheBoardImageOnly) {
    Game g(9);
    g.Place({"", "", ".6"});
    const int cell = g.At(1, 2);
    g.frm.ToggleMarker(cell);
    g.frm.RemoveBall(cell);
    EXPECT_EQ(g.frm.FBoard.FCells[cell], kEmpty);
    EXPECT_EQ(g.frm.FBoard.FFreeCells, 81);
    EXPECT_EQ(g.Shows(g.frm.FBoardBitmap), EmptyBoard(9));
    EXPECT_THAT(g.Frames(g.frm.FBoardBitmap), IsEmpty());
    EXPECT_EQ(g.Screen()[2], ".6.......");  // not copied yet
    EXPECT_THAT(g.ScreenFrames(), ElementsAre(cell));
}

}  // namespace
