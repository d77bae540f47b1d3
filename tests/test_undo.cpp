// Taking moves back: each kind of move undone to exactly the state before it and played again to
// the same outcome, a whole game taken back to its start, a turn cut short, a press or a selection
// pending, a save that fails, what a screen reader reads afterwards, and the item grey until a
// move is made.

#include <gmock/gmock.h>

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "BoardAccessible.h"
#include "ControlDriver.h"
#include "GameFixture.h"
#include "SavedGame.h"
#include "SettingsSeam.h"
#include "UndoState.h"
#include "platform/Exception.h"
#include "platform/PaintBox.h"
#include "platform/RzLabel.h"

using game::Game;
using game::Rows;
using testing::ElementsAre;
using testing::IsEmpty;
using undo::ExpectUndoSame;
using undo::UndoNeighbourMove;
using undo::UndoState;
using undo::UndoStateOf;
using undo::UndoWithAnswer;

namespace {

// The board of the thrown line: a full board without lines but for the target (4, 7), the
// ball at (4, 8) beside it and four balls of colour 0 before that ball in row 8. The ball moves
// up, the first thrown ball can only land where it stood and completes row 8.
Rows UndoThrownLineBoard(const std::string& fourBalls) {
    Rows rows = game::NoLines(9);
    rows[7][4] = '.';
    rows[8].replace(0, 4, fourBalls);
    rows[8][4] = '1';
    return rows;
}

struct UndoMoveCase {
    const char* name;
    game::Options options;
    Rows rows;
    std::array<qint8, 3> next;
    int score;
    QPoint from;  // column, row
    QPoint to;
    // What makes the move the kind it is, from the states before and after it.
    std::function<void(const UndoState& before, const UndoState& after)> kind;
};

const game::Options kUndoPlain{.colours = 7};
const game::Options kUndoMagic{.colours = 7, .magic = true, .magicFreq = 94};
const game::Options kUndoSixColours{.colours = 6};
const game::Options kUndoSixColoursMagic{.colours = 6, .magic = true, .magicFreq = 94};

void UndoThrewThree(const UndoState& before, const UndoState& after) {
    EXPECT_EQ(after.freeCells, before.freeCells - 3);
    EXPECT_EQ(after.score, before.score);
    EXPECT_NE(after.seed, before.seed);
}

void UndoRemovedALine(const UndoState& before, const UndoState& after) {
    EXPECT_EQ(after.freeCells, before.freeCells + 4 + 1);
    EXPECT_GT(after.score, before.score);
    EXPECT_EQ(after.marks, "o");
    EXPECT_EQ(after.seed, before.seed) << "a line throws nothing";
}

void UndoThrewALine(const UndoState& before, const UndoState& after) {
    EXPECT_EQ(after.freeCells, before.freeCells - 1 + 5 - 2);
    EXPECT_GT(after.score, before.score);
    EXPECT_EQ(after.marks, "o");
}

void UndoBroughtAColour(const UndoState& before, const UndoState& after) {
    UndoRemovedALine(before, after);
    EXPECT_EQ(before.colours, 6);
    EXPECT_EQ(after.colours, 7);
    EXPECT_GT(after.lineBonus, before.lineBonus);
}

const std::vector<UndoMoveCase>& UndoMoveCases() {
    static const std::vector<UndoMoveCase> cases = {
        {"a plain move: three balls thrown",
         kUndoPlain,
         {"0........", "..1......", "....2...."},
         {3, 4, 5},
         40,
         {0, 0},
         {6, 6},
         UndoThrewThree},
        {"a plain move of a magic ball, magic balls drawn",
         kUndoMagic,
         {"M........", "..1......", "....2...."},
         {3, 7, 5},
         40,
         {0, 0},
         {6, 6},
         UndoThrewThree},
        {"a line",
         kUndoPlain,
         {"0000.....", ".........", "....0...."},
         {1, 2, 3},
         90,
         {4, 2},
         {4, 0},
         UndoRemovedALine},
        {"a line through a magic ball",
         kUndoMagic,
         {"00M0.....", ".........", "....0...."},
         {1, 2, 3},
         90,
         {4, 2},
         {4, 0},
         UndoRemovedALine},
        {"new balls, the first completing a line",
         kUndoPlain,
         UndoThrownLineBoard("0000"),
         {0, 2, 3},
         120,
         {4, 8},
         {4, 7},
         UndoThrewALine},
        {"new balls, the first completing a line through a magic ball",
         kUndoMagic,
         UndoThrownLineBoard("0M00"),
         {0, 7, 3},
         120,
         {4, 8},
         {4, 7},
         UndoThrewALine},
        {"a line that brings a new colour",
         kUndoSixColours,
         {"0000.....", ".........", "....0...."},
         {1, 2, 3},
         495,
         {4, 2},
         {4, 0},
         UndoBroughtAColour},
        {"a line through a magic ball that brings a new colour",
         kUndoSixColoursMagic,
         {"0M00.....", ".........", "....0...."},
         {1, 7, 3},
         495,
         {4, 2},
         {4, 0},
         UndoBroughtAColour},
    };
    return cases;
}

}  // namespace

// Each kind of move, taken back: the game and the window exactly as before the move, the random
// generator too; the move played again comes out exactly as the first time.
TEST(Undo, EachKindOfMoveIsTakenBackWholeAndPlaysAgainTheSame) {
    for (const UndoMoveCase& c : UndoMoveCases()) {
        SCOPED_TRACE(c.name);
        Game g(9, c.options);
        g.Place(c.rows);
        g.frm.FBoard.FNextBalls = c.next;
        g.frm.FBoard.FScore = c.score;
        g.frm.RefreshStatus();
        platform::SetRandSeed(1203);
        const int from = g.At(c.from.x(), c.from.y());
        const int to = g.At(c.to.x(), c.to.y());
        EXPECT_FALSE(g.frm.mnuGameUndo->isEnabled());

        const UndoState before = UndoStateOf(g);
        g.Click(from);
        g.Click(to);
        const UndoState after = UndoStateOf(g);
        c.kind(before, after);
        const std::vector<std::string> sounds = g.Sounds();
        EXPECT_TRUE(g.frm.mnuGameUndo->isEnabled());

        g.Forget();
        UndoWithAnswer(g);
        ExpectUndoSame(UndoStateOf(g), before);
        EXPECT_THAT(g.Pauses(), IsEmpty()) << "an undo is instant";
        EXPECT_THAT(g.Sounds(), IsEmpty()) << "an undo is silent";
        EXPECT_FALSE(g.frm.mnuGameUndo->isEnabled());
        EXPECT_TRUE(g.Invariants());

        g.Click(from);
        g.Click(to);
        ExpectUndoSame(UndoStateOf(g), after);
        EXPECT_EQ(g.Sounds(), sounds);
    }
}

// A seeded game of many turns, taken back move by move to its start: each undo gives the state
// before the move; none is left at the start; played again, the game ends exactly as it did.
TEST(Undo, AWholeGameGoesBackToItsStartAndPlaysAgainToTheSameEnd) {
    Game g(9, {.colours = 5, .magic = true, .magicFreq = 94});
    controls::ShowActive(g.frm);
    platform::SetRandSeed(2203);
    g.frm.mnuGameNewClick(g.frm.mnuGameNew);
    std::vector<UndoState> before;
    std::vector<game::Move> moves;
    for (int turn = 0; turn < 20 && g.frm.FBoard.FFreeCells > 0; ++turn) {
        before.push_back(UndoStateOf(g));
        moves.push_back(game::LongestRunMove(g.frm));
        g.Click(moves.back().ball);
        g.Click(moves.back().target);
    }
    ASSERT_GT(g.frm.FBoard.FFreeCells, 0) << "the seed ends the game";
    const UndoState end = UndoStateOf(g);
    EXPECT_GT(end.score, 0) << "the seed scores no line";
    EXPECT_EQ(g.frm.FHistory.Count(), int(moves.size()));

    g.Forget();
    g.messages.answers = {platform::mrYes};
    for (int turn = int(before.size()) - 1; turn >= 0; --turn) {
        SCOPED_TRACE(testing::Message() << "back before turn " << turn);
        ASSERT_TRUE(g.frm.mnuGameUndo->isEnabled());
        QTest::keyClick(&g.frm, Qt::Key_Z, Qt::ControlModifier);
        ExpectUndoSame(UndoStateOf(g), before[turn]);
        EXPECT_FALSE(g.frm.RzLabel1->Blinking());
    }
    EXPECT_EQ(g.messages.requests.size(), 1u) << "asked once";
    EXPECT_FALSE(g.frm.mnuGameUndo->isEnabled());
    EXPECT_FALSE(g.frm.CanUndo());
    g.frm.mnuGameUndoClick(g.frm.mnuGameUndo);
    ExpectUndoSame(UndoStateOf(g), before.front());

    for (const game::Move& move : moves) {
        g.Click(move.ball);
        g.Click(move.target);
    }
    ExpectUndoSame(UndoStateOf(g), end);
    EXPECT_THAT(g.Pauses(), testing::Not(IsEmpty()));
}

// A turn cut short by an error at any of its pauses is a move all the same: Undo takes it back to
// exactly the state before it.
TEST(Undo, ATurnCutShortAtAnyPauseIsTakenBackWhole) {
    const UndoMoveCase& thrownLine = UndoMoveCases()[4];
    const auto start = [&](Game& g) {
        g.Place(thrownLine.rows);
        g.frm.FBoard.FNextBalls = thrownLine.next;
        g.frm.FBoard.FScore = thrownLine.score;
        g.frm.RefreshStatus();
        platform::SetRandSeed(1203);
    };
    const int from = 4 + 8 * 9;
    const int to = 4 + 7 * 9;
    int pauses = 0;
    {
        Game g(9);
        start(g);
        g.Click(from);
        g.Click(to);
        pauses = int(g.shots.size());
        ASSERT_THAT(g.Pauses(), ElementsAre(50, 100, 200, 100, 100));
    }
    for (int failAt = 0; failAt < pauses; ++failAt) {
        SCOPED_TRACE(testing::Message() << "pause " << failAt);
        Game g(9);
        start(g);
        const UndoState before = UndoStateOf(g);
        g.Click(from);
        g.onPause = [&g, failAt] {
            if (int(g.shots.size()) == failAt + 1) {
                throw Exception(QStringLiteral("interrupted"));
            }
        };
        g.Click(to);
        g.onPause = {};
        EXPECT_THAT(g.messages.TakeErrors(), ElementsAre("interrupted"));
        ASSERT_TRUE(g.frm.mnuGameUndo->isEnabled());
        UndoWithAnswer(g);
        ExpectUndoSame(UndoStateOf(g), before);
        EXPECT_TRUE(g.Invariants());
    }
}

// Undo while a press waits for its release, and while a ball is selected: the game before the
// move, nothing pressed or selected, and the release that follows changes nothing.
TEST(Undo, APendingPressAndASelectionEndWithTheUndo) {
    Game g(9);
    g.Place({"0........", "..1......", "....2...."});
    g.frm.RefreshStatus();
    platform::SetRandSeed(77);
    const UndoState before = UndoStateOf(g);
    g.Click(g.At(0, 0));
    g.Click(g.At(6, 6));
    const int ball = g.At(2, 1);
    g.Click(ball);
    g.Press(g.At(4, 2));
    ASSERT_EQ(g.frm.FPressedCell, g.At(4, 2));
    UndoWithAnswer(g);
    ExpectUndoSame(UndoStateOf(g), before);
    g.Release(g.At(4, 2));
    ExpectUndoSame(UndoStateOf(g), before);
    EXPECT_THAT(g.ScreenFrames(), IsEmpty());
}

// An undo whose save fails is made all the same and said once, as a turn's is.
TEST(Undo, AnUndoWhoseSaveFailsIsMadeAndSaidOnce) {
    const TemporarySettings settings;
    Game g(9);
    g.Place({"0........", "..1......", "....2...."});
    g.frm.RefreshStatus();
    platform::SetRandSeed(77);
    const UndoState before = UndoStateOf(g);
    g.Click(g.At(0, 0));
    g.Click(g.At(6, 6));
    ASSERT_TRUE(QFile::remove(SavedGameFileName()));
    ASSERT_TRUE(QDir().mkpath(SavedGameFileName() + "/kept"));  // a folder where the file goes
    g.Forget();
    UndoWithAnswer(g);
    ExpectUndoSame(UndoStateOf(g), before);
    ASSERT_EQ(g.messages.requests.size(), 2u);
    EXPECT_EQ(g.messages.requests[0].type, platform::TMsgDlgType::mtWarning);
    EXPECT_EQ(g.messages.requests[1].text.toStdString(),
              "The game could not be saved in " +
                  QDir::toNativeSeparators(SavedGameFileName()).toStdString() + ".");
    EXPECT_TRUE(g.frm.FUnranked);
}

// What assistive technology reads after an undo, through the board's accessible interface: every
// cell, the score and the next balls as they are again; the deselected ball without "selected".
TEST(Undo, ScreenReadersReadTheBoardAsItIsAgain) {
    Game g(9);
    controls::ShowActive(g.frm);
    g.Place({"0000.....", ".........", "....0...1"});
    g.frm.FBoard.FNextBalls = {1, 2, 3};
    g.frm.RefreshStatus();
    const int from = g.At(4, 2);
    const int to = g.At(4, 0);
    const int other = g.At(8, 2);
    const auto name = [](QObject* object) {
        return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
    };
    QAccessibleInterface* const board = QAccessible::queryAccessibleInterface(g.frm.pbGrid);
    const auto read = [&] {
        std::vector<QString> texts;
        for (int cell = 0; cell < board->childCount(); ++cell) {
            texts.push_back(board->child(cell)->text(QAccessible::Name));
        }
        texts.push_back(name(g.frm.RzLabel1));
        texts.push_back(name(g.frm.pbTopBalls));
        return texts;
    };
    const std::vector<QString> before = read();
    g.Click(from);
    g.Click(to);
    g.Click(other);
    ASSERT_NE(read(), before);
    ASSERT_EQ(board->child(other)->text(QAccessible::Name), "Row 3, column 9, red ball, selected");
    UndoWithAnswer(g);
    EXPECT_EQ(read(), before);
    EXPECT_EQ(board->child(from)->text(QAccessible::Name), "Row 3, column 5, blue ball");
    EXPECT_EQ(board->child(other)->text(QAccessible::Name), "Row 3, column 9, red ball");
    EXPECT_EQ(name(g.frm.RzLabel1), "Score 0");
    EXPECT_EQ(name(g.frm.pbTopBalls), "Next balls: red, green, grey");
}

// The item is grey, with the grey copy of its glyph, until a move is made: not at the start, not
// after New, not for a selection.
TEST(Undo, TheItemIsGreyUntilAMoveIsMade) {
    Game g(9);
    const auto grey = [&g] {
        return g.frm.mnuGameUndo->icon()
            .pixmap(16, 16, QIcon::Disabled)
            .toImage()
            .convertToFormat(QImage::Format_ARGB32);
    };
    EXPECT_FALSE(g.frm.mnuGameUndo->isEnabled());
    emit g.frm.mnuGame->aboutToShow();
    EXPECT_EQ(grey(), g.frm.imgMenuItems.ToArgb(13).convertToFormat(QImage::Format_ARGB32));
    platform::SetRandSeed(11);
    g.frm.mnuGameNewClick(g.frm.mnuGameNew);
    EXPECT_FALSE(g.frm.mnuGameUndo->isEnabled());
    const game::Move move = UndoNeighbourMove(g.frm);
    g.Click(move.ball);
    EXPECT_FALSE(g.frm.mnuGameUndo->isEnabled());
    g.Click(move.target);
    EXPECT_TRUE(g.frm.mnuGameUndo->isEnabled());
    EXPECT_THAT(g.messages.requests, IsEmpty());
}
