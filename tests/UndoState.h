#pragma once

// For the tests of taking moves back: everything of the game that a move can change and what the
// window shows of it, compared field by field; the Undo command with its answer; a move to an
// empty neighbour.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <utility>

#include "GameFixture.h"
#include "platform/MessageDlg.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "platform/RzLabel.h"
#include "uMain.h"

namespace undo {

// Everything of the game that a move can change, and what the window shows of it.
struct UndoState {
    game::Rows cells;
    int freeCells;
    qint32 score;
    int linesInRow;
    int colours;
    int lineBonus;
    std::array<qint8, 3> next;
    std::uint32_t seed;
    int selected;
    int pressed;
    QString marks;
    QString scoreText;
    QString scoreName;
    QString stripName;
    bool blinking;
    QImage board;
    QImage screen;
    QImage strip;
};

inline UndoState UndoStateOf(const game::Game& g) {
    const TfrmMain& frm = g.frm;
    return {g.Cells(),
            frm.FBoard.FFreeCells,
            frm.FBoard.FScore,
            frm.FLinesInRow,
            frm.FColours,
            frm.FLineBonus,
            frm.FBoard.FNextBalls,
            platform::RandSeed(),
            frm.FSelectedCell,
            frm.FPressedCell,
            frm.lblNumberFinishedLines->text(),
            frm.RzLabel1->text(),
            frm.RzLabel1->accessibleName(),
            frm.pbTopBalls->accessibleName(),
            frm.RzLabel1->Blinking(),
            frm.FBoardBitmap,
            frm.pbGrid->Snapshot(),
            frm.pbTopBalls->Snapshot()};
}

// Field by field; the window's pictures too when `pictures` is set. The score's blinking is left
// out: an undo ends it, whatever the state before the move showed for a second.
inline void ExpectUndoSame(const UndoState& actual, const UndoState& expected,
                           bool pictures = true) {
    EXPECT_EQ(actual.cells, expected.cells);
    EXPECT_EQ(actual.freeCells, expected.freeCells);
    EXPECT_EQ(actual.score, expected.score);
    EXPECT_EQ(actual.linesInRow, expected.linesInRow);
    EXPECT_EQ(actual.colours, expected.colours);
    EXPECT_EQ(actual.lineBonus, expected.lineBonus);
    EXPECT_EQ(actual.next, expected.next);
    EXPECT_EQ(actual.seed, expected.seed);
    EXPECT_EQ(actual.selected, expected.selected);
    EXPECT_EQ(actual.pressed, expected.pressed);
    EXPECT_EQ(actual.marks, expected.marks);
    EXPECT_EQ(actual.scoreText, expected.scoreText);
    EXPECT_EQ(actual.scoreName, expected.scoreName);
    EXPECT_EQ(actual.stripName, expected.stripName);
    if (pictures) {
        EXPECT_TRUE(actual.board == expected.board) << "the board images differ";
        EXPECT_TRUE(actual.screen == expected.screen) << "the screens differ";
        EXPECT_TRUE(actual.strip == expected.strip) << "the strips differ";
    }
}

// The Undo command as the menu gives it, with the answer to the question if it comes. A move
// taken back leaves the score still.
inline void UndoWithAnswer(game::Game& g, int answer = platform::mrYes) {
    const int moves = g.frm.FHistory.Count();
    g.messages.answers = {answer};
    g.frm.mnuGameUndo->trigger();
    g.messages.answers.clear();
    if (g.frm.FHistory.Count() < moves) {
        EXPECT_FALSE(g.frm.RzLabel1->Blinking());
    }
}

// A move from a ball to an empty neighbour, the first there is.
inline game::Move UndoNeighbourMove(const TfrmMain& frm) {
    for (const int ball : game::MovableBalls(frm)) {
        const int column = ball % frm.FCols;
        const std::pair<bool, int> beside[] = {
            {column > 0, ball - 1},
            {column < frm.FCols - 1, ball + 1},
            {ball >= frm.FCols, ball - frm.FCols},
            {ball < frm.FCellCount - frm.FCols, ball + frm.FCols}};
        for (const auto& [exists, cell] : beside) {
            if (exists && frm.FBoard.FCells[cell] == kEmpty) {
                return {ball, cell};
            }
        }
    }
    ADD_FAILURE() << "no ball can move";
    return {};
}

}  // namespace undo
