#pragma once

// A main window set up for the game tests: options set, the seams installed, balls placed from a
// picture of rows, presses and releases sent as real mouse events to pbGrid, readers that turn
// the board state and the screen back into pictures of rows, and the moves a player would choose.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "MoveChoice.h"
#include "SavedGame.h"
#include "Seams.h"
#include "Wavez.h"
#include "platform/PaintBox.h"
#include "platform/RzLabel.h"
#include "uMain.h"

namespace game {

// A board as text, one string per row from the top, one character per cell: '.' empty, '0' to
// '6' a colour, 'M' the magic ball. Spaces are left out; missing cells are empty.
using Rows = std::vector<std::string>;

inline char CellChar(int value) {
    return value < 0 ? '.' : value == kMagic ? 'M' : static_cast<char>('0' + value);
}

inline int CellValue(char c) {
    if (c == 'M') {
        return kMagic;
    }
    if (c >= '0' && c <= '6') {
        return c - '0';
    }
    return kEmpty;
}

// A full board on which no two neighbours, in any of the four directions, share a colour.
inline Rows NoLines(int side) {
    Rows rows(side, std::string(side, '.'));
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            rows[row][column] = static_cast<char>('0' + (column + 3 * row) % 7);
        }
    }
    return rows;
}

struct Options {
    int colours = 7;
    bool magic = false;
    int magicFreq = 0;
    bool sound = true;
    bool symbols = false;
};

// What the screen showed (and what the board image held) when the turn paused.
struct Shot {
    int ms;
    QImage grid;   // pbGrid
    QImage strip;  // pbTopBalls
    QImage board;  // FBoardBitmap
};

// The pixel of a frame drawn on white.
inline constexpr QRgb kRed = 0xFFFF0000;

// The board image of an empty n x n board: white, with the black grid lines at every 27th pixel
// that stop one pixel short of the closing corner.
inline QImage EmptyGrid(int n) {
    const int pixels = 27 * n;
    QImage image(pixels + 1, pixels + 1, QImage::Format_RGB32);
    for (int y = 0; y <= pixels; ++y) {
        for (int x = 0; x <= pixels; ++x) {
            const bool line = (x % 27 == 0 && y < pixels) || (y % 27 == 0 && x < pixels);
            image.setPixel(x, y, line ? 0xFF000000 : 0xFFFFFFFF);
        }
    }
    return image;
}

// The window as the program starts it, with the saved game it resumed, if any.
struct AsStarted {};

// Before the window starts: removes the game that an earlier window of the same test left in the
// suite's folder, unless the window is to start as the program would.
struct FirstStart {
    explicit FirstStart(bool fresh) {
        if (fresh) {
            EXPECT_TRUE(RemoveSavedGameFile());
        }
    }
};

class Game {
public:
    explicit Game(int side = 9, const Options& options = {}) : FFirstStart(true) {
        frm.FSoundOn = options.sound;
        frm.FMagicOn = options.magic;
        frm.FMagicFreq = options.magicFreq;
        frm.FNumColours = options.colours;
        frm.FBallSymbols = options.symbols;
        if (side != frm.FCols) {
            frm.SetBoardSize(side);
        }
        frm.FLevel = side == 9 ? 1 : side == 11 ? 2 : 3;
        frm.FBoard.FLevelName = QLatin1String(LevelNames[frm.FLevel - 1]);
        frm.ResetGame();
        Prepare();
    }
    // Only the seams and the tables below: the options and the game are the window's own.
    explicit Game(AsStarted) : FFirstStart(false) { Prepare(); }
    ~Game() { platform::SetSleepHook({}); }
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

private:
    void Prepare() {
        // Out of reach for any score: a finished game shows the closing verse (a message box the
        // recorder captures) instead of the modal name-entry dialog.
        for (TBestplayer& best : frm.FBest) {
            best.Score = std::numeric_limits<qint32>::max();
        }
        platform::SetSleepHook([this](int ms) {
            if (keepScreens) {
                shots.push_back(
                    {ms, frm.pbGrid->Snapshot(), frm.pbTopBalls->Snapshot(), frm.FBoardBitmap});
            } else {
                shots.push_back({ms, {}, {}, {}});
            }
            if (onPause) {
                onPause();
            }
        });
    }

public:
    // Empties the board and places the balls of the picture, keeping FFreeCells right and
    // drawing each ball; then forgets what the set-up showed, played or paused.
    void Place(const Rows& rows) {
        frm.ResetGame();
        frm.ClearBoardImage();
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            int column = 0;
            for (const char c : rows[row]) {
                if (c == ' ') {
                    continue;
                }
                if (const int value = CellValue(c); value >= 0) {
                    const int cell = frm.CellIndex(column, row);
                    frm.SetCell(cell, value);
                    --frm.FBoard.FFreeCells;
                    frm.DrawBall(cell);
                }
                ++column;
            }
        }
        Forget();
    }

    void Forget() {
        shots.clear();
        sounds.requests.clear();
        messages.requests.clear();
    }

    int At(int column, int row) const { return frm.CellIndex(column, row); }
    QPoint Centre(int cell) const {
        const QPoint at = frm.CellCoords(cell);
        return {27 * at.x() + 13, 27 * at.y() + 13};
    }

    void PressAt(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mousePress(frm.pbGrid, button, {}, point);
    }
    void ReleaseAt(QPoint point, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseRelease(frm.pbGrid, button, {}, point);
    }
    void Press(int cell, Qt::MouseButton button = Qt::LeftButton) { PressAt(Centre(cell), button); }
    void Release(int cell, Qt::MouseButton button = Qt::LeftButton) {
        ReleaseAt(Centre(cell), button);
    }
    void Click(int cell, Qt::MouseButton button = Qt::LeftButton) {
        Press(cell, button);
        Release(cell, button);
    }

    std::vector<int> Pauses() const {
        std::vector<int> ms;
        for (const Shot& shot : shots) {
            ms.push_back(shot.ms);
        }
        return ms;
    }

    // The sounds requested, by the bytes they played: "invalid", "line", or "other".
    std::vector<std::string> Sounds() const {
        const QByteArray invalid = HeldBytes(*frm.wveInvalidMove);
        const QByteArray line = HeldBytes(*frm.wveRemovedLine);
        std::vector<std::string> names;
        for (const SoundRecorder::Request& request : sounds.requests) {
            names.push_back(request.image == invalid ? "invalid"
                            : request.image == line  ? "line"
                                                     : "other");
        }
        return names;
    }

    // The board state as a picture.
    Rows Cells() const {
        Rows rows(frm.FRows, std::string(frm.FCols, '.'));
        for (int cell = 0; cell < frm.FCellCount; ++cell) {
            rows[cell / frm.FCols][cell % frm.FCols] = CellChar(frm.FBoard.FCells[cell]);
        }
        return rows;
    }

    // What a board image shows in every ball square: '.' plain white, the ball whose sprite it is
    // exactly, '?' anything else.
    Rows Shows(const QImage& image) const {
        std::vector<QImage> balls;
        for (int value = 0; value <= kMagic; ++value) {
            balls.push_back(Ball(value));
        }
        Rows rows(frm.FRows, std::string(frm.FCols, '?'));
        for (int cell = 0; cell < frm.FCellCount; ++cell) {
            const QImage square =
                image.copy(BallSquare(cell)).convertToFormat(QImage::Format_RGB32);
            char& shown = rows[cell / frm.FCols][cell % frm.FCols];
            if (square == WhiteBall()) {
                shown = '.';
            }
            for (int value = 0; value <= kMagic; ++value) {
                if (square == balls[value]) {
                    shown = CellChar(value);
                }
            }
        }
        return rows;
    }
    Rows Screen() const { return Shows(frm.pbGrid->Snapshot()); }

    // The cells whose frame ring is red all round; a ring that is neither all red nor all white
    // is listed as -(cell + 1), so that no expectation can match it.
    std::vector<int> Frames(const QImage& image) const {
        std::vector<int> frames;
        for (int cell = 0; cell < frm.FCellCount; ++cell) {
            int red = 0;
            int white = 0;
            for (const QPoint& p : Ring(cell)) {
                const QRgb pixel = image.pixel(p);
                red += pixel == kRed;
                white += pixel == 0xFFFFFFFF;
            }
            const int ring = static_cast<int>(Ring(cell).size());
            if (red == ring) {
                frames.push_back(cell);
            } else if (white != ring) {
                frames.push_back(-(cell + 1));
            }
        }
        return frames;
    }
    std::vector<int> ScreenFrames() const { return Frames(frm.pbGrid->Snapshot()); }

    // The 100 pixels of a cell's frame ring.
    std::vector<QPoint> Ring(int cell) const {
        const QPoint at = frm.CellCoords(cell);
        const int left = 27 * at.x() + 1;
        const int top = 27 * at.y() + 1;
        std::vector<QPoint> ring;
        for (int i = 0; i < 26; ++i) {
            ring.emplace_back(left + i, top);
            ring.emplace_back(left + i, top + 25);
        }
        for (int i = 1; i < 25; ++i) {
            ring.emplace_back(left, top + i);
            ring.emplace_back(left + 25, top + i);
        }
        return ring;
    }

    QRect BallSquare(int cell) const {
        const QPoint at = frm.CellCoords(cell);
        return {27 * at.x() + 2, 27 * at.y() + 2, 24, 24};
    }

    // The ball of a value as DrawBall must leave it: the sprite of the chosen list on white, cut
    // to 24 x 24.
    QImage Ball(int value) const {
        QImage sprite(25, 25, QImage::Format_RGB32);
        sprite.fill(Qt::white);
        frm.BallSprites().Draw(sprite, 0, 0, value);
        return sprite.copy(0, 0, 24, 24);
    }

    // The board invariants that every turn keeps.
    testing::AssertionResult Invariants() const {
        const TBoard& board = frm.FBoard;
        if (frm.FRows != frm.FCols || frm.FCellCount != frm.FCols * frm.FRows ||
            frm.FBoardPixels != 27 * frm.FCols ||
            static_cast<int>(board.FCells.size()) != frm.FCellCount ||
            static_cast<int>(frm.FDistance.size()) != frm.FCellCount) {
            return testing::AssertionFailure() << "board geometry broken";
        }
        int empty = 0;
        for (int cell = 0; cell < frm.FCellCount; ++cell) {
            const int value = board.FCells[cell];
            empty += value == kEmpty;
            if (value < kEmpty || value > kMagic || (value != kMagic && value >= frm.FColours)) {
                return testing::AssertionFailure() << "cell " << cell << " holds " << value;
            }
        }
        if (empty != board.FFreeCells) {
            return testing::AssertionFailure()
                   << "FFreeCells " << board.FFreeCells << " but " << empty << " empty cells";
        }
        if (frm.FSelectedCell >= 0 && board.FCells[frm.FSelectedCell] < 0) {
            return testing::AssertionFailure()
                   << "selected cell " << frm.FSelectedCell << " holds no ball";
        }
        return testing::AssertionSuccess();
    }

    SoundRecorder sounds;
    MessageRecorder messages;
    std::vector<Shot> shots;
    bool keepScreens = true;
    std::function<void()> onPause;  // runs at every pause, after the shot is taken

private:
    FirstStart FFirstStart;  // before the window, which reads the saved game as it starts

public:
    TfrmMain frm;

private:
    static const QImage& WhiteBall() {
        static const QImage white = [] {
            QImage image(24, 24, QImage::Format_RGB32);
            image.fill(Qt::white);
            return image;
        }();
        return white;
    }
};

}  // namespace game
