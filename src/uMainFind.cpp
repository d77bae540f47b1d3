// Keys that find the balls without walking every cell, for players who hear the board: the edges,
// the next ball in a direction, the next or previous ball and empty cell in reading order, and the
// state of the game spoken on demand. Each jump shows the cue where it lands, as an arrow key does.

#include <QKeyEvent>

#include "BoardAccessible.h"
#include "Narration.h"
#include "platform/PaintBox.h"
#include "uMain.h"

namespace {
// The next cell after (or, backwards, before) the index in reading order, wrapping at the ends,
// whose content passes the test; -1 when none does.
template <typename Test>
int NextInReadingOrder(const TfrmMain& frm, int from, int step, const Test& test) {
    for (int k = 1; k <= frm.FCellCount; ++k) {
        const int cell = ((from + step * k) % frm.FCellCount + frm.FCellCount) % frm.FCellCount;
        if (test(frm.FBoard.FCells[cell])) {
            return cell;
        }
    }
    return -1;
}
}  // namespace

void TfrmMain::PutCue(QPoint cell) {
    const bool moved = !FCueShown || cell != FCueCell;
    FCueCell = cell;
    FCueShown = true;
    ShowCue();
    if (moved) {
        AnnounceCell(pbGrid, CueCell(), QAccessible::Focus);
    }
}

bool TfrmMain::FindKeyPressed(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const QPoint at = CueOrCentre();
    const int last = FCols - 1;
    if (modifiers == Qt::NoModifier) {
        switch (event.key()) {
            case Qt::Key_Home:
                PutCue({0, at.y()});
                return true;
            case Qt::Key_End:
                PutCue({last, at.y()});
                return true;
            case Qt::Key_PageUp:
                PutCue({at.x(), 0});
                return true;
            case Qt::Key_PageDown:
                PutCue({at.x(), FRows - 1});
                return true;
            case Qt::Key_S:
                Say(StatusText());
                return true;
            default:
                break;
        }
    }
    if (modifiers == Qt::ControlModifier) {
        QPoint step;
        switch (event.key()) {
            case Qt::Key_Home:
                PutCue({0, 0});
                return true;
            case Qt::Key_End:
                PutCue({last, FRows - 1});
                return true;
            case Qt::Key_Left:
                step = {-1, 0};
                break;
            case Qt::Key_Right:
                step = {1, 0};
                break;
            case Qt::Key_Up:
                step = {0, -1};
                break;
            case Qt::Key_Down:
                step = {0, 1};
                break;
            default:
                return false;
        }
        for (QPoint cell = at + step;
             cell.x() >= 0 && cell.x() < FCols && cell.y() >= 0 && cell.y() < FRows; cell += step) {
            if (FBoard.FCells[CellIndex(cell.x(), cell.y())] >= 0) {
                PutCue(cell);
                return true;
            }
        }
        PutCue(at);
        Say(TNarration::NoBallThatWay());
        return true;
    }
    const bool backwards = modifiers == Qt::ShiftModifier;
    if (!backwards && modifiers != Qt::NoModifier) {
        return false;
    }
    const bool ball = event.key() == Qt::Key_B;
    if (!ball && event.key() != Qt::Key_E) {
        return false;
    }
    // Before the cue has a cell, the first in reading order is the first found.
    const int from = FCueShown ? CueCell() : backwards ? 0 : -1;
    const int found = NextInReadingOrder(*this, from, backwards ? -1 : 1, [ball](qint8 value) {
        return ball ? value >= 0 : value < 0;
    });
    if (found < 0) {
        Say(ball ? TNarration::NoBallThatWay() : TNarration::FreeCells(0));
        return true;
    }
    PutCue(CellCoords(found));
    return true;
}
