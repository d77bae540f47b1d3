#pragma once

// The moves of the game in progress that can be taken back, each with the game as it stood before
// it: the cells that the move changed, with their values before it, and the rest of the state
// whole (the score, the lines in a row, the colours in play, the next balls, the strip's trace of
// magic balls and the random generator's state). Taking a move back restores all of it, so that
// playing the move again draws the same balls.
//
// A move is kept as its line of the saved game (SavedGame.h), which is also the smallest form it
// has: some 60 bytes for a move, so that the save after every turn writes the history as it
// stands instead of formatting it anew, and a long game costs kilobytes.

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// One cell as it was before a move.
struct TCellBefore {
    int Cell = 0;
    qint8 Value = -1;  // -1 empty, 0 to 6 a colour, 7 the magic ball

    bool operator==(const TCellBefore&) const = default;
};

// A move and the game as it stood before it.
struct TMoveRecord {
    int From = 0;  // the cell that the ball left
    int To = 0;    // the cell that the ball was sent to
    qint32 Score = 0;
    int LinesInRow = 0;
    int Colours = 7;
    std::array<qint8, 3> NextBalls{};
    // The slots of the strip (bit n for slot n) that had shown a magic ball: the strip keeps a
    // trace of it under every ball drawn there after it (TfrmMain::FStripMagic).
    quint8 StripMagic = 0;
    std::uint32_t Seed = 0;            // the random generator's state (platform::RandSeed)
    std::vector<TCellBefore> Cells{};  // every cell the move changed, by index

    bool operator==(const TMoveRecord&) const = default;
};

// A ball as the saved game writes it, in the rows of the board and in the moves' lines: '.' for an
// empty cell (-1), '0' to '7' for a ball; '?' for anything else, which no reader takes.
char BallChar(qint8 value);

// A move's line of the saved game, without its line feed, its fields parted by blanks:
//   Move=<From> <To> <Score> <LinesInRow> <Colours> <NextBalls> <StripMagic> <Seed> <cells>
// with the next balls written as the saved game writes them, and <cells> a <cell>:<ball> for each
// changed cell, its ball written as in the rows of the board ('.' empty, '0' to '7').
QByteArray MoveLine(const TMoveRecord& move);

// The move of a line exactly as MoveLine writes it for a board of `cells` cells: cells and
// targets on the board, each changed cell once and in order, 4 to 7 colours, next balls 0 to 7,
// strip bits 0 to 7; anything else gives nothing. Whether play can reach the move is for the saved
// game to judge.
std::optional<TMoveRecord> ReadMoveLine(QByteArrayView line, int cells);

class TMoveHistory {
public:
    // The lines kept at most: far more than a whole game on the Expert board needs, some 17,000
    // moves. Beyond it the oldest moves are forgotten, an eighth at a time, so that the saved game
    // stays of a size its reader takes.
    static constexpr qsizetype kMostBytes = 1 << 20;

    bool IsEmpty() const { return FStarts.empty(); }
    int Count() const { return static_cast<int>(FStarts.size()); }
    void Add(const TMoveRecord& move);
    // The move added last. Only while the history is not empty.
    TMoveRecord Last() const;
    void DropLast();
    void Clear();

    // The saved game's lines of the moves, oldest first, each ended by a line feed.
    const QByteArray& Lines() const { return FLines; }
    // The memory that the history holds.
    qsizetype Bytes() const;

    bool operator==(const TMoveHistory& other) const { return FLines == other.FLines; }

private:
    void ForgetOldest();

    QByteArray FLines;
    std::vector<std::uint32_t> FStarts;  // where each move's line starts in FLines
};
