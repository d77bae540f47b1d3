// Many seeded games, each played to a full board by random legal clicks through the real press
// and release handlers, with the board invariants checked after every click and every board
// reached taken by the saved game's reader: once with a working sound output, and once with one
// that refuses a seeded half of the requests. The suite plays a few dozen of the first and a
// thousand of the second; `make soak` plays ten thousand of each through TUMBIX_SOAK_GAMES.

#include <gmock/gmock.h>

#include <QByteArray>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "DistanceReference.h"
#include "GameFixture.h"
#include "SettingsSeam.h"
#include "platform/RegIniFile.h"

using game::Game;
using game::MovableBalls;
using game::RunAfterMove;

namespace {

// Every level, magic off, rare and frequent, 4 to 7 colours: each of the 36 mixes at least once.
constexpr int kDefaultGames = 60;
constexpr int kDefaultFaultGames = 1000;

// The number of games: TUMBIX_SOAK_GAMES when set, 0 when that is no positive number.
int GamesToPlay(int byDefault) {
    const QByteArray games = qgetenv("TUMBIX_SOAK_GAMES");
    if (games.isEmpty()) {
        return byDefault;
    }
    bool ok = false;
    const int count = games.toInt(&ok);
    return ok && count > 0 ? count : 0;
}

struct Mix {
    int side;
    bool magic;
    int magicFreq;
    int colours;
};

Mix MixOf(int game) {
    constexpr int kSides[] = {9, 11, 15};
    constexpr int kMagicFreqs[] = {0, 97, 94};
    const int freq = kMagicFreqs[(game / 3) % 3];
    return {kSides[game % 3], freq != 0, freq, 4 + (game / 9) % 4};
}

// No press pending, and a frame on the selected ball only, in the board image and on the screen.
// A frame inverts its whole ring, so the ring's first pixel tells it.
testing::AssertionResult InputWhole(const Game& g) {
    const TfrmMain& frm = g.frm;
    if (frm.FPressedCell != -1) {
        return testing::AssertionFailure() << "a press left pending on " << frm.FPressedCell;
    }
    for (int cell = 0; cell < frm.FCellCount; ++cell) {
        const QPoint at = frm.CellCoords(cell);
        const bool framed = frm.FBoardBitmap.pixel(27 * at.x() + 1, 27 * at.y() + 1) == game::kRed;
        if (framed != (cell == frm.FSelectedCell)) {
            return testing::AssertionFailure()
                   << "cell " << cell << (framed ? " framed" : " not framed") << ", selected "
                   << frm.FSelectedCell;
        }
    }
    if (frm.pbGrid->Snapshot() != frm.FBoardBitmap) {
        return testing::AssertionFailure() << "the screen does not show the board image";
    }
    return testing::AssertionSuccess();
}

// The save of a game's window when it goes, into a settings file of its own that held other tables
// and options and a section of the user's own: the whole new file, or, when the disk fills up at
// some byte of the save, the old file exactly as it was, with the one message of a failed save.
// Made before the game, so that it checks once the window is gone.
class ExitSave {
public:
    ExitSave() { FSettings.WriteFile(kOld); }
    ~ExitSave() {
        FFull.reset();
        if (!FWhole) {
            ADD_FAILURE() << "the window was not saved when it went";
            return;
        }
        const QByteArray file = FSettings.ReadFile();
        if (!*FWhole) {
            EXPECT_EQ(file, kOld) << "a failed save touched the file";
            EXPECT_EQ(FMessage, "Failed to set data for 'PlayerName'");
            return;
        }
        if (FLimit) {
            EXPECT_LE(rlim_t(file.size()), *FLimit) << "a save beyond a full disk reported whole";
        }
        const TRegIniFile saved;
        EXPECT_EQ(saved.ReadInteger("Player30", "Score", 0), FScore);
        EXPECT_EQ(saved.ReadInteger("Options", "NumbColours", 0), FColours);
        EXPECT_EQ(saved.ReadString("Custom", "Mine", ""), "1");
        EXPECT_TRUE(saved.KeyExists("RegCleared"));
    }
    ExitSave(const ExitSave&) = delete;
    ExitSave& operator=(const ExitSave&) = delete;

    // Right before the game goes: what its save must write, and the disk full beyond the limit.
    void Watch(game::Game& g, std::optional<rlim_t> limit) {
        FScore = g.frm.FBest[29].Score;
        FColours = g.frm.FNumColours;
        QObject::connect(&g.frm, &TfrmMain::Saved, [this, &g](bool whole) {
            FWhole = whole;
            if (!g.messages.requests.empty()) {
                FMessage = g.messages.requests.back().text.toStdString();
            }
        });
        FLimit = limit;
        if (limit) {
            FFull.emplace(*limit);
        }
    }

    std::optional<bool> Whole() const { return FWhole; }

private:
    inline static const QByteArray kOld =
        "[Custom]\nMine=1\n\n[Options]\nNumbColours=5\n\n[Player30]\nPlayerName=Old\nScore=3\n\n"
        "[RegCleared]\nDefault=\n";
    TemporarySettings FSettings;
    std::optional<rlim_t> FLimit;
    std::optional<FileSizeLimit> FFull;
    std::optional<bool> FWhole;
    std::string FMessage;
    qint32 FScore = 0;
    int FColours = 0;
};

// Plays the games; with failPercent above 0, sound is on and that share of the sound requests
// fails, by a seeded draw.
void PlaySoak(int games, int failPercent) {
    ASSERT_GT(games, 0) << "TUMBIX_SOAK_GAMES must be a positive number";
    int totalTurns = 0;
    int longestGame = 0;
    int largestScore = 0;
    int emptiedBoards = 0;
    int grownGames = 0;
    int totalFailed = 0;
    int failedSaves = 0;
    for (int game = 0; game < games; ++game) {
        const Mix mix = MixOf(game);
        SCOPED_TRACE(testing::Message()
                     << "game " << game << ": " << mix.side << "x" << mix.side << ", magic "
                     << mix.magicFreq << ", " << mix.colours << " colours");
        ExitSave exitSave;
        Game g(mix.side, {.colours = mix.colours,
                          .magic = mix.magic,
                          .magicFreq = mix.magicFreq,
                          .sound = failPercent > 0 || game % 2 == 0});
        g.keepScreens = false;
        TfrmMain& frm = g.frm;
        platform::SetRandSeed(static_cast<std::uint32_t>(7919 * game + 1));
        std::mt19937 player(static_cast<std::uint32_t>(game));
        std::mt19937 faults(static_cast<std::uint32_t>(104729 * game + 3));
        int failedSounds = 0;
        g.sounds.decide = [&] {
            const bool fails = static_cast<int>(faults() % 100) < failPercent;
            failedSounds += fails;
            return !fails;
        };
        const auto pick = [&](const std::vector<int>& from) {
            return from[player() % from.size()];
        };

        // The New command.
        frm.ResetGame();
        frm.FillNextBalls();
        frm.RedrawBoard();
        ASSERT_TRUE(g.Invariants());
        // A head start in some games: a random player scores too little to reach the scores at
        // which new colours come in.
        constexpr int kHeadStarts[] = {0, 0, 0, 480, 1480};
        frm.FBoard.FScore += kHeadStarts[game % 5];

        int turns = 0;
        while (frm.FBoard.FFreeCells > 0) {
            ASSERT_LT(turns, 10 * frm.FCellCount) << "the game does not end";
            const std::vector<int> balls = MovableBalls(frm);
            if (balls.empty()) {
                // Lines took every ball away: no move is left until the next New.
                ASSERT_EQ(frm.FBoard.FFreeCells, frm.FCellCount);
                ++emptiedBoards;
                break;
            }
            const int score = frm.FBoard.FScore;
            const int colours = frm.FColours;
            // Now and then a click on an empty cell with nothing selected: the invalid-move sound.
            if (failPercent > 0 && player() % 4 == 0) {
                std::vector<int> empty;
                for (int cell = 0; cell < frm.FCellCount; ++cell) {
                    if (frm.FBoard.FCells[cell] == kEmpty) {
                        empty.push_back(cell);
                    }
                }
                const int refused = pick(empty);
                g.Click(refused);
                ASSERT_EQ(frm.FBoard.FCells[refused], kEmpty);
                ASSERT_EQ(frm.FSelectedCell, -1);
                ASSERT_TRUE(InputWhole(g));
            }

            // Mostly the move of a few random balls that makes the longest run, so that lines,
            // magic runs and new colours come up; otherwise any ball to any target it reaches.
            const bool aim = player() % 4 != 0;
            int ball = pick(balls);
            int target = -1;
            int best = 0;
            for (int tries = aim ? 8 : 0; tries > 0; --tries) {
                const int candidate = pick(balls);
                frm.ComputeDistances(candidate);
                for (int cell = 0; cell < frm.FCellCount; ++cell) {
                    if (frm.FDistance[cell] > 0 && frm.FDistance[cell] < 127) {
                        if (const int run = RunAfterMove(frm, candidate, cell); run > best) {
                            best = run;
                            ball = candidate;
                            target = cell;
                        }
                    }
                }
            }
            g.Click(ball);
            ASSERT_EQ(frm.FSelectedCell, ball);
            ASSERT_TRUE(g.Invariants());
            ASSERT_TRUE(InputWhole(g));
            ASSERT_EQ(frm.FDistance, reference::Distances(frm.FBoard.FCells, frm.FCols, ball));
            std::vector<int> targets;
            for (int cell = 0; cell < frm.FCellCount; ++cell) {
                if (frm.FDistance[cell] > 0 && frm.FDistance[cell] < 127) {
                    targets.push_back(cell);
                }
            }
            ASSERT_FALSE(targets.empty());
            if (target < 0) {
                target = pick(targets);
            }
            ASSERT_GT(std::count(targets.begin(), targets.end(), target), 0);
            g.Click(target);
            ++turns;

            ASSERT_TRUE(g.Invariants());
            ASSERT_EQ(frm.FSelectedCell, -1);
            ASSERT_TRUE(InputWhole(g));
            ASSERT_GE(frm.FBoard.FScore, score);
            ASSERT_GE(frm.FColours, colours);
            ASSERT_LE(frm.FColours, 7);
            // Whatever play reaches, the saved game's strict reader takes.
            if (frm.FBoard.FFreeCells > 0 && frm.FBoard.FFreeCells < frm.FCellCount) {
                const TSavedGame reached = frm.GameInProgress();
                ASSERT_EQ(ReadSavedGame(SavedGameText(reached)), reached)
                    << SavedGameText(reached).toStdString();
            }
        }
        // A full board is ranked once, at the end of the turn that filled it (the closing verse);
        // each failed sound is reported once.
        const auto boxes = [&](platform::TMsgDlgType type) {
            return std::count_if(
                g.messages.requests.begin(), g.messages.requests.end(),
                [type](const platform::MessageRequest& box) { return box.type == type; });
        };
        EXPECT_EQ(boxes(platform::TMsgDlgType::mtInformation), frm.FBoard.FFreeCells == 0 ? 1 : 0);
        EXPECT_EQ(boxes(platform::TMsgDlgType::mtError), failedSounds);
        EXPECT_EQ(g.messages.requests.size(),
                  std::size_t(boxes(platform::TMsgDlgType::mtInformation) + failedSounds));
        EXPECT_TRUE(g.sounds.requests.empty() || frm.FSoundOn);
        // The window goes at the end of the game, and saves: with failing sounds the disk is full
        // from a seeded byte on, most often within the new file.
        std::optional<rlim_t> limit;
        if (failPercent > 0) {
            limit = faults() % 4096;
        }
        exitSave.Watch(g, limit);
        failedSaves += limit && *limit < 1024;
        totalFailed += failedSounds;
        totalTurns += turns;
        longestGame = std::max(longestGame, turns);
        grownGames += frm.FColours > mix.colours;
        largestScore = std::max(largestScore, frm.FBoard.FScore);
    }
    std::printf(
        "[   soak   ] %d games, %d turns (longest game %d), largest score %d, %d with more "
        "colours, %d boards emptied, %d failed sounds, %d saves on a disk full within 1 KiB\n",
        games, totalTurns, longestGame, largestScore, grownGames, emptiedBoards, totalFailed,
        failedSaves);
    EXPECT_GT(totalTurns, games);
    if (failPercent > 0) {
        EXPECT_GT(totalFailed, games);
        EXPECT_GT(failedSaves, 0);
    }
}

TEST(Soak, SeededGamesPlayedToAFullBoardKeepTheInvariants) {
    PlaySoak(GamesToPlay(kDefaultGames), 0);
}

// Half the sounds fail: after each click the turn must be whole all the same.
TEST(Soak, SeededGamesWithFailingSoundsKeepTheInvariants) {
    PlaySoak(GamesToPlay(kDefaultFaultGames), 50);
}

}  // namespace
