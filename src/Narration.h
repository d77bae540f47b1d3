#pragma once

// What the game tells a screen reader after an action, in the player's language: short sentences,
// the most important first, that leave out what the screen reader already says of the focused
// cell. Each function gives one sentence (or a clause for a list) from plain values, so that
// the texts can be checked without a window.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <array>

class TNarration {
    Q_DECLARE_TR_FUNCTIONS(TNarration)

public:
    // A cell by its place, counted from 1: "row 3, column 5".
    static QString Place(int column, int row);

    // "Blue ball selected.", "Blue ball already selected."
    static QString Selected(qint8 ball);
    static QString AlreadySelected(qint8 ball);
    // A press the rules refuse: an empty cell with no ball selected, or one the selected ball has
    // no free path to (place empty when the cell is the focused one).
    static QString NoBallSelected();
    static QString NoPath(const QString& place);
    // "Blue ball moved." (place empty: the focused cell), "Blue ball moved to row 5, column 5."
    static QString Moved(qint8 ball, const QString& place);

    // One line removed, of that many balls: "Line of 5 balls removed."
    static QString LineRemoved(int balls);
    // What the lines removed at once scored, and the score now: "10 points, score 40."
    static QString Scored(int points, int score);
    // From two lines in a row on, which earn their bonus: "Lines in a row: 2."
    static QString LinesInRow(int lines);
    // The balls thrown onto the board, each "red at row 2, column 3": "New balls: red at ...".
    static QString NewBall(qint8 ball, const QString& place);
    static QString NewBalls(const QStringList& balls);
    // "Next: red, magic, yellow."
    static QString Next(const std::array<qint8, 3>& balls);
    // "New colour in play: yellow."
    static QString NewColour(qint8 ball);
    // "Board full. Game over, score 230."
    static QString GameOver(int score);
    static QString NewGame();
    // A move taken back, by the ball back at its cell: "Move taken back: blue ball at row 3,
    // column 5 again."
    static QString TakenBack(qint8 ball, const QString& place);
    // A game resumed at start-up: its level (translated), score and balls on the board.
    static QString Resumed(const QString& level, int score, int balls);
    // The state on demand: "Score 40.", "Free cells: 12.", "Selected: blue ball at row 2, column
    // 5."
    static QString Score(int score);
    static QString FreeCells(int cells);
    static QString SelectedAt(qint8 ball, const QString& place);
    // A jump of the cue that finds no ball.
    static QString NoBallThatWay();

    // The sentences as one text, each starting with a capital letter.
    static QString Join(const QStringList& sentences);
};
