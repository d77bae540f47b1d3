// What a screen reader hears of the game: the rules tell each step of an action as it happens, and
// the window speaks the whole at once when the action is over, through TAnnouncer. While nobody
// listens nothing is built.

#include <QEvent>
#include <QTimer>

#include "Announcer.h"
#include "Narration.h"
#include "uMain.h"

void TfrmMain::Say(const QString& text) {
    if (!TAnnouncer::Listening()) {
        return;
    }
    if (!FAnnouncer) {
        FAnnouncer = std::make_unique<TAnnouncer>(this);
    }
    FAnnouncer->Announce(text);
}

QPoint TfrmMain::CueOrCentre() const {
    return FCueCell.x() < 0 ? QPoint(FCols / 2, FRows / 2) : FCueCell;
}

QString TfrmMain::StatusText() const {
    QStringList sentences{TNarration::Score(FBoard.FScore)};
    if (FLinesInRow > 0) {
        sentences << TNarration::LinesInRow(FLinesInRow);
    }
    // Before the first game the strip is empty.
    if (FBoard.FFreeCells != FCellCount) {
        sentences << TNarration::Next(FBoard.FNextBalls);
    }
    sentences << TNarration::FreeCells(FBoard.FFreeCells);
    if (FSelectedCell >= 0) {
        const QPoint at = CellCoords(FSelectedCell);
        sentences << TNarration::SelectedAt(FBoard.FCells[FSelectedCell],
                                            TNarration::Place(at.x(), at.y()));
    }
    return TNarration::Join(sentences);
}

namespace {
// The place of a cell in a sentence, or nothing for the cell under the cue: the screen reader has
// just said where that is.
QString PlaceUnlessFocused(const TfrmMain& frm, int cell) {
    if (cell == frm.CueCell()) {
        return {};
    }
    const QPoint at = frm.CellCoords(cell);
    return TNarration::Place(at.x(), at.y());
}
}  // namespace

void TfrmMain::NarrateRefusal(int cell) {
    if (TAnnouncer::Listening()) {
        FNarrative << (FSelectedCell < 0 ? TNarration::NoBallSelected()
                                         : TNarration::NoPath(PlaceUnlessFocused(*this, cell)));
    }
}

void TfrmMain::NarrateSelection(int cell, bool again) {
    if (TAnnouncer::Listening()) {
        const qint8 ball = FBoard.FCells[cell];
        FNarrative << (again ? TNarration::AlreadySelected(ball) : TNarration::Selected(ball));
    }
}

void TfrmMain::NarrateMove(qint8 ball, int target) {
    if (TAnnouncer::Listening()) {
        FNarrative << TNarration::Moved(ball, PlaceUnlessFocused(*this, target));
    }
}

void TfrmMain::FlushThrown() {
    if (!FThrown.isEmpty()) {
        FNarrative << TNarration::NewBalls(FThrown);
        FThrown.clear();
    }
}

void TfrmMain::NarrateLine(int balls) {
    if (TAnnouncer::Listening()) {
        // A thrown ball that completed the line is told before the line.
        FlushThrown();
        FNarrative << TNarration::LineRemoved(balls);
    }
}

void TfrmMain::NarrateScore(int points) {
    if (TAnnouncer::Listening()) {
        FNarrative << TNarration::Scored(points, FBoard.FScore);
        if (FLinesInRow > 1) {
            FNarrative << TNarration::LinesInRow(FLinesInRow);
        }
    }
}

void TfrmMain::NarrateThrow(int cell) {
    if (TAnnouncer::Listening()) {
        const QPoint at = CellCoords(cell);
        FThrown << TNarration::NewBall(FBoard.FCells[cell], TNarration::Place(at.x(), at.y()));
    }
}

void TfrmMain::NarrateColours(int before) {
    if (TAnnouncer::Listening()) {
        for (int colour = before; colour < FColours; ++colour) {
            FNarrative << TNarration::NewColour(static_cast<qint8>(colour));
        }
    }
}

void TfrmMain::NarrateNewGame() {
    DropNarrative();
    if (TAnnouncer::Listening()) {
        FNarrative << TNarration::NewGame();
    }
}

void TfrmMain::NarrateTurn() {
    if (TAnnouncer::Listening()) {
        FlushThrown();
        if (FBoard.FFreeCells == 0) {
            // The dialogs of the game's end follow at once and may cut the speech short: the end
            // comes first.
            FNarrative.prepend(TNarration::GameOver(FBoard.FScore));
        } else {
            FNarrative << TNarration::Next(FBoard.FNextBalls);
        }
    }
    SpeakNarrative();
}

void TfrmMain::SpeakNarrative() {
    FlushThrown();
    if (!FNarrative.isEmpty()) {
        Say(TNarration::Join(FNarrative));
    }
    FNarrative.clear();
}

void TfrmMain::DropNarrative() {
    FNarrative.clear();
    FThrown.clear();
}

// A game resumed at start-up is told once the window is active and the screen reader has said
// where the focus is, so that its own words do not cut the story short.
void TfrmMain::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || !FResumeUntold) {
        return;
    }
    FResumeUntold = false;
    if (!TAnnouncer::Listening()) {
        return;
    }
    QTimer::singleShot(0, this, [this] {
        Say(TNarration::Join({TNarration::Resumed(tr(LevelNames[FLevel - 1]), FBoard.FScore,
                                                  FCellCount - FBoard.FFreeCells),
                              TNarration::Next(FBoard.FNextBalls)}));
    });
}
