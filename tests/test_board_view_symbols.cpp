// Symbols on the balls: each ball its symbol sprite, a whole game drawn from the chosen sprites,
// and a switch in the middle of a game that redraws the board and the strip at once.

#include <gmock/gmock.h>

#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "BoardPixels.h"
#include "GameFixture.h"
#include "platform/PaintBox.h"

using boardpixels::Filled;
using boardpixels::FirstDifference;
using boardpixels::kWhite;
using game::EmptyGrid;
using game::Game;

namespace {

TEST(BoardViewSymbols, EachBallIsItsSymbolSpriteAndTheMagicBallKeepsItsMark) {
    Game g(9, game::Options{.symbols = true});
    for (int value = 0; value <= kMagic; ++value) {
        SCOPED_TRACE(value);
        const int cell = g.At(value, 4);
        g.frm.SetCell(cell, value);
        g.frm.DrawBall(cell);
        QImage symbol(25, 25, QImage::Format_RGB32);
        symbol.fill(kWhite);
        g.frm.imgDotsSymbols.Draw(symbol, 0, 0, value);
        const QImage shown = g.frm.pbGrid->Snapshot().copy(g.BallSquare(cell));
        EXPECT_EQ(shown, symbol.copy(0, 0, 24, 24));
        QImage plain(25, 25, QImage::Format_RGB32);
        plain.fill(kWhite);
        g.frm.imgDots.Draw(plain, 0, 0, value);
        if (value == kMagic) {
            EXPECT_EQ(shown, plain.copy(0, 0, 24, 24));
        } else {
            EXPECT_NE(shown, plain.copy(0, 0, 24, 24));
        }
    }
}

// Every screen of a short seeded game: a new game, then moves of the first ball to the first
// cell it can reach, each walking the ball step by step and throwing three more (or removing a
// line). The screens at every pause and at the end.
std::vector<game::Shot> PlaySeededGame(Game& g) {
    platform::SetRandSeed(20030424);
    g.frm.mnuGameNewClick(&g.frm);
    for (int move = 0; move < 6; ++move) {
        const auto& cells = g.frm.FBoard.FCells;
        const int ball =
            int(std::find_if(cells.begin(), cells.end(), [](qint8 v) { return v >= 0; }) -
                cells.begin());
        g.Click(ball);
        int target = -1;
        for (int cell = g.frm.FCellCount - 1; cell >= 0; --cell) {
            if (g.frm.FDistance[cell] > 0 && g.frm.FDistance[cell] < 127) {
                target = cell;
                break;
            }
        }
        if (target < 0) {
            break;
        }
        g.Click(target);
    }
    g.shots.push_back(
        {0, g.frm.pbGrid->Snapshot(), g.frm.pbTopBalls->Snapshot(), g.frm.FBoardBitmap});
    return g.shots;
}

std::string FirstDifferentShot(const std::vector<game::Shot>& a, const std::vector<game::Shot>& b) {
    if (a.size() != b.size()) {
        return "counts differ";
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].ms != b[i].ms || a[i].grid != b[i].grid || a[i].strip != b[i].strip ||
            a[i].board != b[i].board) {
            return "shot " + std::to_string(i) + " differs";
        }
    }
    return "same";
}

// With symbols on, the board, the moving ball, the thrown balls and the strip are drawn exactly
// as the plain drawing would draw them from the symbol sprites; with symbols off, the symbol
// sprites play no part at all.
TEST(BoardViewSymbols, TheWholeGameIsDrawnFromTheChosenSprites) {
    Game symbols(9, game::Options{.sound = false, .symbols = true});
    const std::vector<game::Shot> withSymbols = PlaySeededGame(symbols);

    Game swapped(9, game::Options{.sound = false});
    swapped.frm.imgDots = swapped.frm.imgDotsSymbols;
    EXPECT_EQ(FirstDifferentShot(PlaySeededGame(swapped), withSymbols), "same");

    Game plain(9, game::Options{.sound = false});
    const std::vector<game::Shot> withoutSymbols = PlaySeededGame(plain);
    Game noSymbolList(9, game::Options{.sound = false});
    noSymbolList.frm.imgDotsSymbols = TImageList(25, 25);
    EXPECT_EQ(FirstDifferentShot(PlaySeededGame(noSymbolList), withoutSymbols), "same");

    // The game walked, threw and showed its strip, and every ball showed its symbol.
    ASSERT_GT(withSymbols.size(), 20u);
    EXPECT_THAT(symbols.Pauses(), testing::Contains(50));
    EXPECT_EQ(symbols.Screen(), symbols.Cells());
    EXPECT_NE(withSymbols.back().grid, withoutSymbols.back().grid);
    EXPECT_NE(withSymbols.back().strip, withoutSymbols.back().strip);
}

// Turned on or off in the middle of a game, the board and the strip on the screen show at once
// what a game played that way from the start shows, the selected ball's frame included; a strip
// that shows no balls yet stays blank.
TEST(BoardViewSymbols, ASwitchRedrawsTheBoardAndTheStripAtOnce) {
    Game plain(9, game::Options{.sound = false});
    PlaySeededGame(plain);
    Game symbols(9, game::Options{.sound = false, .symbols = true});
    PlaySeededGame(symbols);
    for (Game* g : {&plain, &symbols}) {
        const auto& cells = g->frm.FBoard.FCells;
        g->Click(int(std::find_if(cells.begin(), cells.end(), [](qint8 v) { return v >= 0; }) -
                     cells.begin()));
    }
    ASSERT_EQ(plain.ScreenFrames().size(), 1u);
    const QImage plainGrid = plain.frm.pbGrid->Snapshot();
    const QImage plainStrip = plain.frm.pbTopBalls->Snapshot();

    plain.frm.FBallSymbols = true;
    plain.frm.RedrawBalls();
    EXPECT_EQ(FirstDifference(plain.frm.pbGrid->Snapshot(), symbols.frm.pbGrid->Snapshot()),
              "same");
    EXPECT_EQ(plain.frm.pbTopBalls->Snapshot(), symbols.frm.pbTopBalls->Snapshot());
    EXPECT_EQ(plain.frm.FBoardBitmap, symbols.frm.FBoardBitmap);

    plain.frm.FBallSymbols = false;
    plain.frm.RedrawBalls();
    EXPECT_EQ(FirstDifference(plain.frm.pbGrid->Snapshot(), plainGrid), "same");
    EXPECT_EQ(plain.frm.pbTopBalls->Snapshot(), plainStrip);

    // Before the first game the strip is blank, and a switch leaves it so.
    Game fresh(9);
    fresh.frm.FBallSymbols = true;
    fresh.frm.RedrawBalls();
    EXPECT_EQ(fresh.frm.FPreviewBitmap, Filled(72, kWhite).copy(0, 0, 72, 26));
    EXPECT_EQ(FirstDifference(fresh.frm.FBoardBitmap, EmptyGrid(9)), "same");
}

}  // namespace
