// The board view pixel by pixel: the grid, the frames, the balls, the strip of next balls, the
// score, the three board sizes and the repaint.

#include <gmock/gmock.h>

#include <QFontMetrics>
#include <QLabel>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "BoardPixels.h"
#include "GameFixture.h"
#include "platform/PaintBox.h"
#include "platform/RzLabel.h"
#include "platform/RzPanel.h"

using boardpixels::Filled;
using boardpixels::FirstDifference;
using boardpixels::kWhite;
using game::EmptyGrid;
using game::Game;
using game::kRed;
using game::Rows;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kBlue = 0xFF0000FF;
constexpr QRgb kGreen = 0xFF008000;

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

}  // namespace
