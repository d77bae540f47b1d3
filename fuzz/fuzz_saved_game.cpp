// The saved game's reader on arbitrary bytes, in memory. ReadSavedGame takes only the text that
// SavedGameText writes for a game that play can reach: a game it reads is written back as exactly
// the bytes it was read from (a file of the first version as the present version writes it), and
// holds only what such a game holds, before each of its moves too. Thousands of inputs a second.

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "PlayChecks.h"
#include "SavedGame.h"

using fuzz::Require;

namespace {

constexpr QByteArrayView kFirstVersion = "Tumbix saved game 1\n";

// What a game under way holds, before any of its moves as after the last: a ball and an empty
// cell, no line left, balls and next balls of colours in play, 4 to 7 colours never fewer than at
// the start, a score that no turn can overflow, a row of marks the label can show.
void RequirePlayable(const TSavedGame& game, const char* when) {
    const int cells = game.Side * game.Side;
    Require(std::ssize(game.Cells) == cells, "a cell for each place of the board",
            QString::fromLatin1(when));
    const auto empty = std::count(game.Cells.begin(), game.Cells.end(), qint8(-1));
    Require(empty > 0 && empty < cells, "a game under way: a ball and an empty cell",
            QString::fromLatin1(when) + ' ' + QString::number(empty));
    const auto inPlay = [&](qint8 value) {
        return value == 7 || (value >= 0 && value < game.Colours);
    };
    Require(std::all_of(game.Cells.begin(), game.Cells.end(),
                        [&](qint8 value) { return value == -1 || inPlay(value); }),
            "cell values from -1 to 7, balls of colours in play", QString::fromLatin1(when));
    Require(std::all_of(game.NextBalls.begin(), game.NextBalls.end(), inPlay),
            "next balls of colours in play", QString::fromLatin1(when));
    Require(game.Score >= 0 && game.Score <= kHighestSavedScore, "a score a turn cannot overflow",
            QString::fromLatin1(when) + ' ' + QString::number(game.Score));
    Require(game.BaseColours >= 4 && game.BaseColours <= game.Colours && game.Colours <= 7,
            "4 to 7 colours, never fewer than at the start", QString::fromLatin1(when));
    Require(game.LinesInRow >= 0 && game.LinesInRow <= cells, "a row of marks the label can show",
            QString::fromLatin1(when) + ' ' + QString::number(game.LinesInRow));
    // No run of the level's line length of one ball value: the turn that makes one removes it.
    const int line = game.Side == 9 ? 5 : game.Side == 11 ? 6 : 8;
    for (int cell = 0; cell < cells; ++cell) {
        const int column = cell % game.Side;
        const int row = cell / game.Side;
        for (const auto& [dc, dr] : {std::pair{1, 0}, {0, 1}, {1, 1}, {-1, 1}}) {
            int run = 1;
            for (int c = column + dc, r = row + dr;
                 c >= 0 && c < game.Side && r < game.Side && game.Cells[std::size_t(cell)] >= 0 &&
                 game.Cells[std::size_t(c + r * game.Side)] == game.Cells[std::size_t(cell)];
                 c += dc, r += dr) {
                ++run;
            }
            Require(run < line, "no line left on the board",
                    QString::fromLatin1(when) + ' ' + QString::number(column) + u',' +
                        QString::number(row));
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView text(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<TSavedGame> game = ReadSavedGame(text);
    if (!game) {
        return 0;
    }
    if (text.startsWith(kFirstVersion)) {
        Require(!game->Unranked && game->Moves.IsEmpty(),
                "a game of the first version is ranked and has no moves");
        Require(SavedGameText(*game) == "Tumbix saved game 2\n" +
                                            text.sliced(kFirstVersion.size()).toByteArray() +
                                            "Unranked=0\nMoves=0\n",
                "a game of the first version is written back in the present version");
    } else {
        Require(SavedGameText(*game) == text, "a game read is written back as the same bytes");
    }
    Require(game->Moves.Lines().size() <= TMoveHistory::kMostBytes,
            "no more moves than the history keeps");

    Require(game->Side == 9 || game->Side == 11 || game->Side == 15, "a side of a level",
            QString::number(game->Side));
    RequirePlayable(*game, "now");
    // Back through the moves: each sent a ball to an empty cell and changed what it names, and
    // the score and the colours only grew since.
    TSavedGame before = *game;
    while (!before.Moves.IsEmpty()) {
        const TMoveRecord move = before.Moves.Last();
        before.Moves.DropLast();
        const qint8 fromAfter = before.Cells[move.From];
        const qint8 toAfter = before.Cells[move.To];
        for (const TCellBefore& cell : move.Cells) {
            Require(before.Cells[cell.Cell] != cell.Value, "a move names only cells it changed");
            before.Cells[cell.Cell] = cell.Value;
        }
        Require(before.Cells[move.From] >= 0 && before.Cells[move.To] == -1 &&
                    (before.Cells[move.From] != fromAfter || toAfter != -1),
                "a move sent a ball to an empty cell");
        Require(move.Score <= before.Score && move.Colours <= before.Colours,
                "the score and the colours only grow");
        before.Score = move.Score;
        before.LinesInRow = move.LinesInRow;
        before.Colours = move.Colours;
        before.NextBalls = move.NextBalls;
        RequirePlayable(before, "before a move");
    }
    return 0;
}
