// The question at the first undo of a game and the unranked game that it makes: the warning box
// and its answers, the mark in the caption until New or a level, such a game at a full board, and
// a game saved and resumed with its moves and its mark.

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

#include "DialogDriver.h"
#include "GameFixture.h"
#include "SavedGame.h"
#include "SettingsSeam.h"
#include "UndoState.h"
#include "platform/MessageDlg.h"
#include "platform/RzButton.h"
#include "uNewHighScore.h"

using game::Game;
using game::Rows;
using testing::IsEmpty;
using undo::ExpectUndoSame;
using undo::UndoNeighbourMove;
using undo::UndoState;
using undo::UndoStateOf;
using undo::UndoWithAnswer;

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
