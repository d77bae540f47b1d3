// The board view pixel by pixel: the grid, the frames, the balls, the strip of next balls, the
// three board sizes and the repaint.

#include <gmock/gmock.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalSpy>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "GameFixture.h"
#include "platform/PaintBox.h"
#include "platform/RzLabel.h"
#include "platform/RzPanel.h"
#include "uAbout.h"
#include "uNewHighScore.h"

using game::EmptyGrid;
using game::Game;
using game::kRed;
using game::Rows;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kGreen = 0xFF008000;

// The first pixel where two images differ, or "same".
std::string FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return "sizes differ";
    }
    if (a == b) {
        return "same";
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return "differ at " + std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    return "same";
}

QImage Filled(int side, QRgb colour) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

class BoardViewSides : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Levels, BoardViewSides, testing::Values(9, 11, 15));

TEST_P(BoardViewSides, TheEmptyGridIsBlackLinesOnWhite) {
    const int n = GetParam();
    Game g(n);
    EXPECT_EQ(FirstDifference(g.frm.FBoardBitmap, EmptyGrid(n)), "same");
    // Frames and balls drawn before make no difference to the next grid.
    g.Place({"0123456M"});
    g.frm.ToggleMarker(g.At(1, 0));
    g.frm.ToggleMarker(g.At(n - 1, n - 1));
    g.frm.ClearBoardImage();
    EXPECT_EQ(FirstDifference(g.frm.FBoardBitmap, EmptyGrid(n)), "same");
}

TEST_P(BoardViewSides, TheWindowAndTheBoardAreaTakeTheBoardsSize) {
    const int n = GetParam();
    Game g(n == 15 ? 9 : 15);
    const QImage old = g.frm.FBoardBitmap;
    g.frm.SetBoardSize(n);
    const int side = 27 * n + 1;
    // The corner pixel belongs to no line and is never drawn: it keeps the old image's pixel
    // there, or the white of new area.
    const QPoint corner(27 * n, 27 * n);
    EXPECT_EQ(g.frm.FBoardBitmap.pixel(corner),
              old.rect().contains(corner) ? old.pixel(corner) : kWhite);
    EXPECT_EQ(g.frm.centralWidget()->size(), QSize(27 * n + 18, 27 * n + 53));
    EXPECT_EQ(g.frm.pbGrid->size(), QSize(side, side));
    EXPECT_EQ(g.frm.FBoardBitmap.size(), QSize(side, side));
    EXPECT_EQ(g.frm.FPreviewBitmap.size(), QSize(72, 26));
    // The closing lines lie at 27n; the bottom row keeps its distances to the edges.
    EXPECT_EQ(g.frm.FBoardBitmap.pixel(27 * n, 5), kBlack);
    EXPECT_EQ(g.frm.FBoardBitmap.pixel(5, 27 * n), kBlack);
    EXPECT_EQ(g.frm.FBoardBitmap.pixel(27 * n - 1, 5), kWhite);
    const QSize client = g.frm.centralWidget()->size();
    EXPECT_EQ(client.height() - g.frm.RzLabel1->geometry().bottom(), 4);
    EXPECT_EQ(g.frm.RzLabel1->x(), 8);
    EXPECT_EQ(client.width() - g.frm.RzPanel1->geometry().right(), 9);
    EXPECT_EQ(client.height() - g.frm.RzPanel1->geometry().bottom(), 4);
    EXPECT_EQ(client.width() - g.frm.lblNumberFinishedLines->geometry().right(), 101);
}

TEST(BoardView, TheFrameIsARedRingThatASecondToggleUndoesExactly) {
    Game g(9);
    for (const int cell : {0, 40, 8, 72, 80}) {
        SCOPED_TRACE(cell);
        const QImage before = g.frm.FBoardBitmap;
        g.frm.ToggleMarker(cell);
        QImage expected = before;
        for (const QPoint& p : g.Ring(cell)) {
            expected.setPixel(p, kRed);
        }
        EXPECT_EQ(FirstDifference(g.frm.FBoardBitmap, expected), "same");
        EXPECT_EQ(g.frm.pbGrid->Snapshot(), g.frm.FBoardBitmap);
        EXPECT_THAT(g.Frames(g.frm.FBoardBitmap), ElementsAre(cell));
        g.frm.ToggleMarker(cell);
        EXPECT_EQ(FirstDifference(g.frm.FBoardBitmap, before), "same");
    }
}

// On any colours the ring keeps red and turns green and blue over; the inside stays.
TEST(BoardView, TheFrameTransformsOnlyTheRingPixels) {
    Game g(9);
    const int cell = g.At(3, 5);
    const QRect interior(27 * 3 + 1, 27 * 5 + 1, 26, 26);
    for (int y = interior.top(); y <= interior.bottom(); ++y) {
        for (int x = interior.left(); x <= interior.right(); ++x) {
            g.frm.FBoardBitmap.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
        }
    }
    const QImage before = g.frm.FBoardBitmap;
    g.frm.ToggleMarker(cell);
    QImage expected = before;
    for (const QPoint& p : g.Ring(cell)) {
        const QRgb pixel = before.pixel(p);
        expected.setPixel(p, qRgb(qRed(pixel), 255 - qGreen(pixel), 255 - qBlue(pixel)));
    }
    EXPECT_EQ(FirstDifference(g.frm.FBoardBitmap, expected), "same");
    g.frm.ToggleMarker(cell);
    EXPECT_EQ(FirstDifference(g.frm.FBoardBitmap, before), "same");
}

TEST(BoardView, TheFrameSurroundsABallWithNoGapAndNoOverlap) {
    Game g(9);
    g.Place({"", "", "", "", "....M"});
    const int cell = g.At(4, 4);
    const QImage before = g.frm.FBoardBitmap;
    g.frm.ToggleMarker(cell);
    QImage expected = before;
    for (const QPoint& p : g.Ring(cell)) {
        expected.setPixel(p, kRed);
    }
    EXPECT_EQ(FirstDifference(g.frm.FBoardBitmap, expected), "same");
    EXPECT_EQ(g.frm.FBoardBitmap.copy(g.BallSquare(cell)), g.Ball(kMagic));
    // The ring is the outermost ring of the interior and the ball fills what it encloses.
    const QRect ring = QRect(27 * 4 + 1, 27 * 4 + 1, 26, 26);
    EXPECT_EQ(ring.adjusted(1, 1, -1, -1), g.BallSquare(cell));
    EXPECT_EQ(g.frm.FBoardBitmap.pixel(27 * 4, 27 * 4 + 5), kBlack);
    g.frm.ToggleMarker(cell);
    EXPECT_EQ(FirstDifference(g.frm.FBoardBitmap, before), "same");
}

TEST(BoardView, ABallIsItsSpriteCutTo24SquareTwoPixelsInsideItsCell) {
    for (int value = 0; value <= kMagic; ++value) {
        SCOPED_TRACE(value);
        Game g(9);
        const int cell = g.At(value, value % 3 + 2);
        // White sprite pixels are drawn too: paint the interior blue first.
        const QRect interior(27 * (cell % 9) + 1, 27 * (cell / 9) + 1, 26, 26);
        for (int y = interior.top(); y <= interior.bottom(); ++y) {
            for (int x = interior.left(); x <= interior.right(); ++x) {
                g.frm.FBoardBitmap.setPixel(x, y, kBlue);
            }
        }
        QImage expected = g.frm.FBoardBitmap;
        const QImage ball = g.Ball(value);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                expected.setPixel(g.BallSquare(cell).topLeft() + QPoint(x, y), ball.pixel(x, y));
            }
        }
        g.frm.SetCell(cell, value);
        g.frm.DrawBall(cell);
        EXPECT_EQ(FirstDifference(g.frm.FBoardBitmap, expected), "same");
        EXPECT_EQ(g.frm.pbGrid->Snapshot(), g.frm.FBoardBitmap);
        // The sprites show something and carry no pure yellow, so they are drawn whole.
        EXPECT_NE(ball, Filled(24, kWhite));
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 25; ++x) {
                ASSERT_NE(g.frm.imgDots.Picture(value).pixel(x, y), kYellow);
            }
        }
    }
}

// Pure yellow leaves the board pixel; every other colour, white included, replaces it; the
// sprite's last row and column are cut off; pixels the list masks out come out white.
TEST(BoardView, YellowInABallIsTransparent) {
    Game g(9);
    QImage picture(25, 25, QImage::Format_RGB32);
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) {
            const QRgb near = x < 8 ? kYellow : x < 16 ? kWhite : kGreen;
            picture.setPixel(x, y, x == 24 || y == 24 ? 0xFFFF00FF : near);
        }
    }
    picture.setPixel(20, 3, 0xFFFFFF01);  // almost yellow is a colour like any other
    QImage mask = Filled(25, kBlack);
    mask.setPixel(20, 20, kWhite);  // transparent in the list
    g.frm.imgDots = TImageList(25, 25);
    g.frm.imgDots.Add(picture, mask);

    const int cell = g.At(2, 1);
    const QRect interior(27 * 2 + 1, 27 + 1, 26, 26);
    for (int y = interior.top(); y <= interior.bottom(); ++y) {
        for (int x = interior.left(); x <= interior.right(); ++x) {
            g.frm.FBoardBitmap.setPixel(x, y, kBlue);
        }
    }
    g.frm.SetCell(cell, 0);
    g.frm.DrawBall(cell);

    const QPoint at = g.BallSquare(cell).topLeft();
    const QImage& board = g.frm.FBoardBitmap;
    EXPECT_EQ(board.pixel(at + QPoint(0, 0)), kBlue);
    EXPECT_EQ(board.pixel(at + QPoint(7, 23)), kBlue);
    EXPECT_EQ(board.pixel(at + QPoint(8, 0)), kWhite);
    EXPECT_EQ(board.pixel(at + QPoint(15, 12)), kWhite);
    EXPECT_EQ(board.pixel(at + QPoint(16, 5)), kGreen);
    EXPECT_EQ(board.pixel(at + QPoint(23, 23)), kGreen);
    EXPECT_EQ(board.pixel(at + QPoint(20, 3)), 0xFFFFFF01);
    EXPECT_EQ(board.pixel(at + QPoint(20, 20)), kWhite);
    EXPECT_EQ(board.pixel(at + QPoint(24, 10)), kBlue);  // the cut column: the frame ring
    EXPECT_EQ(board.pixel(at + QPoint(10, 24)), kBlue);
    EXPECT_EQ(board.pixel(at + QPoint(-1, 10)), kBlue);
}

TEST(BoardView, EraseCellWipesTheBallAndTheFrameInTheImageOnly) {
    Game g(9);
    g.Place({"", "", "", "", "....5", "....6"});
    const int cell = g.At(4, 4);
    g.frm.ToggleMarker(cell);
    const QImage screen = g.frm.pbGrid->Snapshot();
    g.frm.EraseCell(cell);
    Rows expected(9, ".........");
    expected[5] = "....6....";
    EXPECT_EQ(g.Shows(g.frm.FBoardBitmap), expected);
    EXPECT_THAT(g.Frames(g.frm.FBoardBitmap), IsEmpty());
    // Nothing but the interiors changed: with the ball below erased too, the grid is bare.
    g.frm.EraseCell(g.At(4, 5));
    EXPECT_EQ(FirstDifference(g.frm.FBoardBitmap, EmptyGrid(9)), "same");
    EXPECT_EQ(g.frm.pbGrid->Snapshot(), screen);  // not copied to the screen
}

// The strip's slots from the real sprites: each slot resembles its sprite more than any other.
TEST(BoardView, TheStripShowsTheNextBallsLeftToRight) {
    Game g(9);
    const auto meanColour = [](const QImage& image, QRect area) {
        double r = 0, gr = 0, b = 0;
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (pixel != kWhite) {
                    r += qRed(pixel);
                    gr += qGreen(pixel);
                    b += qBlue(pixel);
                    ++n;
                }
            }
        }
        return std::array<double, 3>{r / n, gr / n, b / n};
    };
    std::vector<std::array<double, 3>> spriteMeans;
    for (int value = 0; value <= kMagic; ++value) {
        spriteMeans.push_back(meanColour(g.Ball(value), QRect(0, 0, 24, 24)));
    }
    const auto nearest = [&](const std::array<double, 3>& mean) {
        int best = -1;
        double bestDistance = 1e9;
        for (int value = 0; value <= kMagic; ++value) {
            double d = 0;
            for (int i = 0; i < 3; ++i) {
                d += (mean[i] - spriteMeans[value][i]) * (mean[i] - spriteMeans[value][i]);
            }
            if (d < bestDistance) {
                bestDistance = d;
                best = value;
            }
        }
        return best;
    };
    for (const std::array<qint8, 3> next : {std::array<qint8, 3>{0, 1, 2}, {3, 4, 5}, {6, 7, 0}}) {
        g.frm.FPreviewBitmap.fill(kWhite);
        g.frm.FBoard.FNextBalls = next;
        g.frm.DrawPreview();
        const QImage& strip = g.frm.FPreviewBitmap;
        for (int slot = 0; slot < 3; ++slot) {
            EXPECT_EQ(nearest(meanColour(strip, QRect(24 * slot, 0, 24, 24))), next[slot]) << slot;
        }
        for (int x = 0; x < 72; ++x) {
            ASSERT_EQ(strip.pixel(x, 24), kWhite);
            ASSERT_EQ(strip.pixel(x, 25), kWhite);
        }
        EXPECT_EQ(g.frm.pbTopBalls->Snapshot(), strip);
    }
}

// A slot drawn over an earlier ball shows the earlier ball where the new sprite is white, and
// the whole 25 x 25 sprite is shrunk into the slot.
TEST(BoardView, AStripSlotIsDrawnOverWithoutClearing) {
    Game g(9);
    QImage halfBlue = Filled(25, kWhite);
    QImage frameGreen = Filled(25, kWhite);
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 25; ++x) {
            if (x >= 13) {
                halfBlue.setPixel(x, y, kBlue);
            }
            if (x == 24 || y == 24) {
                frameGreen.setPixel(x, y, kGreen);
            }
        }
    }
    g.frm.imgDots = TImageList(25, 25);
    g.frm.imgDots.Add(Filled(25, kRed), Filled(25, kBlack));
    g.frm.imgDots.Add(halfBlue, Filled(25, kBlack));
    g.frm.imgDots.Add(frameGreen, Filled(25, kBlack));

    g.frm.DrawPreviewBall(0, 1);
    g.frm.DrawPreviewBall(1, 1);
    g.frm.DrawPreviewBall(2, 2);

    const QImage& strip = g.frm.FPreviewBitmap;
    EXPECT_EQ(strip.pixel(24 + 2, 5), kRed);  // white in the new sprite: the old one shows
    EXPECT_EQ(strip.pixel(24 + 9, 20), kRed);
    EXPECT_EQ(strip.pixel(24 + 15, 5), kBlue);
    EXPECT_EQ(strip.pixel(24 + 23, 23), kBlue);
    EXPECT_EQ(strip.pixel(23, 5), kWhite);        // slot 0 untouched
    EXPECT_EQ(strip.pixel(48 + 23, 10), kGreen);  // the sprite's last column reaches the slot
    EXPECT_EQ(strip.pixel(48 + 10, 23), kGreen);
    EXPECT_EQ(strip.pixel(48 + 10, 10), kWhite);
    for (int x = 0; x < 72; ++x) {
        EXPECT_EQ(strip.pixel(x, 24), kWhite);
    }
    EXPECT_EQ(g.frm.pbTopBalls->Snapshot(), strip);
}

// Every score shows whole in its label. A score that the label's own font shows whole is drawn in
// it, every pixel as before: up to four digits whatever the font, five in Arial's digits. A longer
// one is drawn in the largest smaller font that holds it, nothing of it cut off at the edge.
TEST(BoardView, EveryScoreShowsWholeAndTheUsualOnesInTheLabelsFont) {
    Game g(9);
    TRzLabel& label = *g.frm.RzLabel1;
    const QFont designed = label.font();
    QWidget& client = *g.frm.centralWidget();
    const QColor background = client.palette().color(QPalette::Window);
    for (const qint32 score : {0, 7, 12345, 88888, 99999, 100000, 123456, 1'000'000'000,
                               std::numeric_limits<qint32>::max()}) {
        SCOPED_TRACE(score);
        g.frm.FBoard.FScore = score;
        g.frm.ShowScore();
        const QString text = QString::number(score);
        const bool fits = QFontMetrics(designed).horizontalAdvance(text) + 1 <= label.width();
        EXPECT_TRUE(fits || score > 9999);
        const QFont shown = label.PaintFont();
        EXPECT_EQ(shown == designed, fits);
        EXPECT_LE(QFontMetrics(shown).horizontalAdvance(text) + 1, label.width());
        const QImage drawn = client.grab(label.geometry()).toImage();
        const int last = drawn.width() - 1;
        for (int y = 0; y < drawn.height(); ++y) {
            ASSERT_EQ(drawn.pixelColor(last, y), background) << "at y " << y;
        }
    }
}

TEST(BoardView, ShowScoreAndRefreshStatusBringTheStateToTheScreen) {
    Game g(9);
    g.Place({"12"});
    g.frm.FBoard.FScore = 1234567;
    g.frm.FBoard.FNextBalls = {4, 5, 6};
    g.frm.ShowScore();
    EXPECT_EQ(g.frm.RzLabel1->text(), "1234567");
    g.frm.FBoard.FScore = 0;
    g.frm.pbGrid->CopyImage(QImage());
    g.frm.RefreshStatus();
    EXPECT_EQ(g.frm.RzLabel1->text(), "0");
    EXPECT_EQ(g.frm.pbGrid->Snapshot(), g.frm.FBoardBitmap);
    EXPECT_EQ(g.frm.pbTopBalls->Snapshot(), g.frm.FPreviewBitmap);
    EXPECT_NE(g.frm.FPreviewBitmap, QImage(72, 26, QImage::Format_RGB32));
}

// A repaint in the middle of a game shows the board and the strip as they were.
TEST(BoardView, ARepaintInMidGameShowsTheSameBoard) {
    Game g(9);
    g.Place({"0", "", "..1", "", "", "", "", "", "........M"});
    g.frm.FBoard.FNextBalls = {2, 3, 7};
    g.frm.RefreshStatus();
    g.Click(0);
    const QImage board = g.frm.FBoardBitmap;
    const QImage strip = g.frm.FPreviewBitmap;
    g.frm.pbGrid->CopyImage(Filled(244, kBlack));
    g.frm.pbTopBalls->CopyImage(QImage());

    // Rendering the window runs its paint event, and then paints pbGrid with what it was given.
    const QImage window = g.frm.grab().toImage().convertToFormat(QImage::Format_RGB32);

    EXPECT_EQ(g.frm.pbGrid->Snapshot(), board);
    EXPECT_EQ(g.frm.pbTopBalls->Snapshot(), strip);
    EXPECT_THAT(g.ScreenFrames(), ElementsAre(0));
    const QPoint at = g.frm.pbGrid->mapTo(&g.frm, QPoint(0, 0));
    EXPECT_EQ(FirstDifference(window.copy(QRect(at, QSize(244, 244))), board), "same");
}

// ---------------------------------------------------------------------------------------------
// Symbols on the balls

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

// ---------------------------------------------------------------------------------------------
// At every desktop scale. Qt reads its scale factor once per process, so each scale runs in a
// child process of this binary.

// The pixels a window's backing store holds: what its next flush puts on the screen, partial
// repaints included.
QImage BackingStore(QWidget& window) {
    const auto* image = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    return image ? image->convertToFormat(QImage::Format_RGB32) : QImage();
}

// The first device pixel where the window does not show the image as k x k blocks from the
// first whole device pixel of the area, or "same".
std::string FirstMisshown(const QImage& window, const QWidget& area, const QImage& image,
                          qreal ratio, int k) {
    const QPointF origin = area.mapTo(area.window(), QPointF(0, 0)) * ratio;
    const int left = static_cast<int>(std::ceil(origin.x()));
    const int top = static_cast<int>(std::ceil(origin.y()));
    if (left + image.width() * k > window.width() || top + image.height() * k > window.height()) {
        return "not shown whole";
    }
    for (int y = 0; y < image.height() * k; ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(window.constScanLine(top + y)) + left;
        const auto* own = reinterpret_cast<const QRgb*>(image.constScanLine(y / k));
        for (int x = 0; x < image.width() * k; ++x) {
            if (shown[x] != own[x / k]) {
                return "differ at device pixel " + std::to_string(left + x) + "," +
                       std::to_string(top + y);
            }
        }
    }
    return "same";
}

// The device pixels of the window's client area in a picture of the window.
QImage ClientArea(const TfrmMain& frm, const QImage& window) {
    const qreal ratio = frm.devicePixelRatio();
    const QRect client = frm.centralWidget()->geometry();
    return window.copy(QRect(client.topLeft() * ratio, client.size() * ratio));
}

// The picture with each pixel made a zoom x zoom block.
QImage Enlarged(const QImage& picture, int zoom) {
    QImage large(picture.size() * zoom, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y / zoom));
        auto* to = reinterpret_cast<QRgb*>(large.scanLine(y));
        for (int x = 0; x < large.width(); ++x) {
            to[x] = from[x / zoom];
        }
    }
    return large;
}

// A press at the centre of a device pixel of the window, as Qt delivers a real one: the widget's
// point rounded to whole logical pixels, the window's point exact. Returns the point reported.
QPoint PressAtDevicePixel(TPaintBox& box, qreal ratio, int x, int y) {
    QSignalSpy down(&box, &TPaintBox::MouseDown);
    const QPointF inWindow = QPointF(x + 0.5, y + 0.5) / ratio;
    const QPointF local = box.mapFrom(box.window(), inWindow.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, local, inWindow, box.mapToGlobal(local),
                      Qt::RightButton, Qt::RightButton, {});
    QCoreApplication::sendEvent(&box, &press);
    return down.count() == 1 ? QPoint(down[0][2].toInt(), down[0][3].toInt()) : QPoint(-9, -9);
}

TEST(BoardViewScaled, DISABLED_LayoutPixelsAndPresses) {
    Game g(9, game::Options{.sound = false});
    TfrmMain& frm = g.frm;
    const qreal ratio = frm.devicePixelRatio();
    ASSERT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    const int k = platform::PixelsPerImagePixel(ratio);

    // The board at (8, 8) with its margins, the bottom row below it: the score at the left, the
    // panel holding the strip at the right, the marks 7 pixels left of the panel.
    const QSize board = frm.pbGrid->size();
    const QSize strip = frm.pbTopBalls->size();
    const QSize client = frm.centralWidget()->size();
    EXPECT_GE(board.width() * ratio, 244 * k);
    EXPECT_GE(strip.width() * ratio, 72 * k);
    EXPECT_GE(strip.height() * ratio, 26 * k);
    EXPECT_EQ(frm.pbGrid->pos(), QPoint(8, 8));
    // As wide as the board with its margins, or the bottom row where that is wider.
    EXPECT_EQ(client, QSize(std::max(board.width() + 17, 8 + 89 + 7 + 57 + 7 + strip.width() + 21),
                            board.height() + 15 + strip.height() + 11));
    EXPECT_EQ(frm.RzPanel1->geometry(), QRect(QPoint(client.width() - 8 - strip.width() - 13,
                                                     client.height() - 3 - strip.height() - 11),
                                              strip + QSize(13, 11)));
    EXPECT_EQ(frm.pbTopBalls->pos(), QPoint(6, 5));
    EXPECT_EQ(frm.RzPanel1->y(), frm.pbGrid->geometry().bottom() + 5);
    EXPECT_EQ(frm.RzLabel1->geometry(), QRect(8, client.height() - 36, 89, 33));
    EXPECT_EQ(frm.lblNumberFinishedLines->geometry().right() + 8, frm.RzPanel1->x());
    EXPECT_GT(frm.lblNumberFinishedLines->x(), frm.RzLabel1->geometry().right());

    // The window shown, then changed by partial copies only: balls, a frame, the strip.
    frm.show();
    QCoreApplication::processEvents();
    g.Place({"0", "", "..1", "", "....M", "", "", "", "........6"});
    frm.ToggleMarker(g.At(2, 2));
    frm.FBoard.FNextBalls = {2, 3, 7};
    frm.DrawPreview();
    const QImage window = BackingStore(frm);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(FirstMisshown(window, *frm.pbGrid, frm.FBoardBitmap, ratio, k), "same");
    EXPECT_EQ(FirstMisshown(window, *frm.pbTopBalls, frm.FPreviewBitmap, ratio, k), "same");

    // The balls with their symbols, switched on as OK in the options does, then a move: the
    // walking ball, the thrown ones and the strip are as sharp.
    frm.FBallSymbols = true;
    frm.RedrawBalls();
    g.Click(g.At(0, 0));
    g.Click(g.At(1, 0));
    EXPECT_THAT(g.Pauses(), testing::Contains(50));
    EXPECT_EQ(g.Shows(frm.FBoardBitmap), g.Cells());
    const QImage withSymbols = BackingStore(frm);
    EXPECT_EQ(FirstMisshown(withSymbols, *frm.pbGrid, frm.FBoardBitmap, ratio, k), "same");
    EXPECT_EQ(FirstMisshown(withSymbols, *frm.pbTopBalls, frm.FPreviewBitmap, ratio, k), "same");

    // At zooms 2 and 3 as at 1 (the screen has room for them: big.json), with zoom x k device
    // pixels per board pixel: every control zoom times as far from its corner and as large, the
    // board and the strip each pixel a block of that side, and where the ratio is whole, the
    // whole client area the picture at zoom 1 enlarged; back at zoom 1, exactly that picture.
    const QImage atOne = ClientArea(frm, BackingStore(frm));
    const QSize clientAtOne = frm.centralWidget()->size();
    for (const int zoom : {2, 3, 1}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        frm.SetZoom(zoom);
        ASSERT_EQ(frm.ZoomShown(), zoom);
        QCoreApplication::processEvents();
        const int f = zoom * k;
        const QSize client = frm.centralWidget()->size();
        EXPECT_EQ(frm.pbGrid->size(), platform::ScreenSize({244, 244}, ratio, zoom));
        EXPECT_EQ(frm.pbGrid->pos(), QPoint(8, 8) * zoom);
        EXPECT_EQ(frm.pbTopBalls->pos(), QPoint(6, 5) * zoom);
        EXPECT_EQ(frm.RzLabel1->geometry(),
                  QRect(8 * zoom, client.height() - 36 * zoom, 89 * zoom, 33 * zoom));
        EXPECT_EQ(frm.lblNumberFinishedLines->geometry().right() + 1 + 7 * zoom, frm.RzPanel1->x());
        EXPECT_EQ(frm.RzPanel1->geometry().bottom(), client.height() - 1 - 3 * zoom);
        EXPECT_EQ(frm.RzPanel1->size(), frm.pbTopBalls->size() + QSize(13, 11) * zoom);
        const QImage zoomed = BackingStore(frm);
        EXPECT_EQ(FirstMisshown(zoomed, *frm.pbGrid, frm.FBoardBitmap, ratio, f), "same");
        EXPECT_EQ(FirstMisshown(zoomed, *frm.pbTopBalls, frm.FPreviewBitmap, ratio, f), "same");
        if (ratio == k) {
            EXPECT_EQ(client, clientAtOne * zoom);
            EXPECT_EQ(FirstDifference(ClientArea(frm, zoomed), Enlarged(atOne, zoom)), "same");
        }
    }

    // A press on a device pixel names the board pixel shown there: across the row through the
    // middle of the cells of row 4 and down the column through the middle of column 4, from
    // before the board's first pixel to past its closing line; at zoom 1 every device pixel, at
    // zooms 2 and 3 the first two, the middle and the last two of every cell.
    for (const int zoom : {1, 2, 3}) {
        SCOPED_TRACE("presses at zoom " + std::to_string(zoom));
        frm.SetZoom(zoom);
        const int f = zoom * k;
        const QPointF origin = frm.pbGrid->mapTo(&frm, QPointF(0, 0)) * ratio;
        const int left = static_cast<int>(std::ceil(origin.x()));
        const int top = static_cast<int>(std::ceil(origin.y()));
        const int middle = (27 * 4 + 13) * f;
        const auto pixel = [f](int device) {
            return static_cast<int>(std::floor(static_cast<double>(device) / f));
        };
        std::vector<int> along = {-1};
        for (int d = 0; d < 245 * f; ++d) {
            const int inCell = d % (27 * f);
            if (zoom == 1 || inCell < 2 || inCell == 27 * f / 2 || inCell >= 27 * f - 2 ||
                d >= 27 * 9 * f) {
                along.push_back(d);
            }
        }
        for (const int d : along) {
            ASSERT_EQ(PressAtDevicePixel(*frm.pbGrid, ratio, left + d, top + middle),
                      QPoint(pixel(d), 27 * 4 + 13))
                << "device column " << left + d;
            ASSERT_EQ(PressAtDevicePixel(*frm.pbGrid, ratio, left + middle, top + d),
                      QPoint(27 * 4 + 13, pixel(d)))
                << "device row " << top + d;
        }
    }
    frm.SetZoom(1);

    // The dialogs' pictures, each pixel k x k device pixels too.
    TAboutBox about;
    about.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(FirstMisshown(BackingStore(about), *about.ProgramIcon,
                            QImage(QStringLiteral(":/assets/ProgramIcon.png"))
                                .convertToFormat(QImage::Format_RGB32),
                            ratio, k),
              "same");
    TfrmHighScore dialog(&frm);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(
        FirstMisshown(
            BackingStore(dialog), *dialog.Image1,
            QImage(QStringLiteral(":/assets/Image1.png")).convertToFormat(QImage::Format_RGB32),
            ratio, k),
        "same");
}

class BoardViewAtScale : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Scales, BoardViewAtScale,
                         testing::Values("1", "1.25", "1.5", "1.75", "2", "3"));

TEST_P(BoardViewAtScale, LayoutPixelsAndPressesFollowTheWholeNumberOfDevicePixels) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(GetParam()));
    // A screen with room for the window at zoom 3 at every scale.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=" TUMBIX_SCREENS_DIR "/big.json"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=BoardViewScaled.DISABLED_LayoutPixelsAndPresses")});
    const bool finished = child.waitForFinished(120000);
    const std::string output = QString::fromLocal8Bit(child.readAll()).toStdString();
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        << output;
    EXPECT_THAT(output, testing::HasSubstr("[  PASSED  ] 1 test"));
}

}  // namespace
