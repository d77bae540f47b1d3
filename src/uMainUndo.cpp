// Taking moves back: each move of the game in progress is kept with the game as it stood before
// it, and the Undo command (Ctrl+Z) restores that at once. A game in which a move was taken back
// enters no table, which the player agrees to at the first undo of the game.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <algorithm>

#include "BoardAccessible.h"
#include "Narration.h"
#include "platform/Application.h"
#include "platform/MessageDlg.h"
#include "platform/PaintBox.h"
#include "platform/Random.h"
#include "uMain.h"

namespace {
// The glyph of the Undo item in imgMenuItems; its grey copy follows it.
constexpr int kUndoGlyph = 12;

//: The question of the first undo of a game: a warning box with Yes and No, No the default.
const char* const kUnrankedQuestion = QT_TRANSLATE_NOOP(
    "TfrmMain",
    "A game in which a move is taken back does not enter the high scores.\n\rDo you want to take "
    "back your last move?");
}  // namespace

void TfrmMain::CreateUndoItem() {
    //: The Game menu's command (Ctrl+Z) that takes the last move back.
    mnuGameUndo = AddMenuItem("mnuGameUndo", tr("&Undo"), kUndoGlyph, kUndoGlyph + 1);
    mnuGameUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    mnuGameUndo->setEnabled(false);
    connect(mnuGameUndo, &QAction::triggered, this,
            platform::Guarded([this] { mnuGameUndoClick(mnuGameUndo); }));
}

void TfrmMain::UpdateUndoItem() {
    mnuGameUndo->setEnabled(CanUndo());
}

bool TfrmMain::CanUndo() const {
    return !FHistory.IsEmpty();
}

void TfrmMain::BeginMove(int from, int to) {
    TMoveRecord& move = FMoveUnderWay.emplace();
    move.From = from;
    move.To = to;
    move.Score = FBoard.FScore;
    move.LinesInRow = FLinesInRow;
    move.Colours = FColours;
    move.NextBalls = FBoard.FNextBalls;
    move.StripMagic = FStripMagic;
    move.Seed = platform::RandSeed();
    FCellsBeforeMove = FBoard.FCells;
}

void TfrmMain::KeepMove(bool turnEnded) {
    if (!FMoveUnderWay) {
        return;
    }
    TMoveRecord move = std::move(*FMoveUnderWay);
    FMoveUnderWay.reset();
    if (turnEnded && FBoard.FFreeCells == 0) {
        FHistory.Clear();
    } else {
        for (int cell = 0; cell < FCellCount; ++cell) {
            if (FCellsBeforeMove[cell] != FBoard.FCells[cell]) {
                move.Cells.push_back({cell, FCellsBeforeMove[cell]});
            }
        }
        FHistory.Add(move);
    }
    UpdateUndoItem();
}

void TfrmMain::mnuGameUndoClick(QObject*) {
    if (!CanUndo()) {
        return;
    }
    if (!FUnranked) {
        if (platform::MessageDlg(tr(kUnrankedQuestion), platform::TMsgDlgType::mtWarning,
                                 platform::mbYes | platform::mbNo,
                                 platform::mbNo) != platform::mrYes) {
            return;
        }
        SetUnranked(true);
    }
    TakeBackMove();
}

void TfrmMain::TakeBackMove() {
    const TMoveRecord move = FHistory.Last();
    const int selected = FSelectedCell;
    FHistory.DropLast();
    RestoreBefore(move);
    UpdateUndoItem();
    SaveGame();
    MoveTakenBack(move, selected);
}

void TfrmMain::RestoreBefore(const TMoveRecord& move) {
    for (const TCellBefore& cell : move.Cells) {
        SetCell(cell.Cell, cell.Value);
    }
    FBoard.FFreeCells =
        static_cast<int>(std::count(FBoard.FCells.begin(), FBoard.FCells.end(), kEmpty));
    FBoard.FScore = move.Score;
    FLinesInRow = move.LinesInRow;
    ShowLinesInRow();
    FColours = move.Colours;
    FLineBonus = 10 - (7 - FColours) * 2;
    FBoard.FNextBalls = move.NextBalls;
    // The move played again draws the balls it drew.
    platform::SetRandSeed(move.Seed);
    FSelectedCell = -1;
    FPressedCell = -1;
    // The score taken back is no gain to show: its blinking ends as the timer would end it.
    Timer1Timer(Timer1);
    DrawBalls();
    RestoreStrip(move);
    RefreshStatus();
}

void TfrmMain::RestoreStrip(const TMoveRecord& move) {
    // Each slot from white: the trace of a magic ball first where there was one, then (with
    // RefreshStatus) the next ball over it, as the turns before the move left it.
    constexpr int kSlot = 24;
    for (int slot = 0; slot < 3; ++slot) {
        for (int y = 0; y < kSlot; ++y) {
            auto* line = reinterpret_cast<QRgb*>(FPreviewBitmap.scanLine(y)) + kSlot * slot;
            std::fill(line, line + kSlot, qRgb(255, 255, 255));
        }
    }
    FStripMagic = 0;
    for (qint8 slot = 0; slot < 3; ++slot) {
        if (move.StripMagic & (1 << slot)) {
            DrawPreviewBall(kMagic, slot);
        }
    }
}

void TfrmMain::MoveTakenBack(const TMoveRecord& move, int deselected) {
    for (const TCellBefore& cell : move.Cells) {
        AnnounceCell(pbGrid, cell.Cell, QAccessible::NameChanged);
    }
    if (deselected >= 0) {
        AnnounceCell(pbGrid, deselected, QAccessible::NameChanged);
    }
    const QPoint from = CellCoords(move.From);
    Say(TNarration::Join(
        {TNarration::TakenBack(FBoard.FCells[move.From], TNarration::Place(from.x(), from.y())),
         TNarration::Score(FBoard.FScore)}));
}

void TfrmMain::SetUnranked(bool unranked) {
    if (unranked == FUnranked) {
        return;
    }
    FUnranked = unranked;
    if (unranked) {
        FRankedCaption = windowTitle();
        //: The main window's caption while the game in progress had a move taken back: %1 is the
        //: caption without it ("Tumbix! v1.25 - Expert").
        setWindowTitle(tr("%1 (unranked)").arg(FRankedCaption));
    } else {
        setWindowTitle(FRankedCaption);
    }
}

void TfrmMain::EndHistory() {
    FHistory.Clear();
    FMoveUnderWay.reset();
    SetUnranked(false);
    UpdateUndoItem();
}
