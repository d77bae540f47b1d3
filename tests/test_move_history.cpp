// A move's line as the history and the saved game keep it, damaged lines refused, and the history
// of a game: its moves in order, the last given back, the oldest forgotten beyond its limit.

#include <gmock/gmock.h>

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "MoveHistory.h"
#include "uMain.h"

namespace {

// --- A move's line ------------------------------------------------------------------------------

TMoveRecord UndoSampleMove() {
    // Every field holds a value of its own, and the cells cover an empty one, a ball and kMagic;
    // the seed is the largest 32-bit value, so no other seed gives a longer line.
    return {.From = 40,
            .To = 41,
            .Score = 1234,
            .LinesInRow = 2,
            .Colours = 6,
            .NextBalls = {3, 7, 0},
            .StripMagic = 5,
            .Seed = 4294967295u,
            .Cells = {{3, kEmpty}, {40, 5}, {41, kEmpty}, {80, kMagic}}};
}

// The fields in order: From, To, Score, LinesInRow, Colours, the three next balls as one group of
// digits, StripMagic, Seed, then each changed cell as index:value, with kEmpty written as '.' and
// kMagic as 7.
const QByteArray kUndoSampleLine = "Move=40 41 1234 2 6 370 5 4294967295 3:. 40:5 41:. 80:7";

// The sample line with its first occurrence of `from` replaced.
QByteArray UndoSampleWith(const QByteArray& from, const QByteArray& to) {
    QByteArray line = kUndoSampleLine;
    // A piece missing from the line fails the test and names it, so no case can quietly try the
    // untouched line.
    const qsizetype at = line.indexOf(from);
    EXPECT_GE(at, 0) << from.toStdString();
    return line.replace(at, from.size(), to);
}

}  // namespace

TEST(MoveLine, IsReadableAndReadsBack) {
    EXPECT_EQ(MoveLine(UndoSampleMove()), kUndoSampleLine);
    // The second argument is the number of cells: with 81, indices 0 to 80 pass and 81 is refused
    // below.
    EXPECT_EQ(ReadMoveLine(kUndoSampleLine, 81), UndoSampleMove());
    // The limits that still read back: the last cell of 225, LinesInRow equal to the cell count,
    // the largest qint32 score, a zero seed, and three zero next balls written as 000, not 0.
    const TMoveRecord edges{.From = 224,
                            .To = 0,
                            .Score = std::numeric_limits<qint32>::max(),
                            .LinesInRow = 225,
                            .Colours = 4,
                            .NextBalls = {0, 0, 0},
                            .StripMagic = 7,
                            .Seed = 0,
                            .Cells = {{0, kEmpty}, {224, 3}}};
    const QByteArray line = MoveLine(edges);
    EXPECT_EQ(line, "Move=224 0 2147483647 225 4 000 7 0 0:. 224:3");
    EXPECT_EQ(ReadMoveLine(line, 225), edges);
}

TEST(MoveLine, DamagedLinesGiveNoMove) {
    // Each case changes one thing in the valid sample, so its refusal comes from that change
    // alone: changed cells must rise strictly, a ball runs 0 to 7 or '.', Colours 4 to 7,
    // StripMagic at most 7, and fields are split by single blanks with nothing after the last.
    const std::vector<std::pair<std::string, QByteArray>> cases = {
        {"no name", kUndoSampleLine.mid(5)},
        {"another name", UndoSampleWith("Move=", "Mover=")},
        {"a ball that left a cell off the board", UndoSampleWith("Move=40 ", "Move=81 ")},
        {"a target off the board", UndoSampleWith(" 41 1234", " 81 1234")},
        {"a changed cell off the board", UndoSampleWith("80:7", "81:7")},
        {"changed cells out of order", UndoSampleWith("40:5 41:.", "41:. 40:5")},
        {"a changed cell twice", UndoSampleWith("41:.", "40:.")},
        {"a cell without its ball", UndoSampleWith(" 80:7", " 80:")},
        {"a cell without its colon", UndoSampleWith(" 80:7", " 807")},
        {"a ball of 8", UndoSampleWith("80:7", "80:8")},
        {"a negative score", UndoSampleWith(" 1234 ", " -1234 ")},
        {"a score beyond 32 bits", UndoSampleWith(" 1234 ", " 2147483648 ")},
        {"a number with a leading zero", UndoSampleWith(" 1234 ", " 01234 ")},
        {"more lines in a row than cells", UndoSampleWith(" 2 6 ", " 82 6 ")},
        {"three colours", UndoSampleWith(" 2 6 ", " 2 3 ")},
        {"eight colours", UndoSampleWith(" 2 6 ", " 2 8 ")},
        {"two next balls", UndoSampleWith(" 370 ", " 37 ")},
        {"an empty next ball", UndoSampleWith(" 370 ", " 3.0 ")},
        {"strip bits beyond the three slots", UndoSampleWith(" 370 5 ", " 370 8 ")},
        {"no strip bits", UndoSampleWith(" 370 5 ", " 370 ")},
        {"a seed beyond 32 bits", UndoSampleWith("4294967295", "4294967296")},
        {"two blanks", UndoSampleWith("41 1234", "41  1234")},
        {"a blank at the end", kUndoSampleLine + " "},
        {"a carriage return at the end", kUndoSampleLine + "\r"},
        {"a line feed inside", UndoSampleWith(" 3:.", "\n3:.")},
        {"nothing", QByteArray()},
    };
    for (const auto& [label, line] : cases) {
        EXPECT_EQ(ReadMoveLine(line, 81), std::nullopt) << label << ": " << line.toStdString();
    }
}

TEST(MoveHistory, KeepsTheMovesInOrderAndGivesTheLastBack) {
    TMoveHistory history;
    EXPECT_TRUE(history.IsEmpty());
    TMoveRecord second = UndoSampleMove();
    second.Score = 2000;
    second.Cells = {{7, 1}};
    history.Add(UndoSampleMove());
    history.Add(second);
    EXPECT_EQ(history.Count(), 2);
    // Lines gives each move's line followed by a line feed, oldest first.
    EXPECT_EQ(history.Lines(), kUndoSampleLine + "\n" + MoveLine(second) + "\n");
    EXPECT_EQ(history.Last(), second);
    history.DropLast();
    EXPECT_EQ(history.Last(), UndoSampleMove());
    EXPECT_EQ(history.Lines(), kUndoSampleLine + "\n");
    history.DropLast();
    EXPECT_TRUE(history.IsEmpty());
    EXPECT_TRUE(history.Lines().isEmpty());
    history.Add(second);
    // Clear empties a history that still holds a move, not only one already emptied by DropLast.
    history.Clear();
    EXPECT_TRUE(history.IsEmpty());
}

// A history that would outgrow its limit forgets its oldest moves, an eighth of the limit at a
// time, and keeps the newest whole.
TEST(MoveHistory, ForgetsTheOldestMovesBeyondItsLimit) {
    TMoveHistory history;
    TMoveRecord move = UndoSampleMove();
    int added = 0;
    qsizetype most = 0;
    // The loop stops after the first Add that forgets: Count then falls below added, which counts
    // every move added so far; the seed numbers each move.
    for (; added < 40000 && history.Count() == added; ++added) {
        move.Seed = std::uint32_t(added);
        history.Add(move);
        most = std::max(most, history.Lines().size());
    }
    ASSERT_LT(added, 40000) << "nothing was forgotten";
    // Neither before nor after forgetting does the text pass kMostBytes.
    EXPECT_LE(most, TMoveHistory::kMostBytes);
    // Forgetting trims to at most seven eighths of the limit but by no more than one line's worth,
    // the longest line with its line feed, so only as many of the oldest moves go as are needed.
    EXPECT_LE(history.Lines().size(), TMoveHistory::kMostBytes / 8 * 7);
    EXPECT_GT(history.Lines().size(),
              TMoveHistory::kMostBytes / 8 * 7 - kUndoSampleLine.size() - 1);
    EXPECT_EQ(history.Last(), move);
    // The moves kept are the newest, in order.
    const int kept = history.Count();
    for (int i = 0; i < kept; ++i) {
        // Walking back from the newest, the seeds run down from added - 1 with no gaps.
        EXPECT_EQ(history.Last().Seed, std::uint32_t(added - 1 - i));
        history.DropLast();
    }
    EXPECT_TRUE(history.IsEmpty());
}
