#include "Narration.h"

#include "BoardAccessible.h"

namespace {
// A sentence that starts with a ball's name starts with a capital letter.
QString Capitalised(QString text) {
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}
}  // namespace

QString TNarration::Place(int column, int row) {
    //: Where a cell is, inside a spoken sentence ("Blue ball moved to row 5, column 5.").
    return tr("row %1, column %2").arg(row + 1).arg(column + 1);
}

QString TNarration::Selected(qint8 ball) {
    //: Spoken when a ball is selected; %1 is what the cell holds ("blue ball").
    return tr("%1 selected.").arg(BallText(ball));
}

QString TNarration::AlreadySelected(qint8 ball) {
    //: Spoken when the selected ball is pressed again, which changes nothing.
    return tr("%1 already selected.").arg(BallText(ball));
}

QString TNarration::NoBallSelected() {
    //: Spoken when an empty cell is pressed before a ball has been selected.
    return tr("No ball selected.");
}

QString TNarration::NoPath(const QString& place) {
    if (place.isEmpty()) {
        //: Spoken when the selected ball cannot reach the focused cell: other balls block every
        //: path.
        return tr("No free path.");
    }
    //: Spoken when the selected ball cannot reach the cell pressed (%1, "row 3, column 5").
    return tr("No free path to %1.").arg(place);
}

QString TNarration::Moved(qint8 ball, const QString& place) {
    if (place.isEmpty()) {
        //: Spoken when the selected ball has travelled to the focused cell; %1 is the ball
        //: ("blue ball").
        return tr("%1 moved.").arg(BallText(ball));
    }
    //: Spoken when the selected ball has travelled to a cell (%2, "row 5, column 5").
    return tr("%1 moved to %2.").arg(BallText(ball), place);
}

QString TNarration::TakenBack(qint8 ball, const QString& place) {
    //: Spoken when the last move is taken back (Game, Undo): %1 is the ball ("blue ball"), %2 the
    //: cell it stands on again ("row 3, column 5").
    return tr("Move taken back: %1 at %2 again.").arg(BallText(ball), place);
}

QString TNarration::LineRemoved(int balls) {
    //: Spoken for each line removed from the board, by its number of balls (5 or more).
    return tr("Line of %n balls removed.", nullptr, balls);
}

QString TNarration::Scored(int points, int score) {
    //: Spoken after lines are removed: the points they earned, then the new score.
    return tr("%n points, score %1.", nullptr, points).arg(score);
}

QString TNarration::LinesInRow(int lines) {
    //: Spoken from the second line in a row on (lines completed without new balls between them),
    //: which earn a bonus.
    return tr("Lines in a row: %n.", nullptr, lines);
}

QString TNarration::NewBall(qint8 ball, const QString& place) {
    //: One ball of the list of new balls: its colour ("red") and its cell.
    return tr("%1 at %2").arg(BallName(ball), place);
}

QString TNarration::NewBalls(const QStringList& balls) {
    //: The separator between the new balls in the spoken list.
    const QString separator = tr("; ");
    //: Spoken after the balls thrown onto the board: each colour and cell.
    return tr("New balls: %1.").arg(balls.join(separator));
}

QString TNarration::Next(const std::array<qint8, 3>& balls) {
    //: Spoken after each turn: the colours of the next three balls.
    return tr("Next: %1, %2, %3.").arg(BallName(balls[0]), BallName(balls[1]), BallName(balls[2]));
}

QString TNarration::NewColour(qint8 ball) {
    //: Spoken when the score brings a new colour into play.
    return tr("New colour in play: %1.").arg(BallName(ball));
}

QString TNarration::GameOver(int score) {
    //: Spoken when the last balls fill the board.
    return tr("Board full. Game over, score %1.").arg(score);
}

QString TNarration::NewGame() {
    //: Spoken at the start of a new game, before its first balls.
    return tr("New game.");
}

QString TNarration::Resumed(const QString& level, int score, int balls) {
    //: Spoken at start-up when the game goes on where it stood: the level ("Beginner"), the
    //: score and the number of balls on the board.
    return tr("Game resumed: %1, score %2.").arg(level).arg(score) + QLatin1Char(' ') +
           //: Spoken with the resumed game: how many balls the board holds.
           tr("Balls on the board: %n.", nullptr, balls);
}

QString TNarration::Score(int score) {
    //: Spoken on demand (the S key), and after a move taken back: the score.
    return tr("Score %1.").arg(score);
}

QString TNarration::FreeCells(int cells) {
    //: Spoken on demand (the S key): how many cells are still empty.
    return tr("Free cells: %n.", nullptr, cells);
}

QString TNarration::SelectedAt(qint8 ball, const QString& place) {
    //: Spoken on demand (the S key): the selected ball ("blue ball") and its cell.
    return tr("Selected: %1 at %2.").arg(BallText(ball), place);
}

QString TNarration::NoBallThatWay() {
    //: Spoken when the key that jumps to the next ball in a direction finds none.
    return tr("No ball that way.");
}

QString TNarration::Join(const QStringList& sentences) {
    QStringList capitalised;
    for (const QString& sentence : sentences) {
        capitalised << Capitalised(sentence);
    }
    return capitalised.join(QLatin1Char(' '));
}
