// The saved game's text: what it holds and how it reads back, the first version and the moves up
// to the history's limit, every text that no game play can write refused, and where the file
// lives for each settings file.

#include <gmock/gmock.h>

#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "SavedGame.h"
#include "SavedGameSamples.h"
#include "SettingsSeam.h"

using savedgame::CellsOf;
using savedgame::Damage;
using savedgame::DamagedHistories;
using savedgame::DamagedTexts;
using savedgame::LayLine;
using savedgame::SampleGame;
using savedgame::SampleGameWithMoves;

// --- The format ---------------------------------------------------------------------------------

TEST(SavedGameFormat, TheTextIsReadableAndReadsBack) {
    // The board strings use dots for empty cells, digits for colours and "M" for a magic ball. The
    // text writes that magic ball as the digit 7, both in the second row and in NextBalls=307.
    // Side, Colours and BaseColours are not set in this game, yet they appear in the text as 9, 7
    // and 7.
    const TSavedGame game{
        .Score = 42,
        .LinesInRow = 1,
        .MagicOn = true,
        .MagicFreq = 97,
        .NextBalls = {3, 0, kMagic},
        .Cells = CellsOf({"....3....", "M........", ".........", ".........", ".........",
                          ".........", ".........", "0123456..", "........6"})};
    // The whole text is compared byte for byte, so any change of key order, spelling or line
    // ending fails here. A game with no history ends with Unranked=0 and Moves=0.
    const QByteArray text =
        "Tumbix saved game 2\n"
        "Side=9\n"
        "Score=42\n"
        "LinesInRow=1\n"
        "Colours=7\n"
        "BaseColours=7\n"
        "MagicOn=1\n"
        "MagicFreq=97\n"
        "NextBalls=307\n"
        "Row=....3....\n"
        "Row=7........\n"
        "Row=.........\n"
        "Row=.........\n"
        "Row=.........\n"
        "Row=.........\n"
        "Row=.........\n"
        "Row=0123456..\n"
        "Row=........6\n"
        "Unranked=0\n"
        "Moves=0\n";
    // Writing and reading are both checked against the one literal, so each direction is held to
    // the same bytes.
    EXPECT_EQ(SavedGameText(game), text);
    EXPECT_EQ(ReadSavedGame(text), game);
}

// The unranked mark and the history come after the board, so a text's tail can be checked alone.
TEST(SavedGameFormat, TheMovesToTakeBackAndTheMarkReadBack) {
    const TSavedGame game = SampleGameWithMoves();
    const QByteArray text = SavedGameText(game);
    // Only the tail from "Unranked=" on is fixed here. Each "Move=" line is one record of the
    // history, as MoveLine writes it, and Moves= gives how many follow.
    EXPECT_TRUE(
        text.endsWith("\n"
                      "Unranked=1\n"
                      "Moves=2\n"
                      "Move=1 2 1100 0 6 274 0 12345 1:4\n"
                      "Move=0 3 1200 1 6 123 0 99 0:0 3:.\n"))
        << text.toStdString();
    EXPECT_EQ(ReadSavedGame(text), game);
    // The mark and the history must read back independently: a ranked game with moves, and an
    // unranked game with an empty history, each survive a write and a read.
    TSavedGame ranked = game;
    ranked.Unranked = false;
    EXPECT_EQ(ReadSavedGame(SavedGameText(ranked)), ranked);
    TSavedGame unrankedWithoutMoves = SampleGame();
    unrankedWithoutMoves.Unranked = true;
    EXPECT_EQ(ReadSavedGame(SavedGameText(unrankedWithoutMoves)), unrankedWithoutMoves);
}

// A file of the first version, which ends with the board, is a ranked game without moves to take
// back; written again, it takes the present version.
TEST(SavedGameFormat, TheFirstVersionReadsAsItIs) {
    // The Expert sample has a bigger board, so more rows are cut and carried over below.
    const TSavedGame game = SampleGame(15);
    const QByteArray text = SavedGameText(game);
    // The first version's text is built from the present one. "Tumbix saved game 2\n" is 20 bytes,
    // so mid(20, rest - 20) keeps everything from "Side=" up to the board's last row, and the cut
    // at "Unranked=" drops the mark and the history.
    const qsizetype rest = text.indexOf("Unranked=");
    const QByteArray first = "Tumbix saved game 1\n" + text.mid(20, rest - 20);
    EXPECT_EQ(ReadSavedGame(first), game);
    // Writing what was read gives the present text: the version 2 header plus Unranked=0 and
    // Moves=0.
    EXPECT_EQ(SavedGameText(*ReadSavedGame(first)), text);
}

// The history's lines up to the most the history keeps are read; a line beyond is refused, since
// no game writes it.
TEST(SavedGameFormat, MovesUpToTheHistorysLimitAndNoMore) {
    // A ball sent to and fro between cells 0 and 1 until the lines fill the history.
    TSavedGame game = SampleGame();
    // The sample's ball at cell 0 is moved to cell 1, so the board matches where the last recorded
    // move leaves it.
    game.Cells[0] = kEmpty;
    game.Cells[1] = 4;
    std::vector<TMoveRecord> moves;
    // With an even n the ball goes from cell 0 to cell 1, and with an odd n back again. The Cells
    // entries hold cell 0 with the ball and cell 1 empty for even n, and the reverse for odd n.
    const auto line = [&](int n) {
        const bool even = n % 2 == 0;
        return TMoveRecord{.From = even ? 0 : 1,
                           .To = even ? 1 : 0,
                           .Score = 1234,
                           .LinesInRow = 2,
                           .Colours = 6,
                           .NextBalls = {3, 7, 0},
                           .Seed = std::uint32_t(1'000'000 + n),
                           .Cells = {{0, even ? qint8(4) : kEmpty}, {1, even ? kEmpty : qint8(4)}}};
    };
    // Every line has as many bytes.
    const int count = int(TMoveHistory::kMostBytes / (MoveLine(line(0)).size() + 1));
    const qsizetype size = count * (MoveLine(line(0)).size() + 1);
    // The last move sent the ball to cell 1, where it stands.
    const int first = count % 2 == 0 ? 1 : 0;
    for (int n = first; n < first + count; ++n) {
        game.Moves.Add(line(n));
    }
    // Add must have kept all count lines and exactly size bytes, so the history is full but
    // nothing in it was dropped.
    ASSERT_EQ(game.Moves.Count(), count);
    ASSERT_EQ(game.Moves.Lines().size(), size);
    const QByteArray full = SavedGameText(game);
    EXPECT_EQ(ReadSavedGame(full), game);
    QByteArray beyond = full;
    // One more line than the history holds: the count is raised and the move before the first kept
    // one is put ahead of the first "Move=" line. When first is 0, n is -1, and -1 % 2 is -1 in
    // C++, so it counts as odd and moves 1 to 0, which keeps the to-and-fro order.
    beyond.replace("Moves=" + QByteArray::number(count), "Moves=" + QByteArray::number(count + 1));
    const QByteArray before = MoveLine(line(first - 1)) + "\n";
    beyond.insert(full.indexOf("Move="), before);
    // The whole text is refused rather than cut back to the lines the history can keep.
    EXPECT_EQ(ReadSavedGame(beyond), std::nullopt);
}

// Each case changes one value of SampleGame, or swaps in another sample, and the result must
// survive a write and a read.
TEST(SavedGameFormat, EachValueChangedAloneReadsBack) {
    const std::vector<std::pair<std::string, std::function<void(TSavedGame&)>>> cases = {
        {"as it is", [](TSavedGame&) {}},
        {"Intermediate", [](TSavedGame& g) { g = SampleGame(11); }},
        {"Expert", [](TSavedGame& g) { g = SampleGame(15); }},
        {"score 0 with the colours it began with",
         [](TSavedGame& g) {
             g.Score = 0;
             g.BaseColours = 6;
         }},
        {"the highest score", [](TSavedGame& g) { g.Score = kHighestSavedScore; }},
        {"no lines in a row", [](TSavedGame& g) { g.LinesInRow = 0; }},
        {"a line in a row for every cell", [](TSavedGame& g) { g.LinesInRow = 81; }},
        {"4 colours all along",
         [](TSavedGame& g) {
             g.Colours = 4;
             g.BaseColours = 4;
             // A board with a single ball at cell 40, the middle of 9 by 9, and next balls that
             // all lie within the 4 colours.
             g.Cells.assign(81, kEmpty);
             g.Cells[40] = 3;
             g.NextBalls = {0, 1, 2};
         }},
        {"from 4 to 7 colours at 1500 points",
         [](TSavedGame& g) {
             g.BaseColours = 4;
             g.Colours = 7;
             g.Score = 1500;
         }},
        {"magic balls off", [](TSavedGame& g) { g.MagicOn = false; }},
        {"rare magic balls", [](TSavedGame& g) { g.MagicFreq = 97; }},
        {"a threshold of 0 with magic on", [](TSavedGame& g) { g.MagicFreq = 0; }},
        {"the lowest threshold",
         [](TSavedGame& g) { g.MagicFreq = std::numeric_limits<int>::min(); }},
        {"the highest threshold",
         [](TSavedGame& g) { g.MagicFreq = std::numeric_limits<int>::max(); }},
        {"three magic next balls",
         [](TSavedGame& g) {
             g.NextBalls = {kMagic, kMagic, kMagic};
         }},
        {"one ball",
         [](TSavedGame& g) {
             g.Cells.assign(81, kEmpty);
             g.Cells[80] = kMagic;
         }},
        {"one empty cell",
         [](TSavedGame& g) {
             g.Cells = CellsOf(game::NoLines(9));
             for (qint8& cell : g.Cells) {
                 cell = cell == 6 ? kMagic : cell;
             }
             g.Cells[0] = kEmpty;
         }},
        {"four equal balls in a row", [](TSavedGame& g) { LayLine(g, 0, 4, 1, 0, 4, 2); }},
        {"five equal balls across the edge of the board",
         [](TSavedGame& g) {
             LayLine(g, 6, 0, 1, 0, 3, 1);
             LayLine(g, 0, 1, 1, 0, 2, 1);
         }},
        {"five equal balls on Intermediate, where lines are of six",
         [](TSavedGame& g) {
             g = SampleGame(11);
             LayLine(g, 0, 10, 1, 0, 5, 0);
         }},
        // Left by a magic ball that joined two runs and sided with the other colour (3 3 3 M M 1
        // 1): the turn removes no line, and the run of five through magic balls stays.
        {"a colour and magic balls five in a row",
         [](TSavedGame& g) {
             LayLine(g, 0, 6, 1, 0, 3, 3);
             LayLine(g, 3, 6, 1, 0, 2, kMagic);
             LayLine(g, 5, 6, 1, 0, 2, 1);
         }},
    };
    // Every case starts from a fresh SampleGame, so no change carries into the next case.
    for (const auto& [label, change] : cases) {
        TSavedGame game = SampleGame();
        change(game);
        const QByteArray text = SavedGameText(game);
        EXPECT_EQ(ReadSavedGame(text), game) << label << "\n" << text.toStdString();
        // Writing the read game again must give the same bytes, so reading normalises no value of
        // these games.
        EXPECT_EQ(text, SavedGameText(*ReadSavedGame(text))) << label;
    }
}

TEST(SavedGameFormat, DamagedTextsGiveNoGame) {
    // The untouched sample must read, so each refusal below comes from its damage alone.
    ASSERT_TRUE(ReadSavedGame(SavedGameText(SampleGameWithMoves())));
    for (const auto& damages : {DamagedTexts(), DamagedHistories()}) {
        for (const Damage& damage : damages) {
            EXPECT_EQ(ReadSavedGame(damage.text), std::nullopt) << damage.label;
        }
    }
}

// Every proper prefix is refused, from the empty text up to the full text less its last newline.
// So a file cut anywhere, even just before its final line end, gives no game.
TEST(SavedGameFormat, TruncatedAtEveryByteGivesNoGame) {
    for (const TSavedGame& game : {SampleGame(15), SampleGameWithMoves()}) {
        const QByteArray good = SavedGameText(game);
        ASSERT_TRUE(ReadSavedGame(good));
        for (qsizetype size = 0; size < good.size(); ++size) {
            EXPECT_EQ(ReadSavedGame(good.first(size)), std::nullopt) << size << " bytes";
        }
    }
}

// --- Where the file lives ----------------------------------------------------------------------

TEST(SavedGameFile, OneForEachSettingsFileInTheSettingsFolderOfTheTest) {
    const TemporarySettings first;
    const QString name = SavedGameFileName();
    // The name lies under the test's settings folder, in Zendrel/Tumbix, as "game-" and ".txt"
    // around a part whose length matches the sixteen characters of the sample name.
    EXPECT_TRUE(name.startsWith(first.Directory() + "/Zendrel/Tumbix/game-")) << name.toStdString();
    EXPECT_TRUE(name.endsWith(".txt"));
    EXPECT_EQ(QFileInfo(name).fileName().size(), qsizetype(strlen("game-0123456789abcdef.txt")));
    EXPECT_EQ(platform::DataFolder(), first.Directory() + "/Zendrel/Tumbix");
    {
        // A second settings file gets a file of its own. Once it is gone, the first name comes
        // back unchanged.
        const TemporarySettings second;
        EXPECT_NE(QFileInfo(SavedGameFileName()).fileName(), QFileInfo(name).fileName());
    }
    EXPECT_EQ(SavedGameFileName(), name);
}

// The game is written under the real folder and then reached through a symbolic link and through a
// path with "." and ".." in it. Each route must lead to the same canonical file and the same game.
TEST(SavedGameFile, TwoPathsToOneSettingsFileShareOneGame) {
    const TemporarySettings settings;
    ASSERT_TRUE(WriteSavedGameFile(SampleGame()));
    const QString name = SavedGameFileName();
    const QString linked = settings.Directory() + "-link";
    ASSERT_TRUE(QFile::link(settings.Directory(), linked));
    platform::SetSettingsLocation(linked);
    EXPECT_EQ(QFileInfo(SavedGameFileName()).canonicalFilePath(),
              QFileInfo(name).canonicalFilePath());
    EXPECT_EQ(ReadSavedGameFile().Game, SampleGame());
    platform::SetSettingsLocation(settings.Directory() + "/./Zendrel/..");
    EXPECT_EQ(ReadSavedGameFile().Game, SampleGame());
    // The real location is restored before the link is removed, so nothing later resolves through
    // a missing link.
    platform::SetSettingsLocation(settings.Directory());
    QFile::remove(linked);
}
