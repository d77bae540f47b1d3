// The supply of next balls, the magic ball, the throw and the growth of the number of colours.

#include <gmock/gmock.h>

#include <QLabel>

#include "GameFixture.h"

using game::Game;
using game::NoLines;
using game::Rows;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

TEST(Throwing, FillNextBallsMakesSlot2MagicOnExactlyTheDrawsAboveTheThreshold) {
    struct Row {
        int magicFreq;
        std::vector<int> magicDraws;
    };
    for (const Row& row : {Row{97, {98, 99}}, Row{94, {95, 96, 97, 98, 99}}}) {
        SCOPED_TRACE(row.magicFreq);
        Game g(9, {.magic = true, .magicFreq = row.magicFreq});
        std::vector<int> magicDraws;
        for (int draw = 0; draw < 100; ++draw) {
            ScriptedRandom random({4, 5, 6, draw});
            g.frm.FillNextBalls();
            ASSERT_THAT(random.requests, ElementsAre(7, 7, 7, 100));
            ASSERT_EQ(g.frm.FBoard.FNextBalls[0], 4);
            ASSERT_EQ(g.frm.FBoard.FNextBalls[1], 5);
            if (g.frm.FBoard.FNextBalls[2] == kMagic) {
                magicDraws.push_back(draw);
            } else {
                ASSERT_EQ(g.frm.FBoard.FNextBalls[2], 6);
            }
        }
        EXPECT_EQ(magicDraws, row.magicDraws);
    }
}

TEST(Throwing, WithMagicOffNoMagicDrawIsMade) {
    for (const int magicFreq : {0, 94, 97}) {
        SCOPED_TRACE(magicFreq);
        Game g(9, {.colours = 5, .magic = false, .magicFreq = magicFreq});
        g.frm.FBoard.FNextBalls = {0, 1, 2};
        ScriptedRandom random({4, 3, 2, 1});
        g.frm.FillNextBalls();
        EXPECT_THAT(g.frm.FBoard.FNextBalls, ElementsAre(4, 3, 2));
        EXPECT_EQ(g.frm.TakeNextBall(), 4);
        EXPECT_THAT(g.frm.FBoard.FNextBalls, ElementsAre(3, 2, 1));
        EXPECT_THAT(random.requests, ElementsAre(5, 5, 5, 5));
    }
}

TEST(Throwing, TakeNextBallShiftsTheStripAndMakesOnlySlot1Magic) {
    struct Row {
        const char* situation;
        std::array<qint8, 3> before;
        int magicFreq;
        std::deque<int> draws;
        int result;
        std::array<qint8, 3> after;
        std::vector<int> requests;
    };
    // Situation; strip before, threshold, draws (colour, then magic); taken, strip after, requests.
    // clang-format off
    const std::vector<Row> table = {
        {"the test fails",
         {1, 2, 3}, 97, {4, 97}, 1, {2, 3, 4}, {7, 100}},
        {"the test passes: the ball that was last becomes magic",
         {1, 2, 3}, 97, {4, 98}, 1, {2, 7, 4}, {7, 100}},
        {"frequent magic",
         {1, 2, 3}, 94, {0, 95}, 1, {2, 7, 0}, {7, 100}},
        {"slot 0 turns magic only by the shift",
         {1, 7, 3}, 97, {4, 0}, 1, {7, 3, 4}, {7, 100}},
        {"a magic ball in slot 0 is taken",
         {7, 2, 3}, 94, {5, 99}, 7, {2, 7, 5}, {7, 100}},
    };
    // clang-format on
    for (const Row& row : table) {
        SCOPED_TRACE(row.situation);
        Game g(9, {.magic = true, .magicFreq = row.magicFreq});
        g.frm.FBoard.FNextBalls = row.before;
        ScriptedRandom random(row.draws);
        EXPECT_EQ(g.frm.TakeNextBall(), row.result);
        EXPECT_EQ(g.frm.FBoard.FNextBalls, row.after);
        EXPECT_EQ(random.requests, row.requests);
    }
}

TEST(Throwing, TakeNextBallNeverPutsTheMagicBallIntoSlot2) {
    Game g(9, {.magic = true, .magicFreq = 94});
    for (int draw = 0; draw < 100; ++draw) {
        g.frm.FBoard.FNextBalls = {1, 2, 3};
        ScriptedRandom random({6, draw});
        g.frm.TakeNextBall();
        ASSERT_EQ(g.frm.FBoard.FNextBalls[0], 2);
        ASSERT_EQ(g.frm.FBoard.FNextBalls[2], 6);
    }
}

TEST(Throwing, TheBallLandsOnTheKthEmptyCellInIndexOrder) {
    struct Row {
        int k;
        QPoint cell;
    };
    // Balls on cells 0, 1, 3 and 5: the empty cells are 2, 4, 6, 7, ... 80 (77 of them).
    for (const Row& row :
         {Row{1, {2, 0}}, Row{2, {4, 0}}, Row{3, {6, 0}}, Row{4, {7, 0}}, Row{77, {8, 8}}}) {
        SCOPED_TRACE(row.k);
        Game g(9);
        g.Place({"01.2.3"});
        g.frm.FBoard.FNextBalls = {6, 5, 4};
        ScriptedRandom random({row.k - 1, 0});
        Rows expected = g.Cells();
        expected[row.cell.y()][row.cell.x()] = '6';

        g.frm.ThrowBalls(1);

        EXPECT_THAT(random.requests, ElementsAre(77, 7));
        EXPECT_EQ(g.Cells(), expected);
        EXPECT_EQ(g.frm.FBoard.FFreeCells, 76);
        EXPECT_THAT(g.Pauses(), ElementsAre(100));
        EXPECT_EQ(g.Screen(), expected);  // DrawBall copies the board to the screen
    }
}

TEST(Throwing, AThrowStopsWhenTheBoardIsFull) {
    Game g(9);
    Rows board = NoLines(9);
    board[4][4] = '.';
    g.Place(board);
    g.frm.FBoard.FNextBalls = {2, 3, 4};
    ScriptedRandom random({0, 5});

    g.frm.ThrowBalls(3);

    EXPECT_THAT(random.requests, ElementsAre(1, 7));
    EXPECT_EQ(g.frm.FBoard.FCells[g.At(4, 4)], 2);
    EXPECT_EQ(g.frm.FBoard.FFreeCells, 0);
    EXPECT_THAT(g.frm.FBoard.FNextBalls, ElementsAre(3, 4, 5));  // the balls not thrown stay
    EXPECT_THAT(g.Pauses(), ElementsAre(100));
    EXPECT_TRUE(g.Invariants());
}

TEST(Throwing, BallsOfAThrowLandInCellsThatALineOfTheSameThrowFreed) {
    Game g(9);
    g.Place({"0000"});
    g.frm.FBoard.FNextBalls = {0, 5, 6};
    // The first ball completes the row; the next two land on its first two cells.
    ScriptedRandom random({0, 1, 0, 2, 0, 3});

    g.frm.ThrowBalls(3);

    EXPECT_THAT(random.requests, ElementsAre(77, 7, 81, 7, 80, 7));
    EXPECT_EQ(g.Cells()[0], "56.......");
    EXPECT_EQ(g.frm.FBoard.FFreeCells, 79);
    EXPECT_EQ(g.frm.FBoard.FScore, 10);
    EXPECT_THAT(g.Pauses(), ElementsAre(100, 200, 100, 100));
    EXPECT_EQ(g.Screen(), g.Cells());
}

// Each thrown ball that completes a line pauses 200 ms and plays the removed-line sound; the
// count of lines in a row starts again from 0 with the throw, so only the second line earns the
// extra bonus.
TEST(Throwing, EachThrownLinePausesScoresAndSounds) {
    for (const bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        Game g(9, {.sound = sound});
        g.Place({"0000", "", "1111"});
        g.frm.FLinesInRow = 3;
        g.frm.lblNumberFinishedLines->setText("ooo");
        g.frm.FBoard.FNextBalls = {0, 3, 1};
        // Ball 0 on cell 4 (a line), ball 3 on cell 0, ball 1 on the 18th empty cell: (4, 2).
        ScriptedRandom random({0, 4, 0, 5, 17, 6});

        g.frm.ThrowBalls(3);

        EXPECT_THAT(random.requests, ElementsAre(73, 7, 77, 7, 76, 7));
        EXPECT_EQ(g.Cells()[0], "3........");
        EXPECT_EQ(g.Cells()[2], ".........");
        EXPECT_EQ(g.frm.FBoard.FScore, 10 + 20);
        EXPECT_EQ(g.frm.FLinesInRow, 2);
        EXPECT_EQ(g.frm.lblNumberFinishedLines->text(), "oo");
        EXPECT_THAT(g.Pauses(), ElementsAre(100, 200, 100, 100, 200));
        const std::vector<std::string> lineTwice = {"line", "line"};
        EXPECT_EQ(g.Sounds(), sound ? lineTwice : std::vector<std::string>{});
        EXPECT_THAT(g.frm.FBoard.FNextBalls, ElementsAre(4, 5, 6));
        EXPECT_TRUE(g.Invariants());
    }
}

TEST(Throwing, AThrowClearsTheLinesInARowEvenWhenNoBallIsThrown) {
    Game g(9);
    g.Place(NoLines(9));
    g.frm.FLinesInRow = 2;
    g.frm.lblNumberFinishedLines->setText("oo");
    ScriptedRandom random;
    g.frm.ThrowBalls(3);
    EXPECT_EQ(g.frm.FLinesInRow, 0);
    EXPECT_EQ(g.frm.lblNumberFinishedLines->text(), "");
    EXPECT_THAT(random.requests, IsEmpty());
    EXPECT_THAT(g.Pauses(), IsEmpty());
}

// The New command: reset, three next balls, then the opening throw of five in RedrawBoard.
TEST(Throwing, ANewGameOpensWithFiveBallsTheFirstThreeAsDrawn) {
    Game g(9);
    g.Place({"", "", "0123"});
    g.frm.FBoard.FScore = 30;
    ScriptedRandom random({1, 2, 3, 0, 4, 0, 5, 0, 6, 0, 0, 0, 1});

    g.frm.ResetGame();
    g.frm.FillNextBalls();
    g.frm.RedrawBoard();

    EXPECT_THAT(random.requests, ElementsAre(7, 7, 7, 81, 7, 80, 7, 79, 7, 78, 7, 77, 7));
    Rows expected(9, ".........");
    expected[0] = "12345....";
    EXPECT_EQ(g.Cells(), expected);
    EXPECT_EQ(g.Screen(), expected);
    EXPECT_EQ(g.frm.FBoard.FFreeCells, 76);
    EXPECT_EQ(g.frm.FBoard.FScore, 0);
    EXPECT_EQ(g.frm.RzLabel1->text(), "0");
    EXPECT_THAT(g.frm.FBoard.FNextBalls, ElementsAre(6, 0, 1));
    EXPECT_THAT(g.Pauses(), ElementsAre(100, 100, 100, 100, 100));
    // Each ball appears on the screen before its pause.
    EXPECT_EQ(g.Shows(g.shots[0].grid)[0], "1........");
    EXPECT_EQ(g.Shows(g.shots[3].grid)[0], "1234.....");
    EXPECT_FALSE(g.frm.pbTopBalls->Snapshot().isNull());
}

// The growth rule on its own: colours in play and line bonus by the score at the step.
TEST(Throwing, TheColourGrowthTable) {
    struct Row {
        int startedWith;
        int score;
        int colours;
        int lineBonus;
    };
    // Started with, score at the step: colours in play, line bonus.
    // clang-format off
    const std::vector<Row> table = {
        {4, 0, 4, 4},    {4, 499, 4, 4},   {4, 500, 5, 6},   {4, 999, 5, 6},
        {4, 1000, 6, 8}, {4, 1499, 6, 8},  {4, 1500, 7, 10}, {4, 9000, 7, 10},
        {5, 499, 5, 6},  {5, 500, 6, 8},   {5, 1000, 7, 10}, {5, 1500, 7, 10},
        {6, 499, 6, 8},  {6, 500, 7, 10},  {6, 1000, 7, 10}, {6, 1500, 7, 10},
        {7, 499, 7, 10}, {7, 500, 7, 10},  {7, 1000, 7, 10}, {7, 1500, 7, 10},
    };
    // clang-format on
    for (const Row& row : table) {
        SCOPED_TRACE(testing::Message() << row.startedWith << " colours, score " << row.score);
        Game g(9, {.colours = row.startedWith});
        g.frm.FBoard.FScore = row.score;
        g.frm.GrowColours();
        EXPECT_EQ(g.frm.FColours, row.colours);
        EXPECT_EQ(g.frm.FLineBonus, row.lineBonus);
        EXPECT_EQ(g.frm.FBaseColours, row.startedWith);
    }
}

// Reaching 500 points through a thrown line adds no colour; the next move that completes a line
// does.
TEST(Throwing, ThrownLinesAloneDoNotGrowTheColours) {
    Game g(9, {.colours = 4});
    g.Place({"0000", "", "", "", "3333", "", "....3", "", "........1"});
    g.frm.FBoard.FScore = 496;
    g.frm.FBoard.FNextBalls = {0, 1, 2};
    {
        ScriptedRandom random({0, 0, 0, 0, 0, 0});
        g.Click(g.At(8, 8));
        g.Click(g.At(8, 7));  // no line: the throw, whose first ball completes row 0
        EXPECT_THAT(random.requests, ElementsAre(71, 4, 75, 4, 74, 4));
    }
    EXPECT_EQ(g.frm.FBoard.FScore, 500);
    EXPECT_EQ(g.frm.FColours, 4);
    EXPECT_EQ(g.frm.FLineBonus, 4);
    {
        ScriptedRandom random({0, 0, 0, 0, 0, 0});
        g.Click(g.At(8, 7));
        g.Click(g.At(8, 8));  // a move with no line at 500 points: still no new colour
        EXPECT_THAT(random.requests, ElementsAre(73, 4, 72, 4, 71, 4));
    }
    EXPECT_EQ(g.frm.FColours, 4);
    EXPECT_EQ(g.frm.FLineBonus, 4);

    g.Click(g.At(4, 6));
    g.Click(g.At(4, 4));  // completes row 4, the first line since the last throw
    EXPECT_EQ(g.frm.FBoard.FScore, 500 + 4);
    EXPECT_EQ(g.frm.FColours, 5);
    EXPECT_EQ(g.frm.FLineBonus, 6);
    EXPECT_TRUE(g.Invariants());
}

}  // namespace
