// What assistive technology reads of the main window, through Qt's accessibility interfaces: the
// board named by its size, its cells by place and content, the cell under the keyboard's cue as
// the focused one, the score and the strip of next balls by what they show.

#include <gmock/gmock.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <string>
#include <vector>

#include "BoardAccessible.h"
#include "ControlDriver.h"
#include "GameFixture.h"
#include "platform/RzLabel.h"

using game::Game;
using testing::ElementsAre;

namespace {

using controls::ShowActive;

QAccessibleInterface* Board(const Game& g) {
    return QAccessible::queryAccessibleInterface(g.frm.pbGrid);
}

std::string Name(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Name).toStdString() : "(none)";
}

std::string Focused(const Game& g) {
    return Name(Board(g)->focusChild());
}

void Key(Qt::Key key) {
    QTest::keyClick(QApplication::focusWidget(), key);
}

}  // namespace

TEST(Accessibility, TheBoardIsATableOfItsCellsNamedBySize) {
    Game g(9);
    ShowActive(g.frm);
    QAccessibleInterface* board = Board(g);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(Name(board), "Board, 9 by 9 cells");
    EXPECT_EQ(board->role(), QAccessible::Table);
    EXPECT_EQ(board->childCount(), 81);
    EXPECT_TRUE(board->state().focused);  // the window gives the board the keyboard's focus
    for (const int cell : {0, 40, 80}) {
        QAccessibleInterface* child = board->child(cell);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->role(), QAccessible::Cell);
        EXPECT_EQ(board->indexOfChild(child), cell);
        EXPECT_EQ(child->parent(), board);
        // Where a point of the screen lies in the cell, the board names that cell there.
        const QPoint centre = child->rect().center();
        EXPECT_EQ(board->childAt(centre.x(), centre.y()), child);
        const QPoint inBoard = g.frm.pbGrid->mapFromGlobal(centre);
        EXPECT_EQ(QPoint(inBoard.x() / 27, inBoard.y() / 27), g.frm.CellCoords(cell));
    }
    EXPECT_EQ(board->child(81), nullptr);

    g.frm.mnuGameExpertClick(g.frm.mnuGameExpert);
    EXPECT_EQ(Name(Board(g)), "Board, 15 by 15 cells");
    EXPECT_EQ(Board(g)->childCount(), 225);
    g.frm.mnuGameExpertClick(g.frm.mnuGameIntermediate);
    EXPECT_EQ(Name(Board(g)), "Board, 11 by 11 cells");
}

// After each key the focused cell reads where it is and what it holds; no cell has the focus
// until the first arrow key, nor after a press of the mouse.
TEST(Accessibility, TheFocusedCellReadsItsPlaceAndContentAfterEachKey) {
    Game g(9);
    ShowActive(g.frm);
    g.Place({"", "", "", "......", "...0125", "....M6"});
    EXPECT_EQ(Focused(g), "(none)");
    const struct {
        Qt::Key key;
        const char* focused;
    } steps[] = {
        {Qt::Key_Down, "Row 5, column 5, red ball"},
        {Qt::Key_Left, "Row 5, column 4, blue ball"},
        {Qt::Key_Space, "Row 5, column 4, blue ball, selected"},
        {Qt::Key_Right, "Row 5, column 5, red ball"},
        {Qt::Key_Right, "Row 5, column 6, green ball"},
        {Qt::Key_Right, "Row 5, column 7, violet ball"},
        {Qt::Key_Down, "Row 6, column 7, empty"},
        {Qt::Key_Left, "Row 6, column 6, black ball"},
        {Qt::Key_Left, "Row 6, column 5, magic ball"},
        {Qt::Key_Up, "Row 5, column 5, red ball"},
        {Qt::Key_Up, "Row 4, column 5, empty"},
        {Qt::Key_Return, "Row 4, column 5, blue ball"},  // the blue ball walked here
    };
    // The move throws three balls into the top row.
    ScriptedRandom random({0, 0, 0, 0, 0, 0});
    for (const auto& step : steps) {
        SCOPED_TRACE(step.focused);
        Key(step.key);
        EXPECT_EQ(Focused(g), step.focused);
        QAccessibleInterface* focused = Board(g)->focusChild();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(focused->state().focused);
        EXPECT_EQ(Board(g)->indexOfChild(focused), g.frm.CueCell());
    }
    EXPECT_FALSE(Board(g)->child(0)->state().focused);

    QTest::mouseClick(g.frm.pbGrid, Qt::LeftButton, {}, QPoint(13, 13));
    EXPECT_EQ(Focused(g), "(none)");
    Key(Qt::Key_Left);
    EXPECT_EQ(Focused(g), "Row 4, column 5, blue ball");
}

TEST(Accessibility, EveryBallHasItsPlainColourName) {
    std::vector<std::string> names;
    for (qint8 value = 0; value <= kMagic; ++value) {
        names.push_back(BallName(value).toStdString());
    }
    EXPECT_THAT(names,
                ElementsAre("blue", "red", "green", "grey", "yellow", "violet", "black", "magic"));
}

// The score and the strip read what they show, also right after start-up and after each turn.
TEST(Accessibility, TheScoreAndTheStripReadTheirContent) {
    Game g(9);
    const auto name = [](QWidget* widget) {
        return Name(QAccessible::queryAccessibleInterface(widget));
    };
    EXPECT_EQ(name(g.frm.RzLabel1), "Score 0");
    EXPECT_EQ(name(g.frm.pbTopBalls), "Next balls: none");

    g.Place({"", "", "", "", "0000", "", "", "", "....0"});
    g.frm.FBoard.FNextBalls = {1, kMagic, 4};
    g.Click(g.At(4, 8));
    g.Click(g.At(4, 4));
    ASSERT_GT(g.frm.FBoard.FScore, 0);
    EXPECT_EQ(name(g.frm.RzLabel1), "Score " + std::to_string(g.frm.FBoard.FScore));
    EXPECT_EQ(name(g.frm.pbTopBalls), "Next balls: red, magic, yellow");
}

// A cell made on one board and read after a change to a smaller one: it reads as invalid, and
// nothing of it reads past the end of the board. Back on a board that has it, it reads again.
TEST(Accessibility, ACellThatTheBoardNoLongerHasReadsAsInvalid) {
    Game g(15);
    ShowActive(g.frm);
    QAccessibleInterface* cell = Board(g)->child(200);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(Name(cell), "Row 14, column 6, empty");

    g.frm.mnuGameExpertClick(g.frm.mnuGameBeginner);
    EXPECT_FALSE(cell->isValid());
    EXPECT_EQ(Name(cell), "");
    EXPECT_EQ(cell->rect(), QRect());
    EXPECT_TRUE(cell->state().invalid);
    EXPECT_FALSE(cell->state().focused);
    EXPECT_EQ(cell->window(), nullptr);

    g.frm.mnuGameExpertClick(g.frm.mnuGameExpert);
    EXPECT_TRUE(cell->isValid());
    EXPECT_EQ(Name(cell), "Row 14, column 6, empty");
    EXPECT_FALSE(cell->state().invalid);
    EXPECT_NE(cell->window(), nullptr);
}
