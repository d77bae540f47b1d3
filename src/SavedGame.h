#pragma once

// The game in progress kept in a file of its own, so that closing the window, a logout or a crash
// costs at most the turn under way. The file is a few lines of text that a person can read:
//
//   Tumbix saved game 2
//   Side=9
//   Score=42
//   LinesInRow=1
//   Colours=7
//   BaseColours=7
//   MagicOn=1
//   MagicFreq=97
//   NextBalls=307
//   Row=.....3...
//   ... (one line "Row=" for each row of the board, from the top)
//   Unranked=0
//   Moves=1
//   Move=40 41 0 0 7 235 0 2891234567 40:3 41:.
//   ... (one line "Move=" for each move that can be taken back, the oldest first: MoveHistory.h)
//
// A ball is its cell value, '0' to '6' a colour and '7' the magic ball; '.' is an empty cell.
// Files of version 1 end with the last row: a game without moves to take back, ranked.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "MoveHistory.h"

// What decides how a game goes on and how it looks, and what it can go back to. What follows from
// it (the level, the free cells, the line bonus) is worked out again; the selection, a pending
// press and the score's blinking are not kept.
struct TSavedGame {
    int Side = 9;  // 9, 11 or 15: the level
    qint32 Score = 0;
    int LinesInRow = 0;
    int Colours = 7;      // the colours in play
    int BaseColours = 7;  // the colours the game began with
    bool MagicOn = false;
    int MagicFreq = 0;
    std::array<qint8, 3> NextBalls{};
    std::vector<qint8> Cells;  // Side x Side values, row by row
    bool Unranked = false;     // a move was taken back: the game enters no table
    TMoveHistory Moves{};      // the moves that can be taken back

    bool operator==(const TSavedGame&) const = default;
};

// The highest score a saved game may hold: the highest the game keeps, where the score stops.
inline constexpr qint32 kHighestSavedScore = std::numeric_limits<qint32>::max();

// The file's text for the game.
QByteArray SavedGameText(const TSavedGame& game);

// The game that the text holds, when it is exactly the text SavedGameText writes for a game that
// play can reach: a side of 9, 11 or 15 with as many rows of as many cells, cell values from -1 to
// 7 with every ball of a colour in play, at least one ball and one empty cell, no line of the
// level's length (5, 6 or 8) of one ball value in a row, column or diagonal (a turn removes it), a
// score from 0 to kHighestSavedScore, more colours than the game began with only as the score
// allows, next balls of colours in play; and before each move that can be taken back such a game
// too, from which the move sent a ball to an empty cell and changed the cells it names, with a
// score and colours that only grew since. The text of version 1 too, which has no moves and is
// ranked. Anything else gives nothing.
std::optional<TSavedGame> ReadSavedGame(QByteArrayView text);

// The file of the saved game: one for each settings file, however the settings file is reached,
// in platform::DataFolder().
QString SavedGameFileName();

// What stood in the saved game's place at start-up.
struct TSavedGameFile {
    std::optional<TSavedGame> Game;  // the game to go on with
    QString Fingerprint;             // of the file that held Game (SavedGameFingerprint)
    bool Damaged = false;            // something stood there that is not a saved game
    QString SetAsideAs;              // where that was moved; empty when it could not be moved
};

// Reads the saved game. Only a regular file of a size a saved game can have is read (a pipe or a
// device is never opened); whatever else stands there, or a file that cannot be read or does not
// hold a game (ReadSavedGame), is moved to a name of its own beside it, never deleted.
TSavedGameFile ReadSavedGameFile();

// Replaces the file whole with the game's text, or leaves the previous file as it was. False when
// it could not be written.
bool WriteSavedGameFile(const TSavedGame& game);

// Leaves no saved game: false when something stays in its place.
bool RemoveSavedGameFile();

// Whether anything stands in the saved game's place (a link that leads nowhere too).
bool SavedGameFileStands();

// What tells the saved game's file as it stands now from any other: the hex SHA-256 of its bytes,
// when it is a regular file of a size a saved game can have; empty otherwise.
QString SavedGameFingerprint();
