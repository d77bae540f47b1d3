// The game in progress kept in a file of its own: the format, what is kept and when it is written,
// a seeded game stopped and resumed that plays on as if it had never stopped, saves that fail, and
// whatever stands in the file's place that cannot be trusted: it is set aside, said once, and costs
// nothing else.

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DialogDriver.h"
#include "GameFixture.h"
#include "SavedGame.h"
#include "SettingsSeam.h"
#include "platform/Exception.h"
#include "platform/RzButton.h"
#include "platform/RzLabel.h"
#include "uNewHighScore.h"

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

using game::Game;
using game::Rows;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<qint8> CellsOf(const Rows& rows) {
    std::vector<qint8> cells;
    for (const std::string& row : rows) {
        for (const char c : row) {
            cells.push_back(qint8(game::CellValue(c)));
        }
    }
    return cells;
}

// A game with something of everything: balls of every colour in play and magic balls, a score
// that let the colours grow, lines in a row, frequent magic balls.
TSavedGame SampleGame(int side = 9) {
    TSavedGame game{.Side = side,
                    .Score = 1234,
                    .LinesInRow = 2,
                    .Colours = 6,
                    .BaseColours = 5,
                    .MagicOn = true,
                    .MagicFreq = 94,
                    .NextBalls = {3, 7, 0},
                    .Cells = std::vector<qint8>(side * side, kEmpty)};
    for (int i = 0; i < 2 * side; ++i) {
        game.Cells[(7 * i + 3) % (side * side)] = qint8(i % 7 == 6 ? kMagic : i % 6);
    }
    return game;
}

// Puts balls of one value on `length` cells from (column, row) in steps of (dc, dr).
void LayLine(TSavedGame& game, int column, int row, int dc, int dr, int length, qint8 value) {
    for (int i = 0; i < length; ++i) {
        game.Cells[std::size_t(column + dc * i + (row + dr * i) * game.Side)] = value;
    }
}

// The two moves that led to the sample, the last one first changed as given: a ball sent from cell
// 1 to cell 2 that a line took away, then a ball sent from cell 0 to cell 3.
TSavedGame SampleGameWithMoves(const std::function<void(TMoveRecord&)>& change = {}) {
    TSavedGame game = SampleGame();
    game.Unranked = true;
    game.Moves.Add({.From = 1,
                    .To = 2,
                    .Score = 1100,
                    .LinesInRow = 0,
                    .Colours = 6,
                    .NextBalls = {2, 7, 4},
                    .Seed = 12345,
                    .Cells = {{1, 4}}});
    TMoveRecord last{.From = 0,
                     .To = 3,
                     .Score = 1200,
                     .LinesInRow = 1,
                     .Colours = 6,
                     .NextBalls = {1, 2, 3},
                     .Seed = 99,
                     .Cells = {{0, 0}, {3, kEmpty}}};
    if (change) {
        change(last);
    }
    game.Moves.Add(last);
    return game;
}

// The text with its first occurrence of `from` replaced.
QByteArray Replaced(QByteArray text, const QByteArray& from, const QByteArray& to) {
    const qsizetype at = text.indexOf(from);
    EXPECT_GE(at, 0) << from.toStdString();
    return text.replace(at, from.size(), to);
}

struct Damage {
    std::string label;
    QByteArray text;
};

// Texts that are not the file of a game play can reach, each by one fault: every value out of its
// range, a count of cells that does not fit the side, a full or an empty board, and the text
// itself not as the game writes it. Truncations come on their own.
std::vector<Damage> DamagedTexts() {
    const QByteArray good = SavedGameText(SampleGame());
    const qsizetype firstRow = good.indexOf("\nRow=") + 1;
    const qsizetype secondRow = good.indexOf("\nRow=", firstRow) + 1;
    const QByteArray row = good.mid(firstRow, secondRow - firstRow);  // with its line feed
    const auto withCell = [&](char c) {
        return Replaced(good, row, "Row=" + QByteArray(1, c) + row.mid(5));
    };
    const auto board = [](const std::function<void(TSavedGame&)>& change) {
        TSavedGame game = SampleGame();
        change(game);
        return SavedGameText(game);
    };
    const auto withLine = [](int side, int column, int row, int dc, int dr, int length,
                             qint8 value) {
        TSavedGame game = SampleGame(side);
        LayLine(game, column, row, dc, dr, length, value);
        return SavedGameText(game);
    };
    return {
        {"an unknown version", Replaced(good, "game 2\n", "game 3\n")},
        {"version 1 with the lines of version 2", Replaced(good, "game 2\n", "game 1\n")},
        {"no version line", good.mid(good.indexOf('\n') + 1)},
        {"a side of 10 with 10 rows of 10", board([](TSavedGame& g) {
             g.Side = 10;
             g.Cells.resize(100, kEmpty);
         })},
        {"a side of 0", Replaced(good, "Side=9\n", "Side=0\n")},
        {"a negative side", Replaced(good, "Side=9\n", "Side=-9\n")},
        {"a side of 11 with 9 rows", Replaced(good, "Side=9\n", "Side=11\n")},
        {"a side written with a leading zero", Replaced(good, "Side=9\n", "Side=09\n")},
        {"a cell value of 8", withCell('8')},
        {"a cell value below -1", withCell('-')},
        {"a ball of a colour not in play", withCell('6')},
        {"a row one cell short", Replaced(good, row, "Row=" + row.mid(5))},
        {"a row one cell long", Replaced(good, row, "Row=." + row.mid(4))},
        {"a row missing", Replaced(good, row, "")},
        {"a row too many", good + row},
        {"a full board", board([](TSavedGame& g) { g.Cells.assign(81, 1); })},
        {"a row of five equal balls on Beginner", withLine(9, 0, 4, 1, 0, 5, 2)},
        {"a column of five", withLine(9, 8, 2, 0, 1, 5, 0)},
        {"five on a diagonal", withLine(9, 3, 3, 1, 1, 5, 4)},
        {"five on the other diagonal", withLine(9, 0, 8, 1, -1, 5, 5)},
        {"five magic balls in a row", withLine(9, 4, 0, 0, 1, 5, kMagic)},
        {"a row of six on Intermediate", withLine(11, 5, 10, 1, 0, 6, 1)},
        {"a column of eight on Expert", withLine(15, 14, 7, 0, 1, 8, 3)},
        {"an empty board", board([](TSavedGame& g) { g.Cells.assign(81, kEmpty); })},
        {"a negative score", Replaced(good, "Score=1234\n", "Score=-1\n")},
        {"a score beyond 32 bits", Replaced(good, "Score=1234\n", "Score=2147483648\n")},
        {"a score of eleven digits", Replaced(good, "Score=1234\n", "Score=10000001234\n")},
        {"a score with a plus sign", Replaced(good, "Score=1234\n", "Score=+1234\n")},
        {"a score with a blank", Replaced(good, "Score=1234\n", "Score=1234 \n")},
        {"an empty score", Replaced(good, "Score=1234\n", "Score=\n")},
        {"a negative count of lines in a row", Replaced(good, "LinesInRow=2\n", "LinesInRow=-1\n")},
        {"more lines in a row than cells", Replaced(good, "LinesInRow=2\n", "LinesInRow=226\n")},
        {"three colours", Replaced(good, "Colours=6\n", "Colours=3\n")},
        {"eight colours", Replaced(good, "Colours=6\n", "Colours=8\n")},
        {"more colours at the start than now",
         Replaced(good, "BaseColours=5\n", "BaseColours=7\n")},
        {"more colours than the score brought", Replaced(good, "Score=1234\n", "Score=499\n")},
        {"magic neither on nor off", Replaced(good, "MagicOn=1\n", "MagicOn=2\n")},
        {"a magic threshold beyond 32 bits",
         Replaced(good, "MagicFreq=94\n", "MagicFreq=2147483648\n")},
        {"a magic threshold that is no number", Replaced(good, "MagicFreq=94\n", "MagicFreq=x\n")},
        {"two next balls", Replaced(good, "NextBalls=370\n", "NextBalls=37\n")},
        {"four next balls", Replaced(good, "NextBalls=370\n", "NextBalls=3700\n")},
        {"an empty next ball", Replaced(good, "NextBalls=370\n", "NextBalls=3.0\n")},
        {"a next ball of a colour not in play",
         Replaced(good, "NextBalls=370\n", "NextBalls=376\n")},
        {"a next ball of 8", Replaced(good, "NextBalls=370\n", "NextBalls=378\n")},
        {"a value without its name", Replaced(good, "Score=1234\n", "1234\n")},
        {"values in another order", Replaced(good, "Side=9\nScore=1234\n", "Score=1234\nSide=9\n")},
        {"a carriage return before each line feed", QByteArray(good).replace("\n", "\r\n")},
        {"no line feed after the last row", good.chopped(1)},
        {"a line after the last row", good + "\n"},
        {"a NUL in a value", Replaced(good, "Score=1234\n",
                                      QByteArray("Score=12\0"
                                                 "34\n",
                                                 12))},
        {"an empty file", QByteArray()},
        {"garbage", Garbage(300, 22)},
    };
}

// Texts of a game with moves that are not the file of a game play can reach, each by one fault
// in what follows the board.
std::vector<Damage> DamagedHistories() {
    const QByteArray good = SavedGameText(SampleGameWithMoves());
    const QByteArray last = MoveLine(SampleGameWithMoves().Moves.Last()) + "\n";
    const auto moved = [](const std::function<void(TMoveRecord&)>& change) {
        return SavedGameText(SampleGameWithMoves(change));
    };
    return {
        {"unranked neither 0 nor 1", Replaced(good, "Unranked=1\n", "Unranked=2\n")},
        {"no unranked line", Replaced(good, "Unranked=1\n", "")},
        {"no count of moves", Replaced(good, "Moves=2\n", "")},
        {"more moves counted than written", Replaced(good, "Moves=2\n", "Moves=3\n")},
        {"fewer moves counted than written", Replaced(good, "Moves=2\n", "Moves=1\n")},
        {"a move that is no move", Replaced(good, last, "Move=x\n")},
        {"a move line with a carriage return", Replaced(good, last, last.chopped(1) + "\r\n")},
        {"a move line after the last", good + last},
        {"a ball sent from an empty cell", moved([](TMoveRecord& m) {
             m.Cells = {{3, kEmpty}};
         })},
        {"a ball sent to a ball", moved([](TMoveRecord& m) { m.To = 10; })},
        {"a ball sent to its own cell", moved([](TMoveRecord& m) { m.To = 0; })},
        {"a cell changed to what it holds", moved([](TMoveRecord& m) {
             m.Cells.push_back({10, 1});
         })},
        {"a move that changed neither of its cells", moved([](TMoveRecord& m) {
             m.From = 10;
             m.To = 11;
         })},
        {"a score before the move above the score after",
         moved([](TMoveRecord& m) { m.Score = 1235; })},
        {"more colours before the move than after", moved([](TMoveRecord& m) { m.Colours = 7; })},
        {"a ball of a colour not in play before the move",
         moved([](TMoveRecord& m) { m.Colours = 5; })},
        {"a next ball of a colour not in play before the move", moved([](TMoveRecord& m) {
             m.NextBalls = {1, 6, 3};
         })},
        {"more colours than the score before the move brought",
         moved([](TMoveRecord& m) { m.Score = 499; })},
        {"more lines in a row before the move than cells",
         moved([](TMoveRecord& m) { m.LinesInRow = 82; })},
    };
}

}  // namespace

// --- The format ---------------------------------------------------------------------------------

TEST(SavedGameFormat, TheTextIsReadableAndReadsBack) {
    const TSavedGame game{
        .Score = 42,
        .LinesInRow = 1,
        .MagicOn = true,
        .MagicFreq = 97,
        .NextBalls = {3, 0, kMagic},
        .Cells = CellsOf({"....3....", "M........", ".........", ".........", ".........",
                          ".........", ".........", "0123456..", "........6"})};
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
    EXPECT_EQ(SavedGameText(game), text);
    EXPECT_EQ(ReadSavedGame(text), game);
}

TEST(SavedGameFormat, TheMovesToTakeBackAndTheMarkReadBack) {
    const TSavedGame game = SampleGameWithMoves();
    const QByteArray text = SavedGameText(game);
    EXPECT_TRUE(
        text.endsWith("\n"
                      "Unranked=1\n"
                      "Moves=2\n"
                      "Move=1 2 1100 0 6 274 0 12345 1:4\n"
                      "Move=0 3 1200 1 6 123 0 99 0:0 3:.\n"))
        << text.toStdString();
    EXPECT_EQ(ReadSavedGame(text), game);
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
    const TSavedGame game = SampleGame(15);
    const QByteArray text = SavedGameText(game);
    const qsizetype rest = text.indexOf("Unranked=");
    const QByteArray first = "Tumbix saved game 1\n" + text.mid(20, rest - 20);
    EXPECT_EQ(ReadSavedGame(first), game);
    EXPECT_EQ(SavedGameText(*ReadSavedGame(first)), text);
}

// The history's lines up to the most the history keeps are read; a line beyond is refused, since
// no game writes it.
TEST(SavedGameFormat, MovesUpToTheHistorysLimitAndNoMore) {
    // A ball sent to and fro between cells 0 and 1 until the lines fill the history.
    TSavedGame game = SampleGame();
    game.Cells[0] = kEmpty;
    game.Cells[1] = 4;
    std::vector<TMoveRecord> moves;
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
    ASSERT_EQ(game.Moves.Count(), count);
    ASSERT_EQ(game.Moves.Lines().size(), size);
    const QByteArray full = SavedGameText(game);
    EXPECT_EQ(ReadSavedGame(full), game);
    QByteArray beyond = full;
    beyond.replace("Moves=" + QByteArray::number(count), "Moves=" + QByteArray::number(count + 1));
    const QByteArray before = MoveLine(line(first - 1)) + "\n";
    beyond.insert(full.indexOf("Move="), before);
    EXPECT_EQ(ReadSavedGame(beyond), std::nullopt);
}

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
    for (const auto& [label, change] : cases) {
        TSavedGame game = SampleGame();
        change(game);
        const QByteArray text = SavedGameText(game);
        EXPECT_EQ(ReadSavedGame(text), game) << label << "\n" << text.toStdString();
        EXPECT_EQ(text, SavedGameText(*ReadSavedGame(text))) << label;
    }
}

TEST(SavedGameFormat, DamagedTextsGiveNoGame) {
    ASSERT_TRUE(ReadSavedGame(SavedGameText(SampleGameWithMoves())));
    for (const auto& damages : {DamagedTexts(), DamagedHistories()}) {
        for (const Damage& damage : damages) {
            EXPECT_EQ(ReadSavedGame(damage.text), std::nullopt) << damage.label;
        }
    }
}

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
    EXPECT_TRUE(name.startsWith(first.Directory() + "/Zendrel/Tumbix/game-")) << name.toStdString();
    EXPECT_TRUE(name.endsWith(".txt"));
    EXPECT_EQ(QFileInfo(name).fileName().size(), qsizetype(strlen("game-0123456789abcdef.txt")));
    EXPECT_EQ(platform::DataFolder(), first.Directory() + "/Zendrel/Tumbix");
    {
        const TemporarySettings second;
        EXPECT_NE(QFileInfo(SavedGameFileName()).fileName(), QFileInfo(name).fileName());
    }
    EXPECT_EQ(SavedGameFileName(), name);
}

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
    platform::SetSettingsLocation(settings.Directory());
    QFile::remove(linked);
}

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

// --- What cannot be trusted --------------------------------------------------------------------

namespace {

// The settings file as the program writes it, so that a run that changes nothing writes the same
// bytes back.
QByteArray SettingsAsWritten() {
    const TemporarySettings settings;
    { const TfrmMain frm; }
    return settings.ReadFile();
}

struct Setup {
    std::string label;
    std::function<void(const QString& name)> put;  // puts it in the saved game's place
};

// Starts the program with the thing in the saved game's place: it is moved aside whole (checked by
// `kept` on its new name), one error box says so, the game starts empty as without a saved game,
// and the settings file ends byte for byte as it was.
void ExpectSetAside(const Setup& setup, const std::function<void(const QString& aside)>& kept,
                    const QString& asideSuffix = ".damaged") {
    SCOPED_TRACE(setup.label);
    static const QByteArray settingsBytes = SettingsAsWritten();
    const TemporarySettings settings;
    settings.WriteFile(settingsBytes);
    const QString name = SavedGameFileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(name).path()));
    setup.put(name);
    const QString aside = name + asideSuffix;
    {
        MessageRecorder messages;
        const TfrmMain frm;
        ASSERT_EQ(messages.requests.size(), 1u);
        EXPECT_EQ(messages.requests[0].type, platform::TMsgDlgType::mtError);
        EXPECT_EQ(messages.requests[0].text,
                  "The saved game could not be read. It was set aside as " +
                      QDir::toNativeSeparators(aside) + ".");
        EXPECT_EQ(frm.FCols, 9);
        EXPECT_EQ(frm.FLevel, 1);
        EXPECT_EQ(frm.FBoard.FFreeCells, 81);
        EXPECT_EQ(frm.RzLabel1->text(), "0");
        EXPECT_EQ(frm.windowTitle(), "Tumbix! v1.25");
        EXPECT_TRUE(frm.mnuGameBeginner->isChecked());
        const QFileInfo there(name);
        EXPECT_FALSE(there.exists() || there.isSymLink());
        kept(aside);
    }
    EXPECT_EQ(settings.ReadFile(), settingsBytes);
    const QFileInfo there(name);
    EXPECT_FALSE(there.exists() || there.isSymLink());
}

void PutBytes(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void ExpectBytes(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

void ExpectTextSetAside(const std::string& label, const QByteArray& text) {
    ExpectSetAside({label, [&](const QString& name) { PutBytes(name, text); }},
                   [&](const QString& aside) { ExpectBytes(aside, text); });
}

}  // namespace

TEST(SavedGameDamaged, EachDamagedTextIsSetAside) {
    for (const auto& damages : {DamagedTexts(), DamagedHistories()}) {
        for (const Damage& damage : damages) {
            ExpectTextSetAside(damage.label, damage.text);
        }
    }
}

TEST(SavedGameDamaged, TruncatedAtEveryLineIsSetAside) {
    for (const TSavedGame& game : {SampleGame(11), SampleGameWithMoves()}) {
        const QByteArray good = SavedGameText(game);
        for (qsizetype end = good.indexOf('\n'); end + 1 < good.size();
             end = good.indexOf('\n', end + 1)) {
            ExpectTextSetAside("cut after line end at " + std::to_string(end), good.first(end + 1));
            ExpectTextSetAside("cut inside the next line at " + std::to_string(end),
                               good.first(end + 4));
        }
    }
}

TEST(SavedGameDamaged, ANameOfItsOwnBesideOthersSetAsideBefore) {
    const QByteArray text = "not a game\n";
    ExpectSetAside(
        {"the first name taken",
         [&](const QString& name) {
             PutBytes(name + ".damaged", "earlier");
             PutBytes(name, text);
         }},
        [&](const QString& aside) {
            ExpectBytes(aside, text);
            ExpectBytes(aside.chopped(2), "earlier");
        },
        ".damaged-2");
}

// With every name beside it taken, the unreadable file stays where it is, said once: New, turns,
// a change of level, the end of a game and the close neither write over it nor remove it, and the
// close tells that a game under way was lost. Once the player moves it away, games are saved again.
TEST(SavedGameDamaged, WhatCannotBeSetAsideIsToldAndStays) {
    const TemporarySettings settings;
    const QString name = SavedGameFileName();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(name).path()));
    PutBytes(name, "not a game\n");
    PutBytes(name + ".damaged", "");
    for (int n = 2; n <= 100; ++n) {
        PutBytes(name + ".damaged-" + QString::number(n), "");
    }
    for (const bool underWay : {true, false}) {
        SCOPED_TRACE(underWay ? "closed with a game under way" : "closed with the game over");
        std::optional<bool> whole;
        {
            Game g{game::AsStarted{}};
            TfrmMain& frm = g.frm;
            QObject::connect(&frm, &TfrmMain::Saved, [&whole](bool w) { whole = w; });
            EXPECT_THAT(
                g.messages.TakeErrors(),
                ElementsAre("The saved game " + QDir::toNativeSeparators(name).toStdString() +
                            " could not be read, nor set aside. It is left as it is, and "
                            "games are not saved until it is moved away."));
            EXPECT_EQ(frm.FBoard.FFreeCells, 81);
            platform::SetRandSeed(5);
            frm.mnuGameNewClick(frm.mnuGameNew);
            const game::Move move = game::LongestRunMove(frm);
            g.Click(move.ball);
            g.Click(move.target);
            frm.mnuGameExpertClick(frm.mnuGameIntermediate);
            // A game that ends: its file is none of the one standing there.
            g.Place(game::NoLines(11));
            frm.SetCell(0, kEmpty);
            frm.SetCell(1, kEmpty);
            frm.FBoard.FFreeCells = 2;
            g.Click(g.At(2, 0));
            g.Click(g.At(1, 0));
            EXPECT_EQ(frm.FBoard.FFreeCells, 0);
            ASSERT_EQ(g.messages.requests.size(), 1u);
            EXPECT_EQ(g.messages.requests[0].type, platform::TMsgDlgType::mtInformation);
            g.messages.requests.clear();
            if (underWay) {
                frm.mnuGameNewClick(frm.mnuGameNew);
            }
            ExpectBytes(name, "not a game\n");
        }
        EXPECT_EQ(whole, !underWay);
        ExpectBytes(name, "not a game\n");
    }
    ASSERT_TRUE(QFile::rename(name, name + ".mine"));
    {
        Game g{game::AsStarted{}};
        EXPECT_THAT(g.messages.requests, IsEmpty());
        g.frm.mnuGameNewClick(g.frm.mnuGameNew);
    }
    EXPECT_TRUE(ReadSavedGameFile().Game);
    ExpectBytes(name + ".mine", "not a game\n");
}

#ifdef Q_OS_UNIX
namespace {
void ExpectLinkTo(const QString& link, const QString& target) {
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(QFile::symLinkTarget(link), QFileInfo(target).absoluteFilePath());
}
}  // namespace

// Nothing that is not a plain file of a saved game's size is opened, and a read that fails counts
// as damage: each is set aside within the test's time, the program never waits on it.
TEST(SavedGameDamaged, WhatIsNoFileIsSetAsideUnopened) {
    ExpectSetAside({"a directory",
                    [](const QString& name) {
                        ASSERT_TRUE(QDir().mkpath(name));
                        PutBytes(name + "/inside", "kept");
                    }},
                   [](const QString& aside) { ExpectBytes(aside + "/inside", "kept"); });
    ExpectSetAside({"a pipe",
                    [](const QString& name) {
                        ASSERT_EQ(mkfifo(QFile::encodeName(name).constData(), 0600), 0);
                    }},
                   [](const QString& aside) {
                       struct stat info {};
                       ASSERT_EQ(lstat(QFile::encodeName(aside).constData(), &info), 0);
                       EXPECT_TRUE(S_ISFIFO(info.st_mode));
                   });
    ExpectSetAside({"a socket",
                    [](const QString& name) {
                        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
                        sockaddr_un address{};
                        address.sun_family = AF_UNIX;
                        const QByteArray path = QFile::encodeName(name);
                        ASSERT_LT(std::size_t(path.size()), sizeof address.sun_path);
                        std::copy(path.begin(), path.end(), address.sun_path);
                        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address),
                                  0);
                        close(fd);
                    }},
                   [](const QString& aside) {
                       struct stat info {};
                       ASSERT_EQ(lstat(QFile::encodeName(aside).constData(), &info), 0);
                       EXPECT_TRUE(S_ISSOCK(info.st_mode));
                   });
    ExpectSetAside({"a link that leads nowhere",
                    [](const QString& name) { ASSERT_TRUE(QFile::link(name + ".gone", name)); }},
                   [](const QString& aside) { EXPECT_TRUE(QFileInfo(aside).isSymLink()); });
    ExpectSetAside(
        {"a link to itself", [](const QString& name) { ASSERT_TRUE(QFile::link(name, name)); }},
        [](const QString& aside) { EXPECT_TRUE(QFileInfo(aside).isSymLink()); });
    ExpectSetAside({"a link to a device",
                    [](const QString& name) { ASSERT_TRUE(QFile::link("/dev/zero", name)); }},
                   [](const QString& aside) { ExpectLinkTo(aside, "/dev/zero"); });
#ifdef Q_OS_LINUX
    // A regular file whose first byte cannot be read (address 0 of the process is not mapped).
    ExpectSetAside({"a file whose reading fails",
                    [](const QString& name) { ASSERT_TRUE(QFile::link("/proc/self/mem", name)); }},
                   [](const QString& aside) { ExpectLinkTo(aside, "/proc/self/mem"); });
#endif
    ExpectSetAside(
        {"four gigabytes",
         [](const QString& name) {
             QFile file(name);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_TRUE(file.resize(qint64(4) << 30));
         }},
        [](const QString& aside) { EXPECT_EQ(QFileInfo(aside).size(), qint64(4) << 30); });
    const QByteArray padded =
        SavedGameText(SampleGame()) + QByteArray(4096 + TMoveHistory::kMostBytes, '\n');
    ExpectTextSetAside("a saved game followed by more than a saved game's size", padded);
}

TEST(SavedGameDamaged, AnUnreadableFileIsSetAside) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads a file without read permission";
    }
    const QByteArray text = SavedGameText(SampleGame());
    ExpectSetAside({"without read permission",
                    [&](const QString& name) {
                        PutBytes(name, text);
                        ASSERT_TRUE(QFile::setPermissions(name, QFileDevice::WriteOwner));
                    }},
                   [&](const QString& aside) {
                       EXPECT_EQ(QFileInfo(aside).size(), text.size());
                       QFile::setPermissions(aside,
                                             QFileDevice::ReadOwner | QFileDevice::WriteOwner);
                       ExpectBytes(aside, text);
                   });
}

// A saved game kept elsewhere through a link is resumed, and later saves go to that file.
TEST(SavedGame, ALinkToASavedGameIsFollowed) {
    const TemporarySettings settings;
    const QString name = SavedGameFileName();
    const QString elsewhere = settings.Directory() + "/elsewhere.txt";
    PutBytes(elsewhere, SavedGameText(SampleGame()));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(name).path()));
    ASSERT_TRUE(QFile::link(elsewhere, name));
    MessageRecorder messages;
    {
        TfrmMain frm;
        EXPECT_EQ(frm.GameInProgress(), SampleGame());
        frm.FBoard.FScore = 1500;
        frm.SaveGame();
    }
    EXPECT_THAT(messages.requests, IsEmpty());
    ExpectLinkTo(name, elsewhere);
    TSavedGame later = SampleGame();
    later.Score = 1500;
    ExpectBytes(elsewhere, SavedGameText(later));
}
#endif
