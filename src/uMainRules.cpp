// The rules of the game: the board state, lines and scoring, the supply and throwing of balls,
// paths and ball movement, and the sequence of one turn.

#include <QTimer>
#include <algorithm>
#include <limits>

#include "Wavez.h"
#include "platform/Application.h"
#include "platform/Random.h"
#include "platform/RzLabel.h"
#include "platform/Sleep.h"
#include "uMain.h"

namespace {
constexpr int kStepPause = 50;    // ms per step of a walking ball
constexpr int kThrowPause = 100;  // ms after each thrown ball
constexpr int kLinePause = 200;   // ms while a completed line is on show
// Paths longer than this many steps do not count; such cells read kUnreached.
constexpr int kLongestPath = 126;
constexpr int kUnreached = 127;
constexpr int kBall = -1;  // the distance of a cell holding a ball
}  // namespace

// ---------------------------------------------------------------------------------------------
// Board and game state

void TfrmMain::SetCell(int index, int value) {
    FBoard.FCells[index] = static_cast<qint8>(value);
}

void TfrmMain::ResetGame() {
    for (int i = 0; i < FCellCount; ++i) {
        SetCell(i, kEmpty);
    }
    FSelectedCell = -1;
    FPressedCell = -1;
    FBoard.FFreeCells = FCellCount;
    FBoard.FScore = 0;
    FLinesInRow = 0;
    ShowLinesInRow();
    FColours = FNumColours;
    FBaseColours = FNumColours;
    FLineBonus = 10 - (7 - FColours) * 2;
    ShowScore();
    EndHistory();
}

// ---------------------------------------------------------------------------------------------
// Lines and scoring

bool TfrmMain::ExtendsRun(int from, int to, qint8& colour) const {
    if (to < 0 || to >= FCellCount) {
        return false;
    }
    // A horizontal or diagonal step that left the board at one side comes back on the other.
    const int dc = to % FCols - from % FCols;
    const int dr = to / FCols - from / FCols;
    if (dc * dc + dr * dr > 2) {
        return false;
    }
    const qint8 value = FBoard.FCells[to];
    if (value == colour || value == kMagic) {
        return true;
    }
    if (colour == kMagic && value >= 0) {
        colour = value;  // a run of magic balls takes the colour of the first other ball
        return true;
    }
    return false;
}

int TfrmMain::ScanRun(int cell, qint8 step, bool remove) {
    if (remove) {
        // Empties what the counting pass just counted, with the colour it left.
        for (const int direction : {-step, +step}) {
            for (int current = cell; ExtendsRun(current, current + direction, FRunColour);) {
                current += direction;
                RemoveBall(current);
            }
        }
        return 0;
    }

    FRunColour = FBoard.FCells[cell];
    const bool magicStart = FRunColour == kMagic;
    struct Side {
        int balls = 0;
        int magic = 0;  // magic balls next to the cell, before any other colour
        qint8 colour = kMagic;
    };
    const auto walk = [&](int direction) {
        Side side;
        for (int current = cell; ExtendsRun(current, current + direction, FRunColour);) {
            current += direction;
            ++side.balls;
            if (magicStart && FRunColour == kMagic) {
                ++side.magic;
            }
        }
        side.colour = FRunColour;
        return side;
    };
    const Side back = walk(-step);
    if (magicStart) {
        FRunColour = kMagic;
    }
    const Side fwd = walk(+step);

    const bool split =
        magicStart && back.colour != kMagic && fwd.colour != kMagic && back.colour != fwd.colour;
    if (split) {
        if (fwd.balls >= back.balls) {
            FRunColour = fwd.colour;
            return 1 + fwd.balls + back.magic;
        }
        FRunColour = back.colour;
        return 1 + back.balls + fwd.magic;
    }
    if (magicStart && back.colour != kMagic) {
        FRunColour = back.colour;
    }
    return 1 + back.balls + fwd.balls;
}

void TfrmMain::RemoveBall(int cell) {
    SetCell(cell, kEmpty);
    EraseCell(cell);
    ++FBoard.FFreeCells;
}

int TfrmMain::RemoveLines(int cell, bool score) {
    int lines = 0;
    int balls = 0;
    for (const int step : {FCols, 1, FCols + 1, FCols - 1}) {
        const int n = ScanRun(cell, static_cast<qint8>(step), false);
        if (n >= FLineLength) {
            balls += n;
            ++lines;
            ++FLinesInRow;
            ShowLinesInRow();
            NarrateLine(n);
            ScanRun(cell, static_cast<qint8>(step), true);
        }
    }
    if (lines > 0) {
        RemoveBall(cell);
        // The board image has lost the line already; the screen still shows it meanwhile.
        platform::Sleep(kLinePause);
        if (score) {
            const qint32 old = FBoard.FScore;
            const qint64 t = lines + balls - 6;
            const qint64 gain = FLineBonus + 2 * t * t + qint64(FLinesInRow - 1) * FLineBonus;
            // The score stops at the highest a 32-bit number holds, where the tables keep it.
            FBoard.FScore =
                qint32(std::min<qint64>(old + gain, std::numeric_limits<qint32>::max()));
            if (FBoard.FScore - old > 10) {
                StartBlinking();
            }
            NarrateScore(FBoard.FScore - old);
        }
        RefreshStatus();
    }
    return lines;
}

void TfrmMain::StartBlinking() {
    // Enabling the timer again while it runs does not restart its second.
    if (!Timer1->isActive()) {
        Timer1->start();
    }
    RzLabel1->SetBlinking(true);
}

// ---------------------------------------------------------------------------------------------
// Ball supply and throwing

namespace {
// A new ball turns magic when magic balls are on and the draw beats the threshold.
bool MagicTest(bool magicOn, int magicFreq) {
    return magicOn && platform::Random(100) > magicFreq;
}
}  // namespace

void TfrmMain::FillNextBalls() {
    for (qint8& slot : FBoard.FNextBalls) {
        slot = static_cast<qint8>(platform::Random(FColours));
    }
    if (MagicTest(FMagicOn, FMagicFreq)) {
        FBoard.FNextBalls[2] = kMagic;
    }
}

qint8 TfrmMain::TakeNextBall() {
    auto& next = FBoard.FNextBalls;
    const qint8 ball = next[0];
    next[0] = next[1];
    next[1] = next[2];
    next[2] = static_cast<qint8>(platform::Random(FColours));
    // The ball that was last in the strip gets its chance now, not the one just drawn.
    if (MagicTest(FMagicOn, FMagicFreq)) {
        next[1] = kMagic;
    }
    return ball;
}

void TfrmMain::ThrowBalls(qint8 count) {
    FLinesInRow = 0;
    ShowLinesInRow();
    while (count > 0 && FBoard.FFreeCells > 0) {
        const int k = platform::Random(FBoard.FFreeCells) + 1;
        int cell = -1;
        for (int seen = 0; seen < k;) {
            seen += FBoard.FCells[++cell] == kEmpty;
        }
        SetCell(cell, TakeNextBall());
        DrawBall(cell);
        NarrateThrow(cell);
        --FBoard.FFreeCells;
        --count;
        platform::Sleep(kThrowPause);
        if (RemoveLines(cell, true) > 0) {
            PlaySound(*wveRemovedLine);
        }
    }
}

void TfrmMain::GrowColours() {
    if (FColours < 7) {
        const int k = FBoard.FScore / 500;
        if (k > 0) {
            const int before = FColours;
            FColours = std::min(FBaseColours + k, 7);
            FLineBonus = 10 - (7 - FColours) * 2;
            NarrateColours(before);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Paths and ball movement

void TfrmMain::ComputeDistances(int cell) {
    const qint8* const cells = FBoard.FCells.data();
    int* const distance = FDistance.data();
    for (int i = 0; i < FCellCount; ++i) {
        distance[i] = cells[i] >= 0 ? kBall : kUnreached;
    }
    distance[cell] = 0;
    // Breadth first: every cell is reached first along a shortest path, so it is set once and
    // enters the queue once; the queue has room for every cell. Each entry carries the cell's
    // column beside its index (in the low four bits: a side has at most 15 columns), so that no
    // step divides.
    int* const queue = FSearchQueue.data();
    int tail = 0;
    const auto reach = [&](int n, int column, int next) {
        if (distance[n] > next) {
            distance[n] = next;
            queue[tail++] = n << 4 | column;
        }
    };
    queue[tail++] = cell << 4 | cell % FCols;
    for (int head = 0; head < tail; ++head) {
        const int k = queue[head] >> 4;
        const int column = queue[head] & 15;
        const int next = distance[k] + 1;
        if (next > kLongestPath) {
            continue;
        }
        if (column > 0) {
            reach(k - 1, column - 1, next);
        }
        if (column < FCols - 1) {
            reach(k + 1, column + 1, next);
        }
        if (k >= FCols) {
            reach(k - FCols, column, next);
        }
        if (k < (FRows - 1) * FCols) {
            reach(k + FCols, column, next);
        }
    }
}

bool TfrmMain::IsValidClick(int cell) {
    if (cell == FSelectedCell) {
        NarrateSelection(cell, true);
        return false;
    }
    if (FBoard.FCells[cell] >= 0) {
        return true;
    }
    if (FSelectedCell >= 0 && FDistance[cell] < kUnreached) {
        return true;
    }
    NarrateRefusal(cell);
    PlaySound(*wveInvalidMove);
    return false;
}

void TfrmMain::MoveBall(int target) {
    int remaining = FDistance[target] - 1;
    const qint8 colour = FBoard.FCells[FSelectedCell];
    ComputeDistances(target);
    int current = FSelectedCell;
    FSelectedCell = -1;
    while (current != target) {
        SetCell(current, kEmpty);
        EraseCell(current);
        // The first neighbour one step nearer the target, preferring up, down, left, right.
        const int column = current % FCols;
        int next = -1;
        const auto tryStep = [&](bool exists, int n) {
            if (next < 0 && exists && FDistance[n] == remaining) {
                next = n;
            }
        };
        tryStep(current >= FCols, current - FCols);
        tryStep(current < (FRows - 1) * FCols, current + FCols);
        tryStep(column > 0, current - 1);
        tryStep(column < FCols - 1, current + 1);
        SetCell(next, colour);
        DrawBall(next);
        platform::Sleep(kStepPause);
        --remaining;
        current = next;
    }
}

// ---------------------------------------------------------------------------------------------
// The turn

int TfrmMain::CellAt(int x, int y) const {
    // The closing grid lines and points off the board name no cell.
    if (x < 0 || y < 0 || x >= FBoardPixels || y >= FBoardPixels) {
        return -1;
    }
    return CellIndex(x / 27, y / 27);
}

void TfrmMain::PlaySound(TWaveFile& wave) {
    if (FSoundOn) {
        // Reported at once; the turn goes on as if the sound had been heard.
        TApplication::HandleExceptions([&wave] { wave.Play(); });
    }
}

void TfrmMain::RestoreInput() {
    // A turn cut short is a move all the same: it can be taken back.
    KeepMove(false);
    FPressedCell = -1;
    if (FSelectedCell >= 0 && FBoard.FCells[FSelectedCell] < 0) {
        FSelectedCell = -1;
    }
    // A turn cut short may have changed the board without its count: the board is what counts.
    FBoard.FFreeCells =
        static_cast<int>(std::count(FBoard.FCells.begin(), FBoard.FCells.end(), kEmpty));
    DrawBalls();
    if (FSelectedCell >= 0) {
        ToggleMarker(FSelectedCell);
        ComputeDistances(FSelectedCell);
    }
    RefreshStatus();
}

void TfrmMain::HandleClick(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        DropNarrative();
        RestoreInput();
        throw;
    }
    SpeakNarrative();
}

void TfrmMain::pbGridMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    HandleClick([&] {
        if (FPressedCell >= 0) {
            return;
        }
        FMouseCell = CellAt(X, Y);
        if (FMouseCell >= 0 && IsValidClick(FMouseCell)) {
            FPressedCell = FMouseCell;
            ToggleMarker(FPressedCell);
        }
    });
}

void TfrmMain::pbGridMouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int X, int Y) {
    HandleClick([&] {
        if (FPressedCell == -1) {
            return;
        }
        FMouseCell = CellAt(X, Y);
        if (FMouseCell == FPressedCell) {
            CellClicked(FMouseCell);
        } else {
            ToggleMarker(FPressedCell);
        }
        FPressedCell = -1;
    });
}

void TfrmMain::CellClicked(int cell) {
    if (FBoard.FCells[cell] >= 0) {
        if (FSelectedCell >= 0) {
            ToggleMarker(FSelectedCell);
        }
        FSelectedCell = cell;
        ComputeDistances(cell);
        NarrateSelection(cell, false);
        return;
    }
    BeginMove(FSelectedCell, cell);
    ToggleMarker(cell);
    ToggleMarker(FSelectedCell);
    NarrateMove(FBoard.FCells[FSelectedCell], cell);
    MoveBall(cell);
    FSelectedCell = -1;
    if (RemoveLines(cell, true) == 0) {
        ThrowBalls(3);
    } else {
        GrowColours();
        PlaySound(*wveRemovedLine);
    }
    RefreshStatus();
    KeepMove(true);
    SaveGame();
    NarrateTurn();
    if (FBoard.FFreeCells == 0) {
        CheckHighScore();
    }
}
