// The game in progress kept in a file of its own: what is kept and when it is written, a seeded
// game stopped and resumed that plays on as if it had never stopped, and saves that fail.

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "DialogDriver.h"
#include "GameFixture.h"
#include "SavedGame.h"
#include "SavedGameSamples.h"
#include "SettingsSeam.h"
#include "platform/Exception.h"
#include "platform/RzButton.h"
#include "platform/RzLabel.h"
#include "uNewHighScore.h"

using game::Game;
using game::Rows;
using savedgame::CellsOf;
using savedgame::SampleGame;
using testing::ElementsAre;
using testing::IsEmpty;

// --- What is kept, and when --------------------------------------------------------------------

namespace {

// What the player sees of a game and what decides how it goes on.
struct WindowShows {
    TSavedGame game;
    int level;
    QString levelName;
    QString caption;
    std::vector<bool> checked;  // the three level items
    QSize client;
    int freeCells;
    int lineBonus;
    int lineLength;
    QString score;
    QString marks;
    QImage board;
    QImage screen;
    QImage strip;
};

WindowShows WindowShowsOf(const TfrmMain& frm) {
    return {frm.GameInProgress(),
            frm.FLevel,
            frm.FBoard.FLevelName,
            frm.windowTitle(),
            {frm.mnuGameBeginner->isChecked(), frm.mnuGameIntermediate->isChecked(),
             frm.mnuGameExpert->isChecked()},
            frm.centralWidget()->size(),
            frm.FBoard.FFreeCells,
            frm.FLineBonus,
            frm.FLineLength,
            frm.RzLabel1->text(),
            frm.lblNumberFinishedLines->text(),
            frm.FBoardBitmap,
            frm.pbGrid->Snapshot(),
            frm.pbTopBalls->Snapshot()};
}

void ExpectSame(const WindowShows& resumed, const WindowShows& kept, const std::string& label) {
    SCOPED_TRACE(label);
    EXPECT_EQ(resumed.game, kept.game);
    EXPECT_EQ(resumed.level, kept.level);
    EXPECT_EQ(resumed.levelName, kept.levelName);
    EXPECT_EQ(resumed.caption, kept.caption);
    EXPECT_EQ(resumed.checked, kept.checked);
    EXPECT_EQ(resumed.client, kept.client);
    EXPECT_EQ(resumed.freeCells, kept.freeCells);
    EXPECT_EQ(resumed.lineBonus, kept.lineBonus);
    EXPECT_EQ(resumed.lineLength, kept.lineLength);
    EXPECT_EQ(resumed.score, kept.score);
    EXPECT_EQ(resumed.marks, kept.marks);
    EXPECT_TRUE(resumed.board == kept.board);
    EXPECT_TRUE(resumed.screen == kept.screen);
    EXPECT_TRUE(resumed.strip == kept.strip);
}

// The window's game set to the saved game's values the way play sets them, as a player left it.
void Play(TfrmMain& frm, const TSavedGame& game) {
    QAction* const levels[] = {frm.mnuGameBeginner, frm.mnuGameIntermediate, frm.mnuGameExpert};
    frm.mnuGameExpertClick(levels[game.Side == 9 ? 0 : game.Side == 11 ? 1 : 2]);
    frm.FNumColours = game.BaseColours;
    frm.ResetGame();
    frm.FColours = game.Colours;
    frm.FLineBonus = 10 - (7 - frm.FColours) * 2;
    frm.FMagicOn = game.MagicOn;
    frm.FMagicFreq = game.MagicFreq;
    for (int cell = 0; cell < frm.FCellCount; ++cell) {
        if (game.Cells[cell] >= 0) {
            frm.SetCell(cell, game.Cells[cell]);
            --frm.FBoard.FFreeCells;
            frm.DrawBall(cell);
        }
    }
    frm.FBoard.FScore = game.Score;
    frm.FLinesInRow = game.LinesInRow;
    frm.lblNumberFinishedLines->setText(QString(game.LinesInRow, u'o'));
    frm.FBoard.FNextBalls = game.NextBalls;
    frm.RefreshStatus();
}

}  // namespace

// Each value changed alone in a game under way, saved by the window, and read back by the next
// start: the game, the window sized for it, the level named and checked, the board, the strip,
// the score and the marks exactly as they stood, and nothing selected or pressed, nothing blinking.
TEST(SavedGame, WhatIsKeptComesBackAtTheNextStart) {
    const std::vector<std::pair<std::string, std::function<void(TSavedGame&)>>> cases = {
        {"the sample", [](TSavedGame&) {}},
        {"Intermediate", [](TSavedGame& g) { g = SampleGame(11); }},
        {"Expert", [](TSavedGame& g) { g = SampleGame(15); }},
        {"a cell", [](TSavedGame& g) { g.Cells[0] = kMagic; }},
        {"the score", [](TSavedGame& g) { g.Score = 1999; }},
        {"a score past a billion", [](TSavedGame& g) { g.Score = 1'000'000'005; }},
        {"the highest score", [](TSavedGame& g) { g.Score = 2'147'483'647; }},
        {"the lines in a row", [](TSavedGame& g) { g.LinesInRow = 5; }},
        {"the colours in play", [](TSavedGame& g) { g.Colours = 7; }},
        {"the colours the game began with", [](TSavedGame& g) { g.BaseColours = 4; }},
        {"the next balls",
         [](TSavedGame& g) {
             g.NextBalls = {5, 4, 1};
         }},
        {"magic off", [](TSavedGame& g) { g.MagicOn = false; }},
        {"the magic threshold", [](TSavedGame& g) { g.MagicFreq = 97; }},
    };
    for (const auto& [label, change] : cases) {
        const TemporarySettings settings;
        TSavedGame game = SampleGame();
        change(game);
        WindowShows kept;
        {
            MessageRecorder messages;
            TfrmMain frm;
            Play(frm, game);
            frm.FSelectedCell = frm.FBoard.FCells[3] >= 0 ? 3 : -1;  // selection is not kept
            frm.RzLabel1->SetBlinking(true);
            frm.SaveGame();
            kept = WindowShowsOf(frm);
            EXPECT_EQ(kept.game, game) << label;
            QFile file(SavedGameFileName());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << label;
            EXPECT_EQ(file.readAll(), SavedGameText(game)) << label;
            EXPECT_THAT(messages.requests, IsEmpty()) << label;
        }
        MessageRecorder messages;
        const TfrmMain resumed;
        ExpectSame(WindowShowsOf(resumed), kept, label);
        EXPECT_EQ(resumed.FSelectedCell, -1) << label;
        EXPECT_EQ(resumed.FPressedCell, -1) << label;
        EXPECT_FALSE(resumed.RzLabel1->Blinking()) << label;
        EXPECT_THAT(messages.requests, IsEmpty()) << label;
    }
}

TEST(SavedGame, WrittenAtNewAfterEveryTurnAndGoneWithALevelOrAnEmptyBoard) {
    const TemporarySettings settings;
    const QString name = SavedGameFileName();
    Game g;
    TfrmMain& frm = g.frm;
    const auto saved = [&] {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    };
    const auto inProgress = [&] { return SavedGameText(frm.GameInProgress()); };
    platform::SetRandSeed(2203);
    EXPECT_FALSE(QFileInfo::exists(name));

    frm.mnuGameNewClick(frm.mnuGameNew);
    EXPECT_EQ(saved(), inProgress());
    EXPECT_EQ(frm.FBoard.FFreeCells, 81 - 5);

    // A selection is no turn; a turn is kept when it has ended, with or without a line.
    int lines = 0;
    for (int turn = 0; turn < 12; ++turn) {
        const game::Move move = game::LongestRunMove(frm);
        const QByteArray before = saved();
        g.Click(move.ball);
        EXPECT_EQ(saved(), before) << "a selection is no turn";
        g.Click(move.target);
        EXPECT_NE(saved(), before) << "turn " << turn;
        EXPECT_EQ(saved(), inProgress()) << "turn " << turn;
        lines += frm.FBoard.FScore > 0;
    }
    EXPECT_GT(lines, 0) << "no turn scored: the seed plays no line";

    frm.mnuGameExpertClick(frm.mnuGameBeginner);  // the level in play: an empty board
    EXPECT_FALSE(QFileInfo::exists(name));
    frm.mnuGameNewClick(frm.mnuGameNew);
    EXPECT_EQ(saved(), inProgress());
    frm.mnuGameExpertClick(frm.mnuGameExpert);
    EXPECT_FALSE(QFileInfo::exists(name));
    EXPECT_THAT(g.messages.requests, IsEmpty());
}

TEST(SavedGame, ClosingTheWindowKeepsTheGameAsItStands) {
    const TemporarySettings settings;
    TSavedGame expected;
    {
        Game g;
        g.frm.mnuGameNewClick(g.frm.mnuGameNew);
        // Options changed in the middle of a game, the new game declined: the draws read them now.
        g.frm.FMagicOn = true;
        g.frm.FMagicFreq = 97;
        expected = g.frm.GameInProgress();
        EXPECT_TRUE(expected.MagicOn);
        EXPECT_NE(ReadSavedGameFile().Game, expected);
    }
    EXPECT_EQ(ReadSavedGameFile().Game, expected);
}

TEST(SavedGame, AFinishedGameLeavesNoSavedGame) {
    const TemporarySettings settings;
    Game g;
    TfrmMain& frm = g.frm;
    // Two empty cells: the move leaves its own cell empty, two balls are thrown, and no ball has
    // a neighbour of its colour, so no line can form.
    Rows rows = game::NoLines(9);
    rows[0][1] = '.';
    rows[8][8] = '.';
    g.Place(rows);
    frm.SaveGame();
    ASSERT_TRUE(ReadSavedGameFile().Game);
    platform::SetRandSeed(7);
    g.Click(g.At(0, 0));
    g.Click(g.At(1, 0));
    EXPECT_EQ(frm.FBoard.FFreeCells, 0);
    EXPECT_FALSE(QFileInfo::exists(SavedGameFileName()));
    ASSERT_EQ(g.messages.requests.size(), 1u);
    EXPECT_EQ(g.messages.requests[0].type, platform::TMsgDlgType::mtInformation);  // the verse
    g.frm.SaveGame();  // as at the close
    EXPECT_FALSE(QFileInfo::exists(SavedGameFileName()));
}

namespace {

// What a seeded game leaves after its turns, and what it played.
struct Continuation {
    Rows cells;
    int score = 0;
    std::array<qint8, 3> next{};
    int colours = 0;
    QString marks;
    std::vector<std::string> sounds;
    std::vector<int> pauses;
    QImage screen;
    QImage strip;
};

void PlayTurns(Game& g, int turns) {
    for (int turn = 0; turn < turns && g.frm.FBoard.FFreeCells > 0; ++turn) {
        const game::Move move = game::LongestRunMove(g.frm);
        ASSERT_GE(move.ball, 0);
        g.Click(move.ball);
        g.Click(move.target);
    }
}

Continuation Played(Game& g, int turns) {
    g.Forget();
    platform::SetRandSeed(4242);
    PlayTurns(g, turns);
    return {g.Cells(),
            g.frm.FBoard.FScore,
            g.frm.FBoard.FNextBalls,
            g.frm.FColours,
            g.frm.lblNumberFinishedLines->text(),
            g.Sounds(),
            g.Pauses(),
            g.frm.pbGrid->Snapshot(),
            g.frm.pbTopBalls->Snapshot()};
}

constexpr int kTurnsBefore = 8;
constexpr int kTurnsAfter = 30;
const game::Options kSeededOptions{.colours = 4, .magic = true, .magicFreq = 94, .sound = true};

// A head start, as the soak gives some games: a player who picks the longest run reaches the
// scores at which colours come in only after many turns.
void StartSeededGame(Game& g) {
    platform::SetRandSeed(1203);
    g.frm.mnuGameNewClick(g.frm.mnuGameNew);
    g.frm.FBoard.FScore += 490;
    PlayTurns(g, kTurnsBefore);
}

}  // namespace

// The same seeded game twice: once played on, once stopped (the window closed) and resumed by
// the next start, then played on with the same draws and moves. Board, score, strip, marks,
// sounds and pauses come out the same.
TEST(SavedGame, StoppedAndResumedGamePlaysOnAsIfNeverStopped) {
    Continuation straight;
    int scoreAtStop = 0;
    int coloursAtStop = 0;
    {
        const TemporarySettings settings;
        Game g(9, kSeededOptions);
        StartSeededGame(g);
        scoreAtStop = g.frm.FBoard.FScore;
        coloursAtStop = g.frm.FColours;
        straight = Played(g, kTurnsAfter);
    }
    Continuation resumed;
    {
        const TemporarySettings settings;
        {
            Game g(9, kSeededOptions);
            StartSeededGame(g);
        }
        Game g{game::AsStarted{}};
        EXPECT_THAT(g.messages.requests, IsEmpty());
        EXPECT_EQ(g.frm.FNumColours, 4);
        resumed = Played(g, kTurnsAfter);
    }
    EXPECT_EQ(resumed.cells, straight.cells);
    EXPECT_EQ(resumed.score, straight.score);
    EXPECT_EQ(resumed.next, straight.next);
    EXPECT_EQ(resumed.colours, straight.colours);
    EXPECT_EQ(resumed.marks, straight.marks);
    EXPECT_EQ(resumed.sounds, straight.sounds);
    EXPECT_EQ(resumed.pauses, straight.pauses);
    EXPECT_TRUE(resumed.screen == straight.screen);
    EXPECT_TRUE(resumed.strip == straight.strip);
    // The seeds make it a game worth the test: lines scored after the stop, a colour came in.
    EXPECT_GT(straight.score, scoreAtStop);
    EXPECT_GT(straight.colours, coloursAtStop);
    EXPECT_THAT(straight.sounds, testing::Contains("line"));
}

// A resumed Expert game filled by its last turn is ranked in the Expert table.
TEST(SavedGame, ResumedGameIsRankedAtItsLevel) {
    const TemporarySettings settings;
    TSavedGame saved{.Side = 15, .Score = 777, .Cells = CellsOf(game::NoLines(15))};
    saved.Cells[1] = kEmpty;
    saved.Cells[224] = kEmpty;
    ASSERT_TRUE(WriteSavedGameFile(saved));
    MessageRecorder messages;
    SoundRecorder sounds;
    PauseRecorder pauses;
    TfrmMain frm;
    ASSERT_EQ(frm.FLevel, 3);
    const std::array<TBestplayer, 30> before = frm.FBest;
    platform::SetRandSeed(3);
    WhenActive<TfrmHighScore>([](TfrmHighScore& dialog) {
        dialog.PlayerName->setText(QStringLiteral("Resumed"));
        QTest::mouseClick(dialog.RzButton1, Qt::LeftButton);
    });
    QTest::mouseClick(frm.pbGrid, Qt::LeftButton, {}, QPoint(13, 13));
    QTest::mouseClick(frm.pbGrid, Qt::LeftButton, {}, QPoint(27 + 13, 13));
    EXPECT_EQ(frm.FBoard.FFreeCells, 0);
    EXPECT_EQ(frm.FBest[20].PlayerName, "Resumed");
    EXPECT_EQ(frm.FBest[20].Score, 777);
    for (int entry = 0; entry < 20; ++entry) {
        EXPECT_EQ(frm.FBest[entry].PlayerName, before[entry].PlayerName) << entry;
    }
    EXPECT_FALSE(QFileInfo::exists(SavedGameFileName()));
}

// A turn ended early by an error at any of its pauses is no completed turn: the file keeps the
// turn before. The close keeps the board as the error left it, and the next start resumes that.
TEST(SavedGame, ATurnEndedEarlyIsKeptAsItStandsAtTheClose) {
    const auto start = [](Game& g) {
        g.Place({"0..", "...", "1111."});
        g.frm.FBoard.FNextBalls = {1, 2, 3};
        g.frm.SaveGame();
        platform::SetRandSeed(31);
    };
    const auto saved = [] {
        QFile file(SavedGameFileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    int pauses = 0;
    {
        const TemporarySettings settings;
        Game g;
        start(g);
        g.Click(g.At(0, 0));
        g.Click(g.At(3, 0));
        pauses = int(g.shots.size());
    }
    ASSERT_GT(pauses, 3);  // the walk's steps and the throw's balls
    for (int failAt = 0; failAt < pauses; ++failAt) {
        SCOPED_TRACE(testing::Message() << "pause " << failAt);
        const TemporarySettings settings;
        TSavedGame left;
        {
            Game g;
            start(g);
            const QByteArray before = saved();
            g.Click(g.At(0, 0));
            g.onPause = [&g, failAt] {
                if (int(g.shots.size()) == failAt + 1) {
                    throw Exception(QStringLiteral("interrupted"));
                }
            };
            g.Click(g.At(3, 0));
            g.onPause = {};
            EXPECT_THAT(g.messages.TakeErrors(), ElementsAre("interrupted"));
            EXPECT_EQ(saved(), before);
            left = g.frm.GameInProgress();
        }
        Game resumed{game::AsStarted{}};
        EXPECT_THAT(resumed.messages.requests, IsEmpty());
        EXPECT_EQ(resumed.frm.GameInProgress(), left);
        EXPECT_TRUE(resumed.Invariants());
    }
}

// --- Saves that fail ----------------------------------------------------------------------------

#ifdef Q_OS_UNIX
TEST(SavedGame, AFailedSaveIsToldOnceAndLeavesThePreviousFile) {
    const TemporarySettings settings;
    Game g;
    TfrmMain& frm = g.frm;
    platform::SetRandSeed(99);
    frm.mnuGameNewClick(frm.mnuGameNew);
    const QString name = SavedGameFileName();
    const auto saved = [&] {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray atNew = saved();
    const auto turn = [&] {
        const game::Move move = game::LongestRunMove(frm);
        g.Click(move.ball);
        g.Click(move.target);
        EXPECT_TRUE(g.Invariants());
    };
    const std::string told =
        "The game could not be saved in " + QDir::toNativeSeparators(name).toStdString() + ".";
    {
        FileSizeLimit full(0);
        turn();
        EXPECT_THAT(g.messages.TakeErrors(), ElementsAre(told));
        turn();
        EXPECT_THAT(g.messages.TakeErrors(), IsEmpty()) << "a disk that stays full is told once";
        EXPECT_EQ(saved(), atNew);
        EXPECT_THAT(QDir(QFileInfo(name).path()).entryList(QDir::Files | QDir::Hidden),
                    ElementsAre(QFileInfo(name).fileName()));
    }
    turn();
    EXPECT_THAT(g.messages.TakeErrors(), IsEmpty());
    EXPECT_EQ(saved(), SavedGameText(frm.GameInProgress()));
    {
        FileSizeLimit full(0);
        turn();
        EXPECT_THAT(g.messages.TakeErrors(), ElementsAre(told)) << "told again after a save worked";
    }
    turn();
    EXPECT_THAT(g.messages.TakeErrors(), IsEmpty());
    // A directory that takes the file's place in the middle of a game.
    ASSERT_TRUE(QFile::remove(name));
    ASSERT_TRUE(QDir().mkpath(name));
    turn();
    EXPECT_THAT(g.messages.TakeErrors(), ElementsAre(told));
    frm.mnuGameExpertClick(frm.mnuGameExpert);  // nor can the empty board remove it: told already
    EXPECT_THAT(g.messages.TakeErrors(), IsEmpty());
    EXPECT_TRUE(QFileInfo(name).isDir());
}
#endif
