#pragma once

// Saved games for the tests of the saved game: a sample with something of everything, the moves
// that led to it, and the texts that no game play can write, which the reader refuses and the
// window sets aside.

#include <gtest/gtest.h>

#include <QByteArray>
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "MoveHistory.h"
#include "SavedGame.h"
#include "SettingsSeam.h"

namespace savedgame {

inline std::vector<qint8> CellsOf(const game::Rows& rows) {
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
inline TSavedGame SampleGame(int side = 9) {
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
inline void LayLine(TSavedGame& game, int column, int row, int dc, int dr, int length,
                    qint8 value) {
    for (int i = 0; i < length; ++i) {
        game.Cells[std::size_t(column + dc * i + (row + dr * i) * game.Side)] = value;
    }
}

// The two moves that led to the sample, the last one first changed as given: a ball sent from cell
// 1 to cell 2 that a line took away, then a ball sent from cell 0 to cell 3.
inline TSavedGame SampleGameWithMoves(const std::function<void(TMoveRecord&)>& change = {}) {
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
inline QByteArray Replaced(QByteArray text, const QByteArray& from, const QByteArray& to) {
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
inline std::vector<Damage> DamagedTexts() {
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
inline std::vector<Damage> DamagedHistories() {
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

}  // namespace savedgame
