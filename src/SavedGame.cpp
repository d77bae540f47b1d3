#include "SavedGame.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <limits>

#include "platform/RealPath.h"
#include "platform/RegIniFile.h"
#include "platform/RenameEntry.h"
#include "platform/WholeFile.h"

namespace {

constexpr QByteArrayView kVersionLine = "Tumbix saved game 2";
// Read as it is: a game without moves to take back, ranked.
constexpr QByteArrayView kFirstVersionLine = "Tumbix saved game 1";
// The largest saved game, on the Expert board, has some 450 bytes and the moves it can take back.
constexpr qint64 kLargestFile = 4096 + TMoveHistory::kMostBytes;
// How many names beside the file are tried for what is set aside.
constexpr int kAsideNames = 100;

QByteArray BallChars(const qint8* first, const qint8* last) {
    QByteArray chars;
    std::transform(first, last, std::back_inserter(chars), BallChar);
    return chars;
}

// Reads the text line by line, each "Name=value" and ended by a line feed, as the writer writes
// them. The first thing that differs spoils the whole text: from then on every read gives a
// harmless value and Failed() tells.
class TSavedGameReader {
public:
    explicit TSavedGameReader(QByteArrayView text) : FRest(text) {}

    bool Failed() const { return FFailed; }
    bool AtEnd() const { return FRest.isEmpty(); }

    // The next line without its line feed.
    QByteArrayView Line() {
        const qsizetype end = FRest.indexOf('\n');
        if (FFailed || end < 0) {
            FFailed = true;
            return {};
        }
        const QByteArrayView line = FRest.first(end);
        FRest = FRest.sliced(end + 1);
        return line;
    }

    // A number written in decimal as the writer writes it: "0", or digits without a leading
    // zero with '-' before them for a negative number, from lowest to highest.
    qint64 Number(QByteArrayView name, qint64 lowest, qint64 highest) {
        const QByteArrayView text = Value(name);
        const bool negative = text.startsWith('-');
        const QByteArrayView digits = negative ? text.sliced(1) : text;
        if (digits.isEmpty() || digits.size() > 10 || (digits.size() > 1 && digits[0] == '0') ||
            (negative && digits == "0")) {
            return Fail();
        }
        qint64 value = 0;
        for (const char digit : digits) {
            if (digit < '0' || digit > '9') {
                return Fail();
            }
            value = value * 10 + (digit - '0');
        }
        value = negative ? -value : value;
        return value >= lowest && value <= highest ? value : Fail();
    }

    // A value of count cells: '.' for an empty cell where empty cells may be, '0' to '7' a ball.
    std::vector<qint8> Cells(QByteArrayView name, qsizetype count, bool emptyAllowed) {
        const QByteArrayView text = Value(name);
        std::vector<qint8> cells;
        if (text.size() != count) {
            Fail();
            return cells;
        }
        for (const char c : text) {
            if (c >= '0' && c <= '7') {
                cells.push_back(qint8(c - '0'));
            } else if (c == '.' && emptyAllowed) {
                cells.push_back(-1);
            } else {
                Fail();
                return {};
            }
        }
        return cells;
    }

private:
    QByteArrayView Value(QByteArrayView name) {
        const QByteArrayView line = Line();
        if (line.size() <= name.size() || !line.startsWith(name) || line[name.size()] != '=') {
            Fail();
            return {};
        }
        return line.sliced(name.size() + 1);
    }

    qint64 Fail() {
        FFailed = true;
        return 0;
    }

    QByteArrayView FRest;
    bool FFailed = false;
};

// Whether the board holds `length` balls of one value in a row, a column or a diagonal. The turn
// that completes such a run always removes it, whatever magic balls lie around it (a run that
// mixes colours with magic balls may stay, when the magic ball that joined it sided with
// another colour).
bool HasLine(const TSavedGame& game, int length) {
    const int side = game.Side;
    const auto at = [&](int column, int row) {
        return game.Cells[std::size_t(column + row * side)];
    };
    for (const auto& [dc, dr] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                const int lastColumn = column + dc * (length - 1);
                const int lastRow = row + dr * (length - 1);
                if (at(column, row) < 0 || lastColumn >= side || lastRow < 0 || lastRow >= side) {
                    continue;
                }
                int run = 1;
                while (run < length && at(column + dc * run, row + dr * run) == at(column, row)) {
                    ++run;
                }
                if (run == length) {
                    return true;
                }
            }
        }
    }
    return false;
}

// Whether play can reach the game: the board and the balls of a game under way, no line left
// standing, and colours that only grow with the score.
bool Possible(const TSavedGame& game) {
    const auto inPlay = [&](qint8 value) { return value == 7 || value < game.Colours; };
    const auto empty = std::count(game.Cells.begin(), game.Cells.end(), qint8(-1));
    const int lineLength = game.Side == 9 ? 5 : game.Side == 11 ? 6 : 8;
    return (game.Side == 9 || game.Side == 11 || game.Side == 15) &&
           game.LinesInRow <= game.Side * game.Side && game.BaseColours <= game.Colours &&
           game.Colours <= game.BaseColours + game.Score / 500 &&
           std::all_of(game.NextBalls.begin(), game.NextBalls.end(), inPlay) &&
           std::all_of(game.Cells.begin(), game.Cells.end(), inPlay) && empty > 0 &&
           empty < qsizetype(game.Cells.size()) && !HasLine(game, lineLength);
}

// Whether play can reach the game before each move, from the last move back to the first (moves
// as the text lists them, the oldest first): the move sent a ball to an empty cell and changed
// every cell it names, the score and the colours only grew since, and the game before it is one
// that play can reach.
bool PossibleHistory(const TSavedGame& game, const std::vector<TMoveRecord>& moves) {
    TSavedGame before = game;
    before.Moves.Clear();
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
        std::vector<qint8>& cells = before.Cells;
        const qint8 fromAfter = cells[move->From];
        const qint8 toAfter = cells[move->To];
        for (const TCellBefore& cell : move->Cells) {
            if (cells[cell.Cell] == cell.Value) {
                return false;
            }
            cells[cell.Cell] = cell.Value;
        }
        const bool moved = cells[move->From] >= 0 && cells[move->To] == -1 &&
                           (fromAfter != cells[move->From] || toAfter != -1);
        if (!moved || move->Score > before.Score || move->Colours > before.Colours) {
            return false;
        }
        before.Score = move->Score;
        before.LinesInRow = move->LinesInRow;
        before.Colours = move->Colours;
        before.NextBalls = move->NextBalls;
        if (!Possible(before)) {
            return false;
        }
    }
    return true;
}

// Something stands at the path: a file, a directory, a link (one that leads nowhere too).
bool Occupied(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The bytes of a regular file (through a link too) of a size a saved game can have.
std::optional<QByteArray> ReadBytes(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.isFile() || info.size() > kLargestFile) {
        return std::nullopt;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // The file may have grown since it was looked at.
    QByteArray bytes = file.read(kLargestFile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kLargestFile) {
        return std::nullopt;
    }
    return bytes;
}

QString Fingerprint(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Moves what stands at the path to the first free name of "<path>.damaged", "<path>.damaged-2"
// and so on; that name, or empty when it could not be moved.
QString SetAside(const QString& fileName) {
    for (int n = 1; n <= kAsideNames; ++n) {
        const QString aside =
            fileName + (n == 1 ? QStringLiteral(".damaged") : QStringLiteral(".damaged-%1").arg(n));
        if (!Occupied(aside)) {
            return platform::RenameEntry(fileName, aside) ? aside : QString();
        }
    }
    return {};
}

}  // namespace

namespace {

// The text of the game but for the lines of its moves, which follow it.
QByteArray TextBeforeMoves(const TSavedGame& game) {
    QByteArray text;
    const auto line = [&text](QByteArrayView name, const QByteArray& value) {
        text += name;
        text += '=';
        text += value;
        text += '\n';
    };
    text += kVersionLine;
    text += '\n';
    line("Side", QByteArray::number(game.Side));
    line("Score", QByteArray::number(game.Score));
    line("LinesInRow", QByteArray::number(game.LinesInRow));
    line("Colours", QByteArray::number(game.Colours));
    line("BaseColours", QByteArray::number(game.BaseColours));
    line("MagicOn", game.MagicOn ? "1" : "0");
    line("MagicFreq", QByteArray::number(game.MagicFreq));
    line("NextBalls", BallChars(game.NextBalls.data(), game.NextBalls.data() + 3));
    const std::size_t side = std::max(game.Side, 1);
    for (std::size_t first = 0; first < game.Cells.size(); first += side) {
        const std::size_t last = std::min(first + side, game.Cells.size());
        line("Row", BallChars(game.Cells.data() + first, game.Cells.data() + last));
    }
    line("Unranked", game.Unranked ? "1" : "0");
    line("Moves", QByteArray::number(game.Moves.Count()));
    return text;
}

}  // namespace

QByteArray SavedGameText(const TSavedGame& game) {
    return TextBeforeMoves(game) + game.Moves.Lines();
}

std::optional<TSavedGame> ReadSavedGame(QByteArrayView text) {
    TSavedGameReader in(text);
    const QByteArrayView version = in.Line();
    if (version != kVersionLine && version != kFirstVersionLine) {
        return std::nullopt;
    }
    TSavedGame game;
    game.Side = int(in.Number("Side", 9, 15));
    game.Score = qint32(in.Number("Score", 0, kHighestSavedScore));
    game.LinesInRow = int(in.Number("LinesInRow", 0, 15 * 15));
    game.Colours = int(in.Number("Colours", 4, 7));
    game.BaseColours = int(in.Number("BaseColours", 4, 7));
    game.MagicOn = in.Number("MagicOn", 0, 1) == 1;
    game.MagicFreq = int(
        in.Number("MagicFreq", std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    const std::vector<qint8> next = in.Cells("NextBalls", 3, false);
    for (int row = 0; row < game.Side && !in.Failed(); ++row) {
        const std::vector<qint8> cells = in.Cells("Row", game.Side, true);
        game.Cells.insert(game.Cells.end(), cells.begin(), cells.end());
    }
    std::vector<TMoveRecord> moves;
    if (version == kVersionLine) {
        game.Unranked = in.Number("Unranked", 0, 1) == 1;
        const qint64 count = in.Number("Moves", 0, TMoveHistory::kMostBytes);
        for (qint64 n = 0; n < count && !in.Failed(); ++n) {
            const QByteArrayView line = in.Line();
            std::optional<TMoveRecord> move = ReadMoveLine(line, game.Side * game.Side);
            // No more than the history keeps, which forgets its oldest moves beyond.
            if (!move || game.Moves.Lines().size() + line.size() + 1 > TMoveHistory::kMostBytes) {
                return std::nullopt;
            }
            game.Moves.Add(*move);
            moves.push_back(std::move(*move));
        }
    }
    if (in.Failed() || !in.AtEnd()) {
        return std::nullopt;
    }
    std::copy(next.begin(), next.end(), game.NextBalls.begin());
    if (!Possible(game) || !PossibleHistory(game, moves)) {
        return std::nullopt;
    }
    return game;
}

QString SavedGameFileName() {
    // One game for each settings file, whichever path leads to it; the registry is one per user.
    const QString settings = TRegIniFile::FileName();
    const QByteArray key = settings.isEmpty() ? QByteArray("registry")
                                              : QFile::encodeName(platform::RealPath(settings));
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
    return platform::DataFolder() + QStringLiteral("/game-") + QLatin1StringView(hash.left(16)) +
           QStringLiteral(".txt");
}

TSavedGameFile ReadSavedGameFile() {
    const QString fileName = SavedGameFileName();
    if (!Occupied(fileName)) {
        return {};
    }
    if (const std::optional<QByteArray> bytes = ReadBytes(fileName)) {
        if (std::optional<TSavedGame> game = ReadSavedGame(*bytes)) {
            return {std::move(game), Fingerprint(*bytes), false, {}};
        }
    }
    return {std::nullopt, {}, true, SetAside(fileName)};
}

bool WriteSavedGameFile(const TSavedGame& game) {
    // The moves as the history holds them: a long game's save does not copy them.
    return platform::WriteWholeFile(SavedGameFileName(),
                                    {TextBeforeMoves(game), game.Moves.Lines()});
}

bool RemoveSavedGameFile() {
    const QString fileName = SavedGameFileName();
    return !Occupied(fileName) || QFile::remove(fileName);
}

bool SavedGameFileStands() {
    return Occupied(SavedGameFileName());
}

QString SavedGameFingerprint() {
    const std::optional<QByteArray> bytes = ReadBytes(SavedGameFileName());
    return bytes ? Fingerprint(*bytes) : QString();
}
