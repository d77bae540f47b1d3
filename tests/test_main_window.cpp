// The main window: its menu, its caption and size for each level, the start-up screen, the New
// and level commands in the middle of a game, the instructions and the end of the score's blinking.

#include <gmock/gmock.h>
#include <algorithm>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProperty>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "ControlDriver.h"
#include "DialogDriver.h"
#include "GameFixture.h"
#include "Seams.h"
#include "SettingsSeam.h"
#include "platform/PaintBox.h"
#include "platform/RegIniFile.h"
#include "platform/RzLabel.h"
#include "platform/RzPanel.h"
#include "uMain.h"

using controls::Fire;
using game::EmptyGrid;
using game::Game;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using controls::ShowActive;

using Item = QAction* TfrmMain::*;

const QString kStartCaption = QStringLiteral("Tumbix! v1.25");
const QColor kMaroon(128, 0, 0);

// A main window as the program creates it, on a store of its own (so the stored options are the
// defaults: sound on), with every seam installed before it exists. The draws are seeded, so a
// run deals the same balls each time.
struct Window {
    // The seed is set in the constructor body, so it runs after every member, frm included, has
    // been built, but still before any deal that a test triggers.
    Window() { platform::SetRandSeed(20030424); }

    // Members are built in declaration order and destroyed in reverse, so the store and the
    // recorders exist before frm is created and outlive it, and they also see whatever frm does
    // while it is destroyed.
    TemporarySettings settings;
    SoundRecorder sounds;
    MessageRecorder messages;
    PauseRecorder pauses;
    TfrmMain frm;
};

// QRect's right() and bottom() are inclusive, so a 24x24 rect checks exactly 24x24 pixels; a pixel
// counts as white only if it is opaque pure white, so any other alpha or colour fails.
bool AllWhite(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != 0xFFFFFFFF) {
                return false;
            }
        }
    }
    return true;
}

// The cells whose ball square shows anything but white.
std::vector<int> CellsShowingBalls(const TfrmMain& frm, const QImage& board) {
    std::vector<int> cells;
    for (int cell = 0; cell < frm.FCellCount; ++cell) {
        const QPoint at = frm.CellCoords(cell);
        // Each cell has a 27-pixel pitch, and its ball square is the 24x24 area starting 2 pixels
        // in, which keeps the grid lines out; for example, cell coords (3,1) give a square
        // starting at (83,29).
        if (!AllWhite(board, {27 * at.x() + 2, 27 * at.y() + 2, 24, 24})) {
            // Cells are pushed in ascending order, so the result can be compared directly with
            // CellsHoldingBalls.
            cells.push_back(cell);
        }
    }
    return cells;
}

// Reads the board model rather than any picture, returning in ascending order the cells whose
// entry is not kEmpty.
std::vector<int> CellsHoldingBalls(const TfrmMain& frm) {
    std::vector<int> cells;
    for (int cell = 0; cell < frm.FCellCount; ++cell) {
        if (frm.FBoard.FCells[cell] != kEmpty) {
            cells.push_back(cell);
        }
    }
    return cells;
}

// Which of the three slots of the strip show a ball.
std::vector<bool> SlotsShowingBalls(const QImage& strip) {
    std::vector<bool> shown;
    for (int slot = 0; slot < 3; ++slot) {
        // Each slot is 24 pixels wide, at x = 0, 24 and 48, and only the top 24 of the strip's 26
        // rows are checked.
        shown.push_back(!AllWhite(strip, {24 * slot, 0, 24, 24}));
    }
    return shown;
}

QImage Pixels(const QIcon& icon) {
    // Renders the icon at 16x16 and converts it to ARGB32, so the comparison with the glyph image
    // does not depend on the pixmap's own format.
    return icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
}

// ---------------------------------------------------------------------------------------------
// The menu

struct MenuRow {
    // A pointer to a TfrmMain member, so each row names the very action object it describes, which
    // is then read as frm.*row.item.
    Item item;
    const char* name;
    const char* caption;  // nullptr for a separator
    QKeySequence shortcut;
    int glyph;  // index in imgMenuItems, -1 for none
    int tag;    // the level of a radio item, 0 for the others
};

// The rows are paired with mnuGame's actions by index, so their order must match the menu exactly;
// the glyph indices are the even positions of imgMenuItems, each followed by its grey copy.
const MenuRow kMenu[] = {
    {&TfrmMain::mnuGameNew, "mnuGameNew", "&New", QKeySequence(Qt::Key_F2), 0, 0},
    {&TfrmMain::mnuGameUndo, "mnuGameUndo", "&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), 12, 0},
    {&TfrmMain::mnuGameRules, "mnuGameRules", "&Instructions...", {}, 6, 0},
    {&TfrmMain::mnuGameAbout, "mnuGameAbout", "&About...", {}, 2, 0},
    {&TfrmMain::Hig1, "Hig1", "&High Scores...", {}, 4, 0},
    {&TfrmMain::Options1, "Options1", "&Options", {}, 8, 0},
    {&TfrmMain::N2, "N2", nullptr, {}, -1, 0},
    {&TfrmMain::mnuGameBeginner, "mnuGameBeginner", "&Beginner (9x9)", {}, -1, 1},
    {&TfrmMain::mnuGameIntermediate, "mnuGameIntermediate", "Inter&mediate (11x11)", {}, -1, 2},
    {&TfrmMain::mnuGameExpert, "mnuGameExpert", "&Expert (15x15)", {}, -1, 3},
    {&TfrmMain::N1, "N1", nullptr, {}, -1, 0},
    {&TfrmMain::mnuGameExit, "mnuGameExit", "E&xit", QKeySequence(Qt::ALT | Qt::Key_X), 10, 0},
};

TEST(MainWindowMenu, GameHoldsTheTwelveItemsInOrderWithCaptionsShortcutsGlyphsAndTheLevelGroup) {
    Window w;
    const TfrmMain& frm = w.frm;
    const QList<QAction*> top = frm.menuBar()->actions();
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top[0]->text(), "&Game");
    EXPECT_EQ(top[0]->menu(), frm.mnuGame);

    const QList<QAction*> items = frm.mnuGame->actions();
    ASSERT_EQ(items.size(), std::ssize(kMenu));
    // The glyphs come when the menu first opens, not at start-up.
    EXPECT_TRUE(std::all_of(items.begin(), items.end(),
                            [](const QAction* item) { return item->icon().isNull(); }));
    // Emitting the signal directly runs whatever the window connected to it without opening a
    // popup; the level group is read only after this.
    emit frm.mnuGame->aboutToShow();
    const QActionGroup* levels = frm.mnuGameBeginner->actionGroup();
    ASSERT_NE(levels, nullptr);
    EXPECT_TRUE(levels->isExclusive());
    EXPECT_EQ(levels->actions().size(), 3);
    for (int i = 0; i < items.size(); ++i) {
        const MenuRow& row = kMenu[i];
        const QAction* item = items[i];
        SCOPED_TRACE(row.name);
        // Identity, not just equal text: the action at position i must be the very object held in
        // the named member.
        EXPECT_EQ(item, frm.*row.item);
        EXPECT_EQ(item->objectName(), row.name);
        EXPECT_EQ(item->isSeparator(), row.caption == nullptr);
        if (row.caption) {
            EXPECT_EQ(item->text(), row.caption);
        }
        EXPECT_EQ(item->shortcut(), row.shortcut);
        if (row.glyph >= 0) {
            ASSERT_FALSE(item->icon().isNull());
            // The icon must match, pixel for pixel, the picture that imgMenuItems holds at
            // row.glyph.
            EXPECT_EQ(Pixels(item->icon()),
                      frm.imgMenuItems.ToArgb(row.glyph).convertToFormat(QImage::Format_ARGB32));
        } else {
            EXPECT_TRUE(item->icon().isNull());
        }
        EXPECT_EQ(item->isCheckable(), row.tag != 0);
        EXPECT_EQ(item->actionGroup(), row.tag != 0 ? levels : nullptr);
        if (row.tag != 0) {
            EXPECT_EQ(item->data().toInt(), row.tag);
            EXPECT_EQ(item->isChecked(), row.tag == 1);  // Beginner at start
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Levels: caption, radio group, size

struct LevelRow {
    Item item;
    int n;
    const char* name;
};

// The table is indexed by level minus one, for example kLevels[2] for level 3, so the rows must
// stay in the order Beginner, Intermediate, Expert.
const LevelRow kLevels[] = {
    {&TfrmMain::mnuGameBeginner, 9, "Beginner"},
    {&TfrmMain::mnuGameIntermediate, 11, "Intermediate"},
    {&TfrmMain::mnuGameExpert, 15, "Expert"},
};

TEST(MainWindowLevels, EachLevelRebuildsTheCaptionFromTheStartUpCaptionAndChecksOnlyItsItem) {
    Window w;
    TfrmMain& frm = w.frm;
    EXPECT_EQ(frm.windowTitle(), kStartCaption);
    // Expert, Intermediate, Beginner, and Beginner again although it is checked.
    for (const int level : {3, 2, 1, 1}) {
        const LevelRow& row = kLevels[level - 1];
        SCOPED_TRACE(row.name);
        (frm.*row.item)->trigger();
        EXPECT_EQ(frm.windowTitle(), kStartCaption + " - " + row.name);
        EXPECT_EQ(frm.FLevel, level);
        EXPECT_EQ(frm.FBoard.FLevelName, row.name);
        EXPECT_EQ(frm.FCols, row.n);
        for (const LevelRow& other : kLevels) {
            // The test compares row addresses, so exactly one item, the one just triggered, may be
            // checked.
            EXPECT_EQ((frm.*other.item)->isChecked(), &other == &row) << other.name;
        }
    }
    // Changing level, even to the level already checked, shows no message box.
    EXPECT_THAT(w.messages.requests, IsEmpty());
}

// Lets gtest print a parameter by its name instead of dumping its bytes.
void PrintTo(const LevelRow& row, std::ostream* os) {
    *os << row.name;
}

class MainWindowGeometry : public testing::TestWithParam<LevelRow> {};
// The name generator produces test names such as .../Expert.
INSTANTIATE_TEST_SUITE_P(MainWindowLevels, MainWindowGeometry, testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MainWindowGeometry, TheClientAreaFitsTheBoardAndTheBottomRowKeepsItsDistancesToTheEdges) {
    const LevelRow& row = GetParam();
    Window w;
    TfrmMain& frm = w.frm;
    frm.show();
    (frm.*row.item)->trigger();
    // For the Beginner side n = 9, the client area is 261 by 296 pixels.
    const int width = 27 * row.n + 18;
    const int height = 27 * row.n + 53;
    const QWidget* client = frm.centralWidget();
    EXPECT_EQ(client->size(), QSize(width, height));
    EXPECT_EQ(client->y(), frm.menuBar()->height());
    // The outer height adds only the menu bar to the client height.
    EXPECT_EQ(frm.size(), QSize(width, frm.menuBar()->height() + height));
    // Fixed: the player cannot resize the window, and there is no maximise button.
    EXPECT_EQ(frm.minimumSize(), frm.size());
    EXPECT_EQ(frm.maximumSize(), frm.size());
    EXPECT_FALSE(frm.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(frm.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(frm.windowFlags() & Qt::WindowSystemMenuHint);

    // The board is n cells of 27 pixels plus one closing grid line, for example 244 for n = 9,
    // which leaves an 8-pixel margin on the left and 9 on the right at 261 wide.
    const int side = 27 * row.n + 1;
    EXPECT_EQ(frm.pbGrid->geometry(), QRect(8, 8, side, side));
    EXPECT_EQ(frm.FBoardBitmap.size(), QSize(side, side));
    // The score 8 from the left and 3 above the bottom; the marks 100 from the right; the strip's
    // panel 8 from the right and 3 above the bottom.
    EXPECT_EQ(frm.RzLabel1->geometry(), QRect(8, height - 3 - 33, 89, 33));
    // The label's right edge sits 100 pixels in from the client's right, for example x = 261 - 157
    // = 104 for Beginner.
    EXPECT_EQ(frm.lblNumberFinishedLines->geometry(), QRect(width - 100 - 57, height - 36, 57, 13));
    EXPECT_EQ(frm.RzPanel1->geometry(), QRect(width - 8 - 85, height - 3 - 37, 85, 37));
    // This geometry is in the panel's own coordinates, and its width of 72 holds the three
    // 24-pixel slots.
    EXPECT_EQ(frm.pbTopBalls->geometry(), QRect(6, 5, 72, 26));
    EXPECT_EQ(frm.pbTopBalls->parentWidget(), frm.RzPanel1);
    // The bottom row lies below the board.
    EXPECT_GT(frm.RzPanel1->y(), frm.pbGrid->geometry().bottom());
}

TEST(MainWindowLevels, TheWindowIsCentredWhenFirstShownAndKeepsItsTopLeftCornerWhenItGrows) {
    Window w;
    TfrmMain& frm = w.frm;
    frm.show();
    const QPoint corner = frm.pos();
    // CentredOnScreen is the shared helper that checks placement when the window is first shown.
    EXPECT_TRUE(CentredOnScreen(frm));
    const QSize small = frm.size();
    frm.mnuGameExpert->trigger();
    // Going from 9 to 15 cells adds six 27-pixel cells, that is 162 pixels.
    EXPECT_EQ(frm.width(), small.width() + 6 * 27);
    EXPECT_EQ(frm.pos(), corner);
    // Shown again, it stays where it is.
    frm.hide();
    frm.show();
    EXPECT_EQ(frm.pos(), corner);
}

// ---------------------------------------------------------------------------------------------
// Start-up and the first commands

TEST(MainWindowStartUp, ShowsTheCaptionAnEmptyGridTheScoreZeroAndABlankStrip) {
    Window w;
    const TfrmMain& frm = w.frm;
    EXPECT_EQ(frm.windowTitle(), kStartCaption);
    EXPECT_EQ(frm.FLevel, 1);
    EXPECT_EQ(frm.FBoard.FLevelName, "Beginner");
    EXPECT_EQ(frm.FLineLength, 5);
    EXPECT_TRUE(frm.mnuGameBeginner->isChecked());
    // EmptyGrid(9) is the picture of a fresh 9x9 grid with no balls.
    EXPECT_EQ(frm.FBoardBitmap, EmptyGrid(9));
    EXPECT_THAT(frm.FBoard.FCells, Each(kEmpty));
    // 81 is 9 times 9, so every cell is free.
    EXPECT_EQ(frm.FBoard.FFreeCells, 81);
    EXPECT_EQ(frm.FBoard.FScore, 0);
    EXPECT_EQ(frm.RzLabel1->text(), "0");
    EXPECT_EQ(frm.lblNumberFinishedLines->text(), "");
    EXPECT_EQ(frm.FPreviewBitmap.size(), QSize(72, 26));
    EXPECT_TRUE(AllWhite(frm.FPreviewBitmap, frm.FPreviewBitmap.rect()));
    EXPECT_FALSE(frm.Timer1->isActive());
    // The interval is already 1000 ms even though the timer is not running yet.
    EXPECT_EQ(frm.Timer1->interval(), 1000);
    EXPECT_FALSE(frm.RzLabel1->Blinking());
    EXPECT_EQ(frm.RzLabel1->CurrentTextColor(), kMaroon);
    EXPECT_TRUE(frm.FSoundOn);
    EXPECT_THAT(w.sounds.requests, IsEmpty());
    EXPECT_THAT(w.messages.requests, IsEmpty());
    EXPECT_THAT(w.pauses.pauses, IsEmpty());
}

TEST(MainWindowStartUp, APressOnTheEmptyBoardPlaysTheInvalidMoveSoundAndChangesNothing) {
    Window w;
    TfrmMain& frm = w.frm;
    frm.show();
    const QImage screen = frm.pbGrid->Snapshot();
    const QImage board = frm.FBoardBitmap;
    // The test requires the invalid-move sound to have bytes, so that a match against an empty
    // request cannot pass by accident.
    const QByteArray invalid = HeldBytes(*frm.wveInvalidMove);
    ASSERT_FALSE(invalid.isEmpty());
    // The corners, an edge and the centre.
    const int cells[] = {0, 8, 72, 80, 36, 40};
    for (std::size_t i = 0; i < std::size(cells); ++i) {
        const QPoint at = frm.CellCoords(cells[i]);
        // 13 is the middle of a cell's 27-pixel pitch.
        const QPoint centre(27 * at.x() + 13, 27 * at.y() + 13);
        SCOPED_TRACE(cells[i]);
        QTest::mousePress(frm.pbGrid, Qt::LeftButton, {}, centre);
        QTest::mouseRelease(frm.pbGrid, Qt::LeftButton, {}, centre);
        // Comparing the count with i + 1 shows that each press plays exactly one sound.
        ASSERT_EQ(w.sounds.requests.size(), i + 1);
        EXPECT_EQ(w.sounds.requests.back().image, invalid);
        // The sound is played asynchronously from memory, as the flags show.
        EXPECT_EQ(w.sounds.requests.back().flags, platform::SND_ASYNC | platform::SND_MEMORY);
        EXPECT_EQ(frm.FPressedCell, -1);
        EXPECT_EQ(frm.FSelectedCell, -1);
    }
    EXPECT_THAT(frm.FBoard.FCells, Each(kEmpty));
    EXPECT_EQ(frm.FBoard.FFreeCells, 81);
    EXPECT_EQ(frm.FBoardBitmap, board);
    // Both the off-screen bitmap and the widget's on-screen picture stay unchanged.
    EXPECT_EQ(frm.pbGrid->Snapshot(), screen);
    EXPECT_THAT(w.pauses.pauses, IsEmpty());
    EXPECT_THAT(w.messages.requests, IsEmpty());
}

TEST(MainWindowStartUp, F2OnTheWindowStartsAGameAndAltXClosesItWithoutAQuestion) {
    Window w;
    TfrmMain& frm = w.frm;
    // ShowActive makes the window the active one, so its keyboard shortcuts receive the key clicks
    // that follow.
    ShowActive(frm);
    ASSERT_EQ(QApplication::activeWindow(), &frm);
    QTest::keyClick(&frm, Qt::Key_F2);
    const std::vector<int> balls = CellsHoldingBalls(frm);
    // A new game deals five opening balls, which leaves 81 - 5 = 76 free cells.
    EXPECT_EQ(balls.size(), 5u);
    EXPECT_EQ(frm.FBoard.FFreeCells, 76);
    // The picture on screen and the board model agree cell for cell.
    EXPECT_EQ(CellsShowingBalls(frm, frm.pbGrid->Snapshot()), balls);
    EXPECT_THAT(SlotsShowingBalls(frm.pbTopBalls->Snapshot()), ElementsAre(true, true, true));
    // Every colour of the next balls lies in the range 0 to 6.
    EXPECT_THAT(frm.FBoard.FNextBalls, Each(testing::AllOf(testing::Ge(0), testing::Lt(7))));
    // Each opening ball lands 100 ms after the one before.
    EXPECT_THAT(w.pauses.pauses, ElementsAre(100, 100, 100, 100, 100));
    EXPECT_EQ(frm.RzLabel1->text(), "0");

    QTest::keyClick(&frm, Qt::Key_X, Qt::AltModifier);
    EXPECT_FALSE(frm.isVisible());
    // Closing with Alt+X shows no message box.
    EXPECT_THAT(w.messages.requests, IsEmpty());
}

// ---------------------------------------------------------------------------------------------
// New and a level in the middle of a game

struct RestartRow {
    const char* name;
    Item item;
    int balls;       // on the board afterwards
    bool stripKept;  // the strip shows what it showed before
    const char* caption;
};

void PrintTo(const RestartRow& row, std::ostream* os) {
    *os << row.name;
}

class MainWindowRestart : public testing::TestWithParam<RestartRow> {};
// New deals five fresh balls and a new strip and keeps the plain caption; choosing the already
// checked Beginner clears the board, deals nothing, keeps the strip and adds the level name to the
// caption.
INSTANTIATE_TEST_SUITE_P(MainWindowCommands, MainWindowRestart,
                         testing::Values(RestartRow{"New", &TfrmMain::mnuGameNew, 5, false,
                                                    "Tumbix! v1.25"},
                                         RestartRow{"CheckedLevel", &TfrmMain::mnuGameBeginner, 0,
                                                    true, "Tumbix! v1.25 - Beginner"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(MainWindowRestart, MidGameAsksNothingAndStartsAfreshWithoutRankingTheScore) {
    const RestartRow& row = GetParam();
    Window w;
    TfrmMain& frm = w.frm;
    frm.show();
    frm.mnuGameNew->trigger();
    // Mid-game: a score, two lines in a row, a ball selected.
    const int selected = CellsHoldingBalls(frm).front();
    const QPoint at = frm.CellCoords(selected);
    // Clicking the centre of the first ball selects it.
    QTest::mouseClick(frm.pbGrid, Qt::LeftButton, {}, {27 * at.x() + 13, 27 * at.y() + 13});
    ASSERT_EQ(frm.FSelectedCell, selected);
    // These fields are set directly to create a mid-game state, and ShowScore then brings the
    // label up to date.
    frm.FBoard.FScore = 4321;
    frm.FLinesInRow = 2;
    frm.lblNumberFinishedLines->setText("oo");
    frm.ShowScore();
    // Copies of the best table, the next balls and the strip are taken so they can be compared
    // after the command.
    const auto best = frm.FBest;
    const auto next = frm.FBoard.FNextBalls;
    const QImage strip = frm.pbTopBalls->Snapshot();
    const QSize size = frm.size();
    // The recorders are cleared so that only what the command itself does is counted.
    w.sounds.requests.clear();
    w.pauses.pauses.clear();

    (frm.*row.item)->trigger();

    EXPECT_THAT(w.messages.requests, IsEmpty());
    EXPECT_EQ(frm.windowTitle(), row.caption);
    // The level stays the same, so the window keeps its size.
    EXPECT_EQ(frm.size(), size);
    EXPECT_EQ(frm.FBoard.FScore, 0);
    EXPECT_EQ(frm.RzLabel1->text(), "0");
    EXPECT_EQ(frm.FLinesInRow, 0);
    EXPECT_EQ(frm.lblNumberFinishedLines->text(), "");
    EXPECT_EQ(frm.FSelectedCell, -1);
    EXPECT_EQ(frm.FPressedCell, -1);
    EXPECT_EQ(CellsHoldingBalls(frm).size(), std::size_t(row.balls));
    EXPECT_EQ(frm.FBoard.FFreeCells, 81 - row.balls);
    // Each opening ball lands 100 ms after the one before; a level choice throws none.
    EXPECT_EQ(w.pauses.pauses, std::vector<int>(row.balls, 100));
    EXPECT_THAT(w.sounds.requests, IsEmpty());
    EXPECT_EQ(CellsShowingBalls(frm, frm.FBoardBitmap), CellsHoldingBalls(frm));
    if (row.balls == 0) {
        // With no balls dealt, the board picture must equal a fresh empty grid.
        EXPECT_EQ(frm.FBoardBitmap, EmptyGrid(9));
    }
    if (row.stripKept) {
        EXPECT_EQ(frm.pbTopBalls->Snapshot(), strip);
        EXPECT_EQ(frm.FBoard.FNextBalls, next);
    } else {
        EXPECT_THAT(SlotsShowingBalls(frm.pbTopBalls->Snapshot()), ElementsAre(true, true, true));
    }
    // The best table is unchanged, so a score of 4321 was not entered in it.
    EXPECT_EQ(frm.FBest.size(), best.size());
    for (std::size_t i = 0; i < best.size(); ++i) {
        EXPECT_EQ(frm.FBest[i].Score, best[i].Score) << i;
        EXPECT_EQ(frm.FBest[i].PlayerName, best[i].PlayerName) << i;
    }
}

// ---------------------------------------------------------------------------------------------
// The instructions

TEST(MainWindowCommands, InstructionsShowTheSevenParagraphsWithTheirLfCrPairsInAnInformationBox) {
    const QString paragraphs[] = {
        "The rules for this game are very simple. You move the balls, one at a time, trying to "
        "create horizontal, vertical or diagonal lines of five or more balls of the same color. If "
        "you succeed, this line disappears and you get some points, if not, there will be three "
        "more balls thrown on the board. Longer lines will give you (some) bonus points. The "
        "longer the line, the more points. The colors and position of the new balls thrown on the "
        "board are random. When you finish more than one line in a row, you get bonus points for "
        "each additional line. ",
        "The game ends when the board is filled up. ",
        "There is a chance that a \"magic\" ball is dropped on the board; a greyish one with a "
        "question mark. This ball can represent any color, and can help you out when you are in "
        "trouble.",
        "You can move a ball by selecting the ball via a mouse click and then clicking on its "
        "destination on the board. A ball can be moved only if there is a path to the destination "
        "cell not blocked by the other balls. The more balls you remove at once the more bonus "
        "points you get. ",
        "The three balls below the board show you the colors of the next balls to be thrown on "
        "the board.",
        "There are three levels of play: the larger the board, the longer line you need to "
        "create. The beginner level requires lines of five balls, the intermediate level requires "
        "lines of six balls, and the expert level requires lines of eight balls!",
        "Good Luck!   ---   Quillo",
    };
    // The first paragraph is followed by one LF CR pair, paragraphs 1 to 5 by two pairs each, and
    // the last by none: 1 + 5 x 2 = 11 pairs, as checked further down.
    QString expected = paragraphs[0] + "\n\r";
    for (int i = 1; i < 6; ++i) {
        expected += paragraphs[i] + "\n\r\n\r";
    }
    expected += paragraphs[6];

    Window w;
    w.frm.mnuGameRules->trigger();
    ASSERT_EQ(w.messages.requests.size(), 1u);
    const platform::MessageRequest& box = w.messages.requests[0];
    // The texts are compared as UTF-8 std::string, so a mismatch prints as readable text.
    EXPECT_EQ(box.text.toUtf8().toStdString(), expected.toUtf8().toStdString());
    EXPECT_EQ(box.caption, "Information");
    EXPECT_EQ(box.type, platform::TMsgDlgType::mtInformation);
    EXPECT_EQ(box.buttons, platform::TMsgDlgButtons(platform::mbOK));
    EXPECT_EQ(box.text.count("\n\r"), 11);
    // The separators run LF then CR, so no run of two CR LF pairs may appear.
    EXPECT_FALSE(box.text.contains("\r\n\r\n"));
}

TEST(MainWindowCommands, HighScoresAndOptionsShowAFreshModalDialogOwnedByTheWindowAndFreeIt) {
    const struct {
        Item item;
        const char* className;
    } rows[] = {
        {&TfrmMain::Hig1, "TfrmScoreBoard"},
        {&TfrmMain::Options1, "TfrmOptions"},
    };
    Window w;
    TfrmMain& frm = w.frm;
    frm.show();
    for (const auto& row : rows) {
        // Each dialog is opened twice, to show that every opening creates a new one.
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(std::string(row.className) + " " + std::to_string(opening));
            QString shown;
            const QWidget* owner = nullptr;
            bool modal = false;
            // Runs inside the dialog's own event loop, then closes it.
            QMetaObject::invokeMethod(
                &frm,
                [&] {
                    QWidget* dialog = QApplication::activeModalWidget();
                    ASSERT_NE(dialog, nullptr);
                    shown = dialog->metaObject()->className();
                    owner = dialog->parentWidget();
                    modal = dialog->isModal();
                    qobject_cast<QDialog*>(dialog)->reject();
                },
                Qt::QueuedConnection);
            (frm.*row.item)->trigger();
            EXPECT_EQ(shown, row.className);
            EXPECT_EQ(owner, &frm);
            EXPECT_TRUE(modal);
            // After closing, no QDialog child remains, so each dialog was freed before the next
            // opening.
            EXPECT_THAT(frm.findChildren<QDialog*>(), IsEmpty());
        }
    }
    EXPECT_THAT(w.messages.requests, IsEmpty());
}

TEST(MainWindowCommands, ExitMidGameAsksNothingAndTheWindowWritesTablesAndOptionsWhenDestroyed) {
    // These recorders are declared here instead of using Window, so that frm can be destroyed in
    // the inner block while the store still exists to be read.
    TemporarySettings settings;
    SoundRecorder sounds;
    MessageRecorder messages;
    PauseRecorder pauses;
    {
        TfrmMain frm;
        frm.show();
        frm.mnuGameNew->trigger();
        // False is set against the default of sound on, so that reading it back proves the option
        // was written.
        frm.FSoundOn = false;
        frm.FBest[0] = {"Exit Tester", "1-Jan-2004", 5000};
        frm.mnuGameExit->trigger();
        EXPECT_FALSE(frm.isVisible());
        EXPECT_THAT(messages.requests, IsEmpty());
    }
    settings.Touch();
    // Each read passes a default that differs from the value the test set, so every match proves
    // the value was written when the window was destroyed.
    const TRegIniFile reg;
    EXPECT_FALSE(reg.ReadBool("Options", "EnableSound", true));
    EXPECT_EQ(reg.ReadString("Player1", "PlayerName", ""), "Exit Tester");
    EXPECT_EQ(reg.ReadInteger("Player1", "Score", 0), 5000);
}

// ---------------------------------------------------------------------------------------------
// The score's blinking

TEST(MainWindowBlink, ALargeGainBlinksEveryTwoHundredMillisecondsUntilTimer1EndsItOnce) {
    Game g;
    TfrmMain& frm = g.frm;
    // A palette whose buttons differ from the window: the text must vanish into what the window
    // paints behind it, read from the window's own picture beside the board.
    QPalette palette = frm.palette();
    palette.setColor(QPalette::Window, QColor(200, 220, 240));
    palette.setColor(QPalette::Button, QColor(40, 160, 40));
    frm.setPalette(palette);
    // The colour is read from the window's own picture, 3 pixels in from the left and 100 pixels
    // below the board's top, which is beside the board.
    const QColor face = frm.grab().toImage().pixelColor(
        frm.centralWidget()->mapTo(&frm, QPoint(3, frm.pbGrid->y() + 100)));
    ASSERT_EQ(face, QColor(200, 220, 240));
    ASSERT_NE(face, kMaroon);
    g.Place({
        "000.00",
        "",
        "...0",
        "",
        "111.11",
        "",
        "...1",
    });
    EXPECT_FALSE(frm.Timer1->isActive());
    // Each pair of clicks selects a ball and then a destination, and the asserts that follow
    // require the score to rise by more than 10.
    g.Click(g.At(3, 2));
    g.Click(g.At(3, 0));
    const int first = frm.FBoard.FScore;
    ASSERT_GT(first, 10);

    // Timer1 runs for 1000 ms and bounds how long the label blinks.
    ASSERT_TRUE(frm.Timer1->isActive());
    EXPECT_EQ(frm.Timer1->interval(), 1000);
    EXPECT_TRUE(frm.RzLabel1->Blinking());
    QTimer* blink = frm.RzLabel1->BlinkTimer();
    // On with the window's own colour first, then off with maroon, 200 ms each.
    for (int phase = 0; phase < 6; ++phase) {
        SCOPED_TRACE(phase);
        // Even phases use the window colour and odd phases maroon.
        EXPECT_EQ(frm.RzLabel1->CurrentTextColor(), phase % 2 == 0 ? face : kMaroon);
        EXPECT_TRUE(blink->isActive());
        EXPECT_TRUE(blink->isSingleShot());
        EXPECT_EQ(blink->interval(), 200);
        // The blink timer is single-shot, yet it is active again at each phase, so the label
        // re-arms it every time it fires.
        Fire(blink);
    }

    // A second large gain while Timer1 runs neither stops nor starts it.
    const int timer = frm.Timer1->timerId();
    int startsAndStops = 0;
    // The notifier stays registered only while this object lives, which is to the end of the test.
    const QPropertyNotifier watch =
        frm.Timer1->bindableActive().addNotifier([&startsAndStops] { ++startsAndStops; });
    g.Click(g.At(3, 6));
    g.Click(g.At(3, 4));
    ASSERT_GT(frm.FBoard.FScore - first, 10);
    EXPECT_EQ(startsAndStops, 0);
    EXPECT_TRUE(frm.Timer1->isActive());
    EXPECT_EQ(frm.Timer1->timerId(), timer);
    EXPECT_TRUE(frm.RzLabel1->Blinking());

    // A single firing of Timer1 stops it and the blinking, puts the colour back to maroon and
    // shows the current score.
    Fire(frm.Timer1);
    EXPECT_FALSE(frm.Timer1->isActive());
    EXPECT_FALSE(frm.RzLabel1->Blinking());
    EXPECT_FALSE(blink->isActive());
    EXPECT_EQ(frm.RzLabel1->CurrentTextColor(), kMaroon);
    EXPECT_EQ(frm.RzLabel1->text(), QString::number(frm.FBoard.FScore));
}

}  // namespace
