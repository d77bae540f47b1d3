#pragma once

// What assistive technology (a screen reader on the desktop's accessibility bus) learns of the
// board: the board as a table of cells with a name that gives its size, each cell named by its
// place and what it holds, the keyboard's focus cue as the focused cell.

#include <QAccessible>
#include <QString>

class QWidget;
class TfrmMain;

// The texts below are in the language of the main window's catalogue; in English:

// The plain name of a ball by its cell value: "blue", "red", ... "black", or "magic".
QString BallName(qint8 value);

// What a cell holding the ball holds: "blue ball", ... "black ball", or "magic ball".
QString BallText(qint8 value);

// "Board, 9 by 9 cells".
QString BoardText(const TfrmMain& frm);

// A cell's place and content: "Row 3, column 5, red ball", "Row 1, column 1, empty", with
// ", selected" after the selected ball.
QString CellText(const TfrmMain& frm, int cell);

// Makes Qt give the main window's board the interface above; installing it again changes
// nothing.
void InstallBoardAccessible();

// Tells assistive technology, if any listens, that a cell of the board took the focus or that its
// content changed.
void AnnounceCell(QWidget* board, int cell, QAccessible::Event what);
