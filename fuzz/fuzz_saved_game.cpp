// The saved game's reader on arbitrary bytes, in memory. ReadSavedGame takes only the text that
// SavedGameText writes for a game that play can reach: a game it reads is written back as exactly
// the bytes it was read from, and holds only what such a game holds. Thousands of inputs a second.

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArrayView text(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<TSavedGame> game = ReadSavedGame(text);
    if (!game) {
        return 0;
    }
    Require(SavedGameText(*game) == text, "a game read is written back as the same bytes");

    const int cells = game->Side * game->Side;
    Require(game->Side == 9 || game->Side == 11 || game->Side == 15, "a side of a level",
            QString::number(game->Side));
    Require(std::ssize(game->Cells) == cells, "a cell for each place of the board");
    const auto empty = std::count(game->Cells.begin(), game->Cells.end(), qint8(-1));
    Require(empty > 0 && empty < cells, "a game under way: a ball and an empty cell",
            QString::number(empty));
    const auto inPlay = [&](qint8 value) {
        return value == 7 || (value >= 0 && value < game->Colours);
    };
    Require(std::all_of(game->Cells.begin(), game->Cells.end(),
                        [&](qint8 value) { return value == -1 || inPlay(value); }),
            "cell values from -1 to 7, balls of colours in play");
    Require(std::all_of(game->NextBalls.begin(), game->NextBalls.end(), inPlay),
            "next balls of colours in play");
    Require(game->Score >= 0, "a score play reaches", QString::number(game->Score));
    // No run of the level's line length of one ball value: the turn that makes one removes it.
    const int line = game->Side == 9 ? 5 : game->Side == 11 ? 6 : 8;
    for (int cell = 0; cell < cells; ++cell) {
        const int column = cell % game->Side;
        const int row = cell / game->Side;
        for (const auto& [dc, dr] : {std::pair{1, 0}, {0, 1}, {1, 1}, {-1, 1}}) {
            int run = 1;
            for (int c = column + dc, r = row + dr;
                 c >= 0 && c < game->Side && r < game->Side &&
                 game->Cells[std::size_t(cell)] >= 0 &&
                 game->Cells[std::size_t(c + r * game->Side)] == game->Cells[std::size_t(cell)];
                 c += dc, r += dr) {
                ++run;
            }
            Require(run < line, "no line left on the board",
                    QString::number(column) + u',' + QString::number(row));
        }
    }
    Require(game->BaseColours >= 4 && game->BaseColours <= game->Colours && game->Colours <= 7,
            "4 to 7 colours, never fewer than at the start");
    Require(game->LinesInRow >= 0 && game->LinesInRow <= cells, "a row of marks the label can show",
            QString::number(game->LinesInRow));
    return 0;
}
