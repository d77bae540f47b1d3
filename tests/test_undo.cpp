// Taking moves back: a move's line as the history and the saved game keep it, each kind of move
// undone to exactly the state before it and played again to the same outcome, a whole game taken
// back to its start, the question at the first undo and the unranked game that it makes, such a
// game at a full board, a turn cut short, and a game saved and resumed with its moves and its
// mark.

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "BoardAccessible.h"
#include "ControlDriver.h"
#include "DialogDriver.h"
#include "GameFixture.h"
#include "MoveHistory.h"
#include "SavedGame.h"
#include "SettingsSeam.h"
#include "platform/Exception.h"
#include "platform/PaintBox.h"
#include "platform/RzButton.h"
#include "platform/RzLabel.h"
#include "uNewHighScore.h"

using game::Game;
using game::Rows;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// --- A move's line ------------------------------------------------------------------------------

TMoveRecord UndoSampleMove() {
    return {.From = 40,
            .To = 41,
            .Score = 1234,
            .LinesInRow = 2,
            .Colours = 6,
            .NextBalls = {3, 7, 0},
            .StripMagic = 5,
            .Seed = 4294967295u,
            .Cells = {{3, kEmpty}, {40, 5}, {41, kEmpty}, {80, kMagic}}};
}

const QByteArray kUndoSampleLine = "Move=40 41 1234 2 6 370 5 4294967295 3:. 40:5 41:. 80:7";

// The sample line with its first occurrence of `from` replaced.
QByteArray UndoSampleWith(const QByteArray& from, const QByteArray& to) {
    QByteArray line = kUndoSampleLine;
    const qsizetype at = line.indexOf(from);
    EXPECT_GE(at, 0) << from.toStdString();
    return line.replace(at, from.size(), to);
}

}  // namespace

TEST(MoveLine, IsReadableAndReadsBack) {
    EXPECT_EQ(MoveLine(UndoSampleMove()), kUndoSampleLine);
    EXPECT_EQ(ReadMoveLine(kUndoSampleLine, 81), UndoSampleMove());
    const TMoveRecord edges{.From = 224,
                            .To = 0,
                            .Score = std::numeric_limits<qint32>::max(),
                            .LinesInRow = 225,
                            .Colours = 4,
                            .NextBalls = {0, 0, 0},
                            .StripMagic = 7,
                            .Seed = 0,
                            .Cells = {{0, kEmpty}, {224, 3}}};
    const QByteArray line = MoveLine(edges);
    EXPECT_EQ(line, "Move=224 0 2147483647 225 4 000 7 0 0:. 224:3");
    EXPECT_EQ(ReadMoveLine(line, 225), edges);
}

TEST(MoveLine, DamagedLinesGiveNoMove) {
    const std::vector<std::pair<std::string, QByteArray>> cases = {
        {"no name", kUndoSampleLine.mid(5)},
        {"another name", UndoSampleWith("Move=", "Mover=")},
        {"a ball that left a cell off the board", UndoSampleWith("Move=40 ", "Move=81 ")},
        {"a target off the board", UndoSampleWith(" 41 1234", " 81 1234")},
        {"a changed cell off the board", UndoSampleWith("80:7", "81:7")},
        {"changed cells out of order", UndoSampleWith("40:5 41:.", "41:. 40:5")},
        {"a changed cell twice", UndoSampleWith("41:.", "40:.")},
        {"a cell without its ball", UndoSampleWith(" 80:7", " 80:")},
        {"a cell without its colon", UndoSampleWith(" 80:7", " 807")},
        {"a ball of 8", UndoSampleWith("80:7", "80:8")},
        {"a negative score", UndoSampleWith(" 1234 ", " -1234 ")},
        {"a score beyond 32 bits", UndoSampleWith(" 1234 ", " 2147483648 ")},
        {"a number with a leading zero", UndoSampleWith(" 1234 ", " 01234 ")},
        {"more lines in a row than cells", UndoSampleWith(" 2 6 ", " 82 6 ")},
        {"three colours", UndoSampleWith(" 2 6 ", " 2 3 ")},
        {"eight colours", UndoSampleWith(" 2 6 ", " 2 8 ")},
        {"two next balls", UndoSampleWith(" 370 ", " 37 ")},
        {"an empty next ball", UndoSampleWith(" 370 ", " 3.0 ")},
        {"strip bits beyond the three slots", UndoSampleWith(" 370 5 ", " 370 8 ")},
        {"no strip bits", UndoSampleWith(" 370 5 ", " 370 ")},
        {"a seed beyond 32 bits", UndoSampleWith("4294967295", "4294967296")},
        {"two blanks", UndoSampleWith("41 1234", "41  1234")},
        {"a blank at the end", kUndoSampleLine + " "},
        {"a carriage return at the end", kUndoSampleLine + "\r"},
        {"a line feed inside", UndoSampleWith(" 3:.", "\n3:.")},
        {"nothing", QByteArray()},
    };
    for (const auto& [label, line] : cases) {
        EXPECT_EQ(ReadMoveLine(line, 81), std::nullopt) << label << ": " << line.toStdString();
    }
}

TEST(MoveHistory, KeepsTheMovesInOrderAndGivesTheLastBack) {
    TMoveHistory history;
    EXPECT_TRUE(history.IsEmpty());
    TMoveRecord second = UndoSampleMove();
    second.Score = 2000;
    second.Cells = {{7, 1}};
    history.Add(UndoSampleMove());
    history.Add(second);
    EXPECT_EQ(history.Count(), 2);
    EXPECT_EQ(history.Lines(), kUndoSampleLine + "\n" + MoveLine(second) + "\n");
    EXPECT_EQ(history.Last(), second);
    history.DropLast();
    EXPECT_EQ(history.Last(), UndoSampleMove());
    EXPECT_EQ(history.Lines(), kUndoSampleLine + "\n");
    history.DropLast();
    EXPECT_TRUE(history.IsEmpty());
    EXPECT_TRUE(history.Lines().isEmpty());
    history.Add(second);
    history.Clear();
    EXPECT_TRUE(history.IsEmpty());
}

// A history that would outgrow its limit forgets its oldest moves, an eighth of the limit at a
// time, and keeps the newest whole.
TEST(MoveHistory, ForgetsTheOldestMovesBeyondItsLimit) {
    TMoveHistory history;
    TMoveRecord move = UndoSampleMove();
    int added = 0;
    qsizetype most = 0;
    for (; added < 40000 && history.Count() == added; ++added) {
        move.Seed = std::uint32_t(added);
        history.Add(move);
        most = std::max(most, history.Lines().size());
    }
    ASSERT_LT(added, 40000) << "nothing was forgotten";
    EXPECT_LE(most, TMoveHistory::kMostBytes);
    EXPECT_LE(history.Lines().size(), TMoveHistory::kMostBytes / 8 * 7);
    EXPECT_GT(history.Lines().size(),
              TMoveHistory::kMostBytes / 8 * 7 - kUndoSampleLine.size() - 1);
    EXPECT_EQ(history.Last(), move);
    // The moves kept are the newest, in order.
    const int kept = history.Count();
    for (int i = 0; i < kept; ++i) {
        EXPECT_EQ(history.Last().Seed, std::uint32_t(added - 1 - i));
        history.DropLast();
    }
    EXPECT_TRUE(history.IsEmpty());
}

namespace {

// --- The window -------------------------------------------------------------------------------

// Everything of the game that a move can change, and what the window shows of it.
struct UndoState {
    Rows cells;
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

UndoState UndoStateOf(const Game& g) {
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
void ExpectUndoSame(const UndoState& actual, const UndoState& expected, bool pictures = true) {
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
void UndoWithAnswer(Game& g, int answer = platform::mrYes) {
    const int moves = g.frm.FHistory.Count();
    g.messages.answers = {answer};
    g.frm.mnuGameUndo->trigger();
    g.messages.answers.clear();
    if (g.frm.FHistory.Count() < moves) {
        EXPECT_FALSE(g.frm.RzLabel1->Blinking());
    }
}

// A move from a ball to an empty neighbour, the first there is.
game::Move UndoNeighbourMove(const TfrmMain& frm) {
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

// The first undo of a game asks whether to give up its ranking, in a warning box whose default
// is No. No leaves everything as it was; Yes takes the move back and marks the game unranked in
// the caption, and the later undos of the game ask nothing. New and a level end the mark.
TEST(Undo, TheFirstUndoAsksOnceAndNewOrALevelEndsTheUnrankedGame) {
    Game g(9);
    g.frm.mnuGameExpertClick(g.frm.mnuGameIntermediate);
    const QString caption = g.frm.windowTitle();
    ASSERT_EQ(caption, "Tumbix! v1.25 - Intermediate");
    platform::SetRandSeed(7);
    g.frm.mnuGameNewClick(g.frm.mnuGameNew);
    for (int turn = 0; turn < 2; ++turn) {
        const game::Move move = UndoNeighbourMove(g.frm);
        g.Click(move.ball);
        g.Click(move.target);
    }
    const UndoState twoMoves = UndoStateOf(g);
    const QByteArray saved = SavedGameText(g.frm.GameInProgress());

    UndoWithAnswer(g, platform::mrNo);
    ASSERT_EQ(g.messages.requests.size(), 1u);
    const platform::MessageRequest question = g.messages.requests[0];
    EXPECT_EQ(question.text,
              "A game in which a move is taken back does not enter the high scores.\n\rDo you "
              "want to take back your last move?");
    EXPECT_EQ(question.type, platform::TMsgDlgType::mtWarning);
    EXPECT_EQ(question.buttons, platform::mbYes | platform::mbNo);
    EXPECT_EQ(question.defaultButton, platform::mbNo);
    const std::unique_ptr<QMessageBox> box = platform::MessageBox(question);
    ASSERT_NE(box->defaultButton(), nullptr);
    EXPECT_EQ(box->defaultButton()->text(), "&No");
    ExpectUndoSame(UndoStateOf(g), twoMoves);
    EXPECT_FALSE(g.frm.FUnranked);
    EXPECT_EQ(g.frm.windowTitle(), caption);
    EXPECT_EQ(g.frm.FHistory.Count(), 2);
    EXPECT_EQ(SavedGameText(g.frm.GameInProgress()), saved);

    g.Forget();
    UndoWithAnswer(g, platform::mrYes);
    EXPECT_EQ(g.messages.requests.size(), 1u);
    EXPECT_TRUE(g.frm.FUnranked);
    EXPECT_EQ(g.frm.windowTitle(), caption + " (unranked)");
    EXPECT_EQ(g.frm.FHistory.Count(), 1);
    EXPECT_TRUE(ReadSavedGameFile().Game->Unranked);

    g.Forget();
    g.frm.mnuGameUndo->trigger();
    EXPECT_THAT(g.messages.requests, IsEmpty());
    EXPECT_EQ(g.frm.FHistory.Count(), 0);
    EXPECT_EQ(g.frm.windowTitle(), caption + " (unranked)");

    g.frm.mnuGameNewClick(g.frm.mnuGameNew);
    EXPECT_FALSE(g.frm.FUnranked);
    EXPECT_EQ(g.frm.windowTitle(), caption);
    EXPECT_FALSE(ReadSavedGameFile().Game->Unranked);

    // A new game asks again, and a level ends its history and its mark.
    const game::Move move = UndoNeighbourMove(g.frm);
    g.Click(move.ball);
    g.Click(move.target);
    g.Forget();
    UndoWithAnswer(g, platform::mrYes);
    EXPECT_EQ(g.messages.requests.size(), 1u);
    EXPECT_EQ(g.frm.windowTitle(), caption + " (unranked)");
    g.Click(move.ball);
    g.Click(move.target);
    EXPECT_TRUE(g.frm.mnuGameUndo->isEnabled());
    g.frm.mnuGameExpertClick(g.frm.mnuGameExpert);
    EXPECT_FALSE(g.frm.FUnranked);
    EXPECT_EQ(g.frm.windowTitle(), "Tumbix! v1.25 - Expert");
    EXPECT_FALSE(g.frm.mnuGameUndo->isEnabled());
    EXPECT_TRUE(g.frm.FHistory.IsEmpty());
}

// A game that fills the board after a move was taken back ends with the verse: no name is asked
// and no table changes; the same game without the undo enters the table. A finished game has no
// move to take back.
TEST(Undo, AnUnrankedGameEndsAtAFullBoardWithoutAName) {
    for (const bool undone : {false, true}) {
        SCOPED_TRACE(undone ? "unranked" : "ranked");
        Game g(9);
        for (TBestplayer& best : g.frm.FBest) {
            best.Score = 0;
        }
        // Five empty cells: a move and its throw leave two, the next move fills the board; no
        // two neighbours share a colour, so no line can form.
        Rows rows = game::NoLines(9);
        for (const int column : {1, 4, 5, 6, 7}) {
            rows[column == 1 ? 0 : 8][column] = '.';
        }
        g.Place(rows);
        g.frm.FBoard.FScore = 777;
        platform::SetRandSeed(5);
        const std::array<TBestplayer, 30> tables = g.frm.FBest;
        const game::Move first = UndoNeighbourMove(g.frm);
        g.Click(first.ball);
        g.Click(first.target);
        if (undone) {
            UndoWithAnswer(g);
            g.Click(first.ball);
            g.Click(first.target);
        }
        ASSERT_EQ(g.frm.FBoard.FFreeCells, 2);
        g.Forget();
        // The ranked game enters its name; a dialog in the unranked one is closed and told.
        bool asked = false;
        QTimer guard;
        if (undone) {
            QObject::connect(&guard, &QTimer::timeout, [&asked] {
                if (auto* dialog =
                        qobject_cast<TfrmHighScore*>(QApplication::activeModalWidget())) {
                    asked = true;
                    dialog->reject();
                }
            });
            guard.start(0);
        } else {
            WhenActive<TfrmHighScore>([](TfrmHighScore& dialog) {
                dialog.PlayerName->setText(QStringLiteral("Ann"));
                QTest::mouseClick(dialog.RzButton1, Qt::LeftButton);
            });
        }
        const game::Move last = UndoNeighbourMove(g.frm);
        g.Click(last.ball);
        g.Click(last.target);
        EXPECT_FALSE(asked) << "a name was asked";
        ASSERT_EQ(g.frm.FBoard.FFreeCells, 0);
        EXPECT_FALSE(g.frm.mnuGameUndo->isEnabled());
        EXPECT_FALSE(g.frm.CanUndo());
        if (undone) {
            ASSERT_EQ(g.messages.requests.size(), 1u);
            EXPECT_EQ(g.messages.requests[0].type, platform::TMsgDlgType::mtInformation);
            EXPECT_EQ(g.messages.requests[0].text,
                      "Stay the patient course\n\rOf little worth is your ire\n\rThe game is "
                      "over.");
            EXPECT_TRUE(g.frm.FBest == tables) << "a table changed";
        } else {
            EXPECT_THAT(g.messages.requests, IsEmpty());
            EXPECT_EQ(g.frm.FBest[0].PlayerName, "Ann");
            EXPECT_EQ(g.frm.FBest[0].Score, 777);
        }
    }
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

namespace {

// A seeded game of a few turns, the last taken back: its states before each turn.
std::vector<UndoState> UndoPlayedGame(Game& g, int turns) {
    platform::SetRandSeed(3107);
    g.frm.mnuGameNewClick(g.frm.mnuGameNew);
    std::vector<UndoState> before;
    for (int turn = 0; turn < turns; ++turn) {
        before.push_back(UndoStateOf(g));
        const game::Move move = game::LongestRunMove(g.frm);
        g.Click(move.ball);
        g.Click(move.target);
    }
    return before;
}

}  // namespace

// Closed and started again, an unranked game is unranked still and takes its moves back, without
// the question, to exactly the states before them; a ranked one with moves asks at its first undo.
TEST(Undo, AResumedGameKeepsItsMovesAndItsMark) {
    for (const bool unranked : {true, false}) {
        SCOPED_TRACE(unranked ? "unranked" : "ranked");
        const TemporarySettings settings;
        std::vector<UndoState> before;
        TSavedGame kept;
        {
            Game g(11, {.colours = 6, .magic = true, .magicFreq = 97});
            before = UndoPlayedGame(g, 7);
            if (unranked) {
                UndoWithAnswer(g);
                before.pop_back();
            }
            kept = g.frm.GameInProgress();
            EXPECT_EQ(kept.Unranked, unranked);
            EXPECT_EQ(kept.Moves.Count(), int(before.size()));
        }
        EXPECT_EQ(ReadSavedGameFile().Game, kept);
        Game g{game::AsStarted{}};
        EXPECT_EQ(g.frm.GameInProgress(), kept);
        EXPECT_EQ(g.frm.FUnranked, unranked);
        EXPECT_EQ(g.frm.windowTitle().endsWith(" (unranked)"), unranked);
        EXPECT_TRUE(g.frm.windowTitle().startsWith("Tumbix! v1.25 - Intermediate"));
        EXPECT_TRUE(g.frm.mnuGameUndo->isEnabled());
        EXPECT_THAT(g.messages.requests, IsEmpty());
        g.messages.answers = {platform::mrYes};
        for (int turn = int(before.size()) - 1; turn >= 0; --turn) {
            SCOPED_TRACE(testing::Message() << "back before turn " << turn);
            g.frm.mnuGameUndo->trigger();
            // A resumed window draws its strip afresh: its pictures are those of the board.
            ExpectUndoSame(UndoStateOf(g), before[turn], false);
            EXPECT_TRUE(g.frm.FBoardBitmap == before[turn].board);
        }
        EXPECT_EQ(g.messages.requests.size(), unranked ? 0u : 1u);
        EXPECT_FALSE(g.frm.mnuGameUndo->isEnabled());
        EXPECT_TRUE(g.frm.FUnranked);
    }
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
