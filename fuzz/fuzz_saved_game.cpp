// The saved game's reader on arbitrary bytes, in memory. ReadSavedGame takes only the text that
// SavedGameText writes for a game that play can reach: a game it reads is written back as exactly
// the bytes it was read from, and holds only what such a game holds. Thousands of inputs a second.

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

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
    Require(game->Score >= 0 && game->Score <= kHighestSavedScore, "a score a turn cannot overflow",
            QString::number(game->Score));
    Require(game->BaseColours >= 4 && game->BaseColours <= game->Colours && game->Colours <= 7,
            "4 to 7 colours, never fewer than at the start");
    Require(game->LinesInRow >= 0 && game->LinesInRow <= cells, "a row of marks the label can show",
            QString::number(game->LinesInRow));
    return 0;
}
