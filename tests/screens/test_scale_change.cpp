// A change of scale while the game runs: the window moved between screens of different scales
// (Qt's offscreen platform with three screens, at 100 %, 150 % and 300 %: screens.json). The
// board, the strip and the bottom row follow the new whole number of device pixels per image
// pixel at once, the board is shown whole, and clicks name the cell under them; the dialogs'
// pictures follow too.

#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <string>

#include "GameFixture.h"
#include "SettingsSeam.h"
#include "platform/PaintBox.h"
#include "platform/RzLabel.h"
#include "platform/RzPanel.h"
#include "uAbout.h"
#include "uMain.h"

namespace {

QScreen* ScreenNamed(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    ADD_FAILURE() << "no screen " << name << " (screens.json)";
    return QGuiApplication::primaryScreen();
}

// Moves the window onto the screen and lets Qt take the move in.
void MoveTo(QWidget& window, const char* name) {
    QScreen* screen = ScreenNamed(name);
    window.move(screen->geometry().topLeft() + QPoint(40, 40));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.screen() == screen; }, 5000)) << name;
    QCoreApplication::processEvents();
}

// The runs of black device pixels along one row of a rendering of the board: the grid lines it
// crosses, each as wide as it is shown.
std::vector<int> BlackRuns(const QImage& shown, int y) {
    std::vector<int> runs;
    int run = 0;
    for (int x = 0; x < shown.width(); ++x) {
        if (shown.pixel(x, y) == 0xFF000000) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    if (run > 0) {
        runs.push_back(run);
    }
    return runs;
}

const struct {
    const char* screen;
    qreal ratio;
    int k;
} kScreens[] = {
    {"one-and-a-half", 1.5, 2}, {"three", 3, 3}, {"one", 1, 1}, {"one-and-a-half", 1.5, 2}};

TEST(ScaleChange, TheWindowFollowsEachScreenItIsMovedToAndClicksStayExact) {
    TemporarySettings settings;
    MessageRecorder messages;
    game::Game game(11);
    TfrmMain& frm = game.frm;
    game.Place({"0..........", "...........", "...........", "...........", "...........",
                "...........", "...........", "...........", "...........", "...........",
                "..........1"});
    frm.show();
    MoveTo(frm, "one");
    const int side = 27 * 11 + 1;
    const int last = frm.CellIndex(10, 10);
    for (const auto& to : kScreens) {
        SCOPED_TRACE(to.screen);
        MoveTo(frm, to.screen);
        ASSERT_DOUBLE_EQ(frm.devicePixelRatio(), to.ratio);
        EXPECT_EQ(frm.pbGrid->size(), platform::ScreenSize(QSize(side, side), to.ratio));
        EXPECT_EQ(frm.pbTopBalls->size(), platform::ScreenSize(QSize(72, 26), to.ratio));
        // The bottom row keeps its distances below the board, inside the client area.
        const QWidget& client = *frm.centralWidget();
        EXPECT_EQ(frm.RzLabel1->geometry().bottom(), client.height() - 4);
        EXPECT_EQ(frm.RzPanel1->geometry().bottom(), client.height() - 4);
        EXPECT_GE(frm.RzPanel1->y(), frm.pbGrid->geometry().bottom());
        EXPECT_LE(frm.pbGrid->geometry().right(), client.width() - 9);
        EXPECT_EQ(frm.RzPanel1->geometry().right(), client.width() - 9);
        EXPECT_TRUE(frm.RzPanel1->geometry().contains(
            frm.pbTopBalls->geometry().translated(frm.RzPanel1->pos())));

        // Every grid line of the board is shown whole, k device pixels wide: none cut off.
        const QImage shown = frm.pbGrid->grab().toImage();
        const std::vector<int> lines = BlackRuns(shown, to.k * (27 * 5 + 13));
        EXPECT_EQ(lines, std::vector<int>(12, to.k));

        // A click on a cell, at the logical point that shows its middle, names that cell.
        for (const int cell : {0, last}) {
            const QPoint at = frm.CellCoords(cell);
            const QPoint middle =
                frm.pbGrid->AreaShowing(QRect(27 * at.x() + 13, 27 * at.y() + 13, 1, 1)).center();
            QTest::mouseClick(frm.pbGrid, Qt::LeftButton, {}, middle);
            EXPECT_EQ(frm.FSelectedCell, cell);
        }
    }
    EXPECT_TRUE(messages.TakeErrors().empty());
}

TEST(ScaleChange, TheAboutBoxPictureFollowsItsScreen) {
    TAboutBox about;
    about.show();
    for (const auto& to : kScreens) {
        SCOPED_TRACE(to.screen);
        MoveTo(about, to.screen);
        EXPECT_EQ(about.ProgramIcon->size(), platform::ScreenSize(QSize(24, 24), to.ratio));
    }
}

}  // namespace
