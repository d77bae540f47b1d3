/*
 * Keeps the moves that can be taken back as the saved game's text lines, and turns one move into
 * such a line and back. MoveLine writes a line and ReadMoveLine reads exactly that form through
 * TMoveLineReader, which fails on the first mismatch. TMoveHistory appends each line to FLines and
 * records where it starts in FStarts. Last and DropLast use the last start. When FLines passes
 * kMostBytes, ForgetOldest cuts whole lines off the front and shifts every remaining start down by
 * the cut.
 */
#include "MoveHistory.h"

#include <charconv>
#include <limits>

namespace {

constexpr QByteArrayView kMoveName = "Move=";

void AppendNumber(QByteArray& text, std::uint64_t value) {
    // Twenty digits hold the largest 64-bit value, 18446744073709551615, so to_chars cannot run
    // out of room.
    char digits[20];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end - digits);
}

// Reads a line field by field as MoveLine writes it. The first thing that differs spoils the
// whole line: from then on every read gives a harmless value and Failed() tells.
class TMoveLineReader {
public:
    explicit TMoveLineReader(QByteArrayView line) : FRest(line) {}

    bool Failed() const { return FFailed; }
    bool AtEnd() const { return FRest.isEmpty(); }

    bool Skip(QByteArrayView expected) {
        if (!FRest.startsWith(expected)) {
            FFailed = true;
            return false;
        }
        FRest = FRest.sliced(expected.size());
        return true;
    }

    // A number written in decimal as MoveLine writes it, "0" or digits without a leading zero,
    // from 0 to highest.
    std::uint64_t Number(std::uint64_t highest) {
        qsizetype size = 0;
        while (size < FRest.size() && FRest[size] >= '0' && FRest[size] <= '9') {
            ++size;
        }
        // At most ten digits, so the value stays far below 2^64 and cannot overflow: 9999999999 is
        // the largest value built.
        if (size == 0 || size > 10 || (size > 1 && FRest[0] == '0')) {
            return Fail();
        }
        std::uint64_t value = 0;
        for (const char digit : FRest.first(size)) {
            value = value * 10 + std::uint64_t(digit - '0');
        }
        FRest = FRest.sliced(size);
        return value <= highest ? value : Fail();
    }

    // A ball as the rows of the board write it: '0' to '7', or '.' where empty cells may be.
    qint8 Ball(bool emptyAllowed) {
        if (FRest.isEmpty()) {
            return qint8(Fail());
        }
        const char c = FRest[0];
        FRest = FRest.sliced(1);
        if (c >= '0' && c <= '7') {
            return qint8(c - '0');
        }
        return c == '.' && emptyAllowed ? qint8(-1) : qint8(Fail());
    }

private:
    std::uint64_t Fail() {
        FFailed = true;
        // Emptying the rest ends the loop in ReadMoveLine at once, and later reads fail too.
        FRest = {};
        return 0;
    }

    QByteArrayView FRest;
    bool FFailed = false;
};

}  // namespace

char BallChar(qint8 value) {
    if (value == -1) {
        return '.';
    }
    return value >= 0 && value <= 7 ? char('0' + value) : '?';
}

QByteArray MoveLine(const TMoveRecord& move) {
    QByteArray line;
    // Room for the fixed fields plus about six bytes for each changed cell, such as " 40:3".
    line.reserve(48 + 6 * qsizetype(move.Cells.size()));
    line += kMoveName;
    for (const int value : {move.From, move.To, int(move.Score), move.LinesInRow, move.Colours}) {
        AppendNumber(line, std::uint64_t(value));
        line += ' ';
    }
    for (const qint8 ball : move.NextBalls) {
        line += BallChar(ball);
    }
    line += ' ';
    AppendNumber(line, move.StripMagic);
    line += ' ';
    AppendNumber(line, move.Seed);
    for (const TCellBefore& cell : move.Cells) {
        line += ' ';
        AppendNumber(line, std::uint64_t(cell.Cell));
        line += ':';
        line += BallChar(cell.Value);
    }
    return line;
}

std::optional<TMoveRecord> ReadMoveLine(QByteArrayView line, int cells) {
    if (cells <= 0) {
        return std::nullopt;
    }
    // For 81 cells, From, To and every changed cell must lie in 0 to 80.
    const auto lastCell = std::uint64_t(cells - 1);
    TMoveLineReader in(line);
    TMoveRecord move;
    in.Skip(kMoveName);
    move.From = int(in.Number(lastCell));
    in.Skip(" ");
    move.To = int(in.Number(lastCell));
    in.Skip(" ");
    move.Score = qint32(in.Number(std::numeric_limits<qint32>::max()));
    in.Skip(" ");
    // Colours is read from 0 to 7 here and only rejected below 4 after the whole line has been
    // read.
    move.LinesInRow = int(in.Number(std::uint64_t(cells)));
    in.Skip(" ");
    move.Colours = int(in.Number(7));
    in.Skip(" ");
    for (qint8& ball : move.NextBalls) {
        ball = in.Ball(false);
    }
    in.Skip(" ");
    move.StripMagic = quint8(in.Number(7));
    in.Skip(" ");
    move.Seed = std::uint32_t(in.Number(std::numeric_limits<std::uint32_t>::max()));
    // Each changed cell needs its leading blank, so a trailing blank makes Number fail on the
    // empty rest.
    while (!in.Failed() && !in.AtEnd()) {
        in.Skip(" ");
        const int cell = int(in.Number(lastCell));
        in.Skip(":");
        const qint8 value = in.Ball(true);
        // Cells must rise strictly: "3:1 3:2" and "5:1 3:2" both give nothing.
        if (!move.Cells.empty() && cell <= move.Cells.back().Cell) {
            return std::nullopt;
        }
        move.Cells.push_back({cell, value});
    }
    if (in.Failed() || move.Colours < 4) {
        return std::nullopt;
    }
    return move;
}

void TMoveHistory::Add(const TMoveRecord& move) {
    // The start is taken before appending, so it points at the first byte of the new line.
    FStarts.push_back(std::uint32_t(FLines.size()));
    FLines += MoveLine(move);
    FLines += '\n';
    if (FLines.size() > kMostBytes) {
        ForgetOldest();
    }
}

TMoveRecord TMoveHistory::Last() const {
    // Chopping one byte drops the line feed that Add wrote. The largest int as the cell count lets
    // any cell index the history holds pass.
    const QByteArrayView line = QByteArrayView(FLines).sliced(FStarts.back()).chopped(1);
    // The history holds only lines that it wrote for a board as large as a move names.
    return *ReadMoveLine(line, std::numeric_limits<int>::max());
}

void TMoveHistory::DropLast() {
    // Truncating to the last start also drops that line's line feed, leaving FLines ending after
    // the previous line.
    FLines.truncate(FStarts.back());
    FStarts.pop_back();
}

void TMoveHistory::Clear() {
    FLines.clear();
    FStarts.clear();
}

qsizetype TMoveHistory::Bytes() const {
    return FLines.capacity() + qsizetype(FStarts.capacity() * sizeof(std::uint32_t));
}

void TMoveHistory::ForgetOldest() {
    std::size_t forgotten = 0;
    while (forgotten < FStarts.size() &&
           FLines.size() - qsizetype(FStarts[forgotten]) > kMostBytes / 8 * 7) {
        ++forgotten;
    }
    // When even the newest line alone passes the limit, the cut takes all of FLines.
    const qsizetype cut =
        forgotten < FStarts.size() ? qsizetype(FStarts[forgotten]) : FLines.size();
    FLines.remove(0, cut);
    FStarts.erase(FStarts.begin(), FStarts.begin() + std::ptrdiff_t(forgotten));
    // The remaining starts follow the cut, so each start is reduced by the same count of bytes
    // removed.
    for (std::uint32_t& start : FStarts) {
        start -= std::uint32_t(cut);
    }
}
