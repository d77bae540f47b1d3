// The board's zoom on Qt's offscreen platform with screens of the tests' own (screens.json): "one"
// (1600 x 1200 at 100 %, the primary), "one-and-a-half" (150 %) and "small" (1024 x 768 at 100 %).
// The keys, the Options dialog's spinner, the clamp to what fits a level and a screen, the window
// kept inside the screen, the picture at each zoom against the picture at 1 enlarged, clicks on
// the centre and the edge pixels of cells, the cue and the accessible cells, a restart.

#include <gmock/gmock.h>

#include <QAccessible>
#include <QApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <string>

#include "BoardPixels.h"
#include "ControlDriver.h"
#include "DialogDriver.h"
#include "GameFixture.h"
#include "SettingsSeam.h"
#include "platform/PaintBox.h"
#include "platform/RzButton.h"
#include "platform/RzLabel.h"
#include "platform/RzPanel.h"
#include "platform/RzSpinner.h"
#include "uOptions.h"

namespace {

QScreen* ZoomScreen(const char* name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == QLatin1String(name)) {
            return screen;
        }
    }
    ADD_FAILURE() << "no screen " << name << " (screens.json)";
    return QGuiApplication::primaryScreen();
}

// Moves the window to a point of the screen (its top-left corner by default) and lets Qt take
// the move in.
void ZoomMoveTo(QWidget& window, const char* name, QPoint offset = {40, 40}) {
    QScreen* screen = ZoomScreen(name);
    window.move(screen->geometry().topLeft() + offset);
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.screen() == screen; }, 5000)) << name;
    QCoreApplication::processEvents();
}

bool InsideItsScreen(const QWidget& window) {
    return window.screen()->availableGeometry().contains(window.frameGeometry());
}

// The device pixels of the window's client area, as its next flush puts them on the screen.
QImage ClientPixels(TfrmMain& frm) {
    QCoreApplication::processEvents();
    const auto* image = dynamic_cast<const QImage*>(frm.backingStore()->paintDevice());
    if (!image) {
        return {};
    }
    const qreal ratio = frm.devicePixelRatio();
    const QRect client = frm.centralWidget()->geometry();
    return image->copy(QRect(client.topLeft() * ratio, client.size() * ratio))
        .convertToFormat(QImage::Format_RGB32);
}

// A press and a release of the left button at the centre of a device pixel of the window, as Qt
// delivers real ones: the widget's point rounded to whole logical pixels, the window's exact.
void ClickDevicePixel(TPaintBox& box, QPoint device) {
    const qreal ratio = box.devicePixelRatio();
    const QPointF inWindow = (QPointF(device) + QPointF(0.5, 0.5)) / ratio;
    const QPointF local = box.mapFrom(box.window(), inWindow.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, local, inWindow, box.mapToGlobal(local),
                      Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&box, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, inWindow, box.mapToGlobal(local),
                        Qt::LeftButton, Qt::NoButton, {});
    QCoreApplication::sendEvent(&box, &release);
}

// The device pixel of the window where the board's first pixel is shown.
QPoint BoardOrigin(const TPaintBox& box) {
    const QPointF origin = box.mapTo(box.window(), QPointF(0, 0)) * box.devicePixelRatio();
    return {static_cast<int>(std::ceil(origin.x() - 1e-6)),
            static_cast<int>(std::ceil(origin.y() - 1e-6))};
}

void ZoomKey(TfrmMain& frm, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(frm.pbGrid, key, modifiers);
}

TEST(Zoom, TheKeysStepTheZoomAsFarAsTheScreenAllows) {
    TemporarySettings settings;
    game::Game g(9);
    TfrmMain& frm = g.frm;
    frm.show();
    ZoomMoveTo(frm, "one");
    ASSERT_EQ(frm.MaxZoom(), 3);
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const struct {
        const char* label;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int zoom;
    } steps[] = {
        {"Ctrl+Plus", Qt::Key_Plus, ctrl, 2},
        {"Ctrl+=, where Plus is the shifted sign", Qt::Key_Equal, ctrl, 3},
        {"Ctrl+Shift+Plus beyond what fits", Qt::Key_Plus, ctrl | Qt::ShiftModifier, 3},
        {"Ctrl+Minus", Qt::Key_Minus, ctrl, 2},
        {"Plus without Ctrl", Qt::Key_Plus, Qt::NoModifier, 2},
        {"Ctrl+Alt+Minus", Qt::Key_Minus, ctrl | Qt::AltModifier, 2},
        {"Ctrl+0", Qt::Key_0, ctrl, 1},
        {"Ctrl+Minus at 1", Qt::Key_Minus, ctrl, 1},
        {"the number pad's Plus", Qt::Key_Plus, ctrl | Qt::KeypadModifier, 2},
        {"the number pad's Plus again", Qt::Key_Plus, ctrl | Qt::KeypadModifier, 3},
        {"the number pad's Minus", Qt::Key_Minus, ctrl | Qt::KeypadModifier, 2},
        {"the number pad's 0", Qt::Key_0, ctrl | Qt::KeypadModifier, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        ZoomKey(frm, step.key, step.modifiers);
        EXPECT_EQ(frm.ZoomShown(), step.zoom);
        EXPECT_EQ(frm.FZoom, step.zoom);
        EXPECT_EQ(frm.centralWidget()->size(), QSize(261, 296) * step.zoom);
        EXPECT_EQ(frm.size(), frm.centralWidget()->size() + QSize(0, frm.menuBar()->height()));
        EXPECT_EQ(frm.minimumSize(), frm.maximumSize());
        EXPECT_TRUE(InsideItsScreen(frm));
    }
    EXPECT_TRUE(g.messages.requests.empty());
}

// Every control of the client area at zoom z stands z times as far from its corner and is z times
// as large; the client area's pixels are those at zoom 1, each a z x z block: the board with a
// ball selected and the keyboard's cue, the strip, the score and the marks.
TEST(Zoom, TheWindowAtEachZoomIsTheWindowAtOneEnlarged) {
    TemporarySettings settings;
    game::Game g(9);
    TfrmMain& frm = g.frm;
    frm.show();
    ZoomMoveTo(frm, "one");
    g.Place({"0..M", "", "..1......", "", "....2", "", "", "", "........6"});
    g.Click(g.At(2, 2));
    frm.MoveCue(1, 0);
    frm.FBoard.FNextBalls = {3, 4, 7};
    frm.DrawPreview();
    frm.FBoard.FScore = 1234;
    frm.ShowScore();
    frm.lblNumberFinishedLines->setText(QStringLiteral("ooo"));
    const QImage atOne = ClientPixels(frm);
    const auto geometryAtOne = [&frm] {
        std::vector<QRect> places;
        for (const QWidget* control :
             {static_cast<QWidget*>(frm.pbGrid), static_cast<QWidget*>(frm.RzLabel1),
              static_cast<QWidget*>(frm.lblNumberFinishedLines),
              static_cast<QWidget*>(frm.RzPanel1), static_cast<QWidget*>(frm.pbTopBalls)}) {
            places.push_back(control->geometry());
        }
        return places;
    };
    const std::vector<QRect> placesAtOne = geometryAtOne();
    for (const int zoom : {2, 3}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        frm.SetZoom(zoom);
        ASSERT_EQ(frm.ZoomShown(), zoom);
        const std::vector<QRect> places = geometryAtOne();
        for (std::size_t i = 0; i < places.size(); ++i) {
            const QRect& one = placesAtOne[i];
            EXPECT_EQ(places[i], QRect(one.topLeft() * zoom, one.size() * zoom)) << i;
        }
        EXPECT_EQ(
            boardpixels::FirstDifference(ClientPixels(frm), boardpixels::Enlarged(atOne, zoom)),
            "same");
    }
    // Back at 1, every pixel is as it was.
    frm.SetZoom(1);
    EXPECT_EQ(boardpixels::FirstDifference(ClientPixels(frm), atOne), "same");
    EXPECT_EQ(geometryAtOne(), placesAtOne);
}

// A click anywhere in a cell, its first and last device pixels across and down included (its
// left and top grid lines belong to it), names that cell: a ball there is selected. One on the
// closing grid line names none. At 150 % each board pixel is 2 x zoom device pixels.
TEST(Zoom, AClickNamesTheCellUnderThePointerAtEveryZoom) {
    TemporarySettings settings;
    game::Game g(9, game::Options{.sound = false});
    TfrmMain& frm = g.frm;
    frm.show();
    g.Place({"0.......1", "", "", "", "....2", "", "", "", "3.......4"});
    const std::vector<int> balls = {g.At(0, 0), g.At(8, 0), g.At(4, 4), g.At(0, 8), g.At(8, 8)};
    const struct {
        const char* screen;
        int zoom;
        int k;  // device pixels per board pixel
    } cases[] = {{"one", 1, 1},
                 {"one", 2, 2},
                 {"one", 3, 3},
                 {"one-and-a-half", 2, 4},
                 {"one-and-a-half", 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " at zoom " + std::to_string(c.zoom));
        ZoomMoveTo(frm, c.screen);
        frm.SetZoom(c.zoom);
        ASSERT_EQ(frm.ZoomShown(), c.zoom);
        const QPoint origin = BoardOrigin(*frm.pbGrid);
        const int pitch = 27 * c.k;
        const struct {
            const char* name;
            QPoint at;
        } points[] = {{"centre", {pitch / 2, pitch / 2}},
                      {"top left", {0, 0}},
                      {"top right", {pitch - 1, 0}},
                      {"bottom left", {0, pitch - 1}},
                      {"bottom right", {pitch - 1, pitch - 1}}};
        for (const auto& point : points) {
            for (const int ball : balls) {
                const QPoint cell = frm.CellCoords(ball);
                ClickDevicePixel(*frm.pbGrid, origin + cell * pitch + point.at);
                EXPECT_EQ(frm.FSelectedCell, ball) << point.name << " of " << ball;
            }
        }
        const int selected = frm.FSelectedCell;
        for (int d = 0; d < c.k; ++d) {
            ClickDevicePixel(*frm.pbGrid, origin + QPoint(9 * pitch + d, 4 * pitch + pitch / 2));
            ClickDevicePixel(*frm.pbGrid, origin + QPoint(4 * pitch + pitch / 2, 9 * pitch + d));
        }
        EXPECT_EQ(frm.FSelectedCell, selected);
    }
    EXPECT_TRUE(g.messages.requests.empty());
}

// The cue's ring and the cells that assistive technology reads cover what the zoomed board shows
// of them, and a point of the screen names the cell shown there.
TEST(Zoom, TheCueAndTheAccessibleCellsFollowTheZoom) {
    TemporarySettings settings;
    game::Game g(9);
    TfrmMain& frm = g.frm;
    controls::ShowActive(frm);
    ZoomMoveTo(frm, "one");
    frm.MoveCue(0, 0);
    frm.MoveCue(1, 1);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(frm.pbGrid);
    ASSERT_NE(board, nullptr);
    for (const int zoom : {1, 2, 3}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        frm.SetZoom(zoom);
        const QRect cue = frm.pbGrid->AreaShowing(frm.pbGrid->Cue());
        EXPECT_EQ(cue, QRect(QPoint(27 * 5 + 2, 27 * 5 + 2) * zoom, QSize(24, 24) * zoom));
        for (const int cell : {0, 40, 80}) {
            QAccessibleInterface* child = board->child(cell);
            ASSERT_NE(child, nullptr);
            const QPoint at = frm.CellCoords(cell) * 27 * zoom;
            EXPECT_EQ(child->rect(), QRect(frm.pbGrid->mapToGlobal(at), QSize(28, 28) * zoom))
                << cell;
            const QPoint centre = child->rect().center();
            EXPECT_EQ(board->childAt(centre.x(), centre.y()), child) << cell;
        }
        EXPECT_EQ(board->focusChild(), board->child(frm.CellIndex(5, 5)));
    }
}

// The zoom in force comes down where the window of a larger level, or on a smaller screen, would
// not fit, and goes back up where it fits again: the player's choice stays. The window stays
// inside the screen's available area.
TEST(Zoom, LessRoomLowersTheZoomInForceAndKeepsTheChoice) {
    TemporarySettings settings;
    game::Game g(9);
    TfrmMain& frm = g.frm;
    frm.show();
    ZoomMoveTo(frm, "one");
    frm.SetZoom(3);
    const struct {
        const char* label;
        const char* screen;
        QAction* TfrmMain::*level;
        int shown;
    } steps[] = {
        {"Expert", "one", &TfrmMain::mnuGameExpert, 2},
        {"Intermediate", "one", &TfrmMain::mnuGameIntermediate, 3},
        {"Expert on the small screen", "small", &TfrmMain::mnuGameExpert, 1},
        {"Beginner on the small screen", "small", &TfrmMain::mnuGameBeginner, 2},
        {"back on the large screen", "one", &TfrmMain::mnuGameBeginner, 3},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.label);
        if (frm.screen() != ZoomScreen(step.screen)) {
            ZoomMoveTo(frm, step.screen);
        }
        (frm.*step.level)->trigger();
        EXPECT_EQ(frm.ZoomShown(), step.shown);
        EXPECT_EQ(frm.FZoom, 3);
        EXPECT_EQ(frm.centralWidget()->size(), frm.ClientSizeAt(step.shown));
        EXPECT_EQ(frm.pbGrid->Zoom(), step.shown);
        EXPECT_TRUE(InsideItsScreen(frm));
    }
    // A step down from what is in force, not from the choice.
    frm.mnuGameExpert->trigger();
    ZoomKey(frm, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(frm.ZoomShown(), 1);
    EXPECT_EQ(frm.FZoom, 1);
}

// A zoom that would push the window out of the screen's available area moves it in; at zoom 1 a
// larger level keeps the window's top-left corner, as it always did.
TEST(Zoom, AZoomThatWouldPushTheWindowOutMovesItIn) {
    TemporarySettings settings;
    game::Game g(9);
    TfrmMain& frm = g.frm;
    frm.show();
    const QRect room = ZoomScreen("one")->availableGeometry();
    ZoomMoveTo(frm, "one", QPoint(room.width() - frm.frameGeometry().width() - 10, 700));
    const QPoint corner = frm.pos();
    frm.mnuGameExpert->trigger();
    EXPECT_EQ(frm.pos(), corner);
    frm.mnuGameBeginner->trigger();
    ZoomKey(frm, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(frm.ZoomShown(), 2);
    EXPECT_TRUE(InsideItsScreen(frm));
    EXPECT_EQ(frm.frameGeometry().right(), room.right());
    EXPECT_EQ(frm.frameGeometry().bottom(), room.bottom());
    const QPoint zoomed = frm.pos();
    ZoomKey(frm, Qt::Key_0, Qt::ControlModifier);
    EXPECT_EQ(frm.pos(), zoomed);
}

class ZoomOptions : public testing::Test {
protected:
    // Opens the dialog by its command and acts in it; the action must close it.
    void Open(const std::function<void(TfrmOptions&)>& act) {
        WhenActive<TfrmOptions>([&](TfrmOptions& dialog) { act(dialog); });
        frm.Options1->trigger();
    }

    TemporarySettings settings;
    SoundRecorder sounds;
    MessageRecorder messages;
    TfrmMain frm;
};

TEST_F(ZoomOptions, TheSpinnerOffersTheZoomsThatFitAndOKAppliesIt) {
    controls::ShowActive(frm);
    ZoomMoveTo(frm, "one");
    // A game under way: only a change of the colours or the magic balls asks about a new one.
    frm.mnuGameNew->trigger();
    const struct {
        const char* label;
        int choiceBefore;
        QAction* TfrmMain::*level;
        int max;
        int shown;
        int set;  // 0: untouched
        bool ok;
        int choiceAfter;
        int shownAfter;
    } cases[] = {
        {"OK with 2", 1, &TfrmMain::mnuGameBeginner, 3, 1, 2, true, 2, 2},
        {"OK with 3", 2, &TfrmMain::mnuGameBeginner, 3, 2, 3, true, 3, 3},
        {"Cancel", 3, &TfrmMain::mnuGameBeginner, 3, 3, 1, false, 3, 3},
        {"OK with 1", 3, &TfrmMain::mnuGameBeginner, 3, 3, 1, true, 1, 1},
        {"untouched on Expert keeps the choice", 3, &TfrmMain::mnuGameExpert, 2, 2, 0, true, 3, 2},
        {"1 on Expert", 3, &TfrmMain::mnuGameExpert, 2, 2, 1, true, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        (frm.*c.level)->trigger();
        frm.mnuGameNew->trigger();
        frm.SetZoom(c.choiceBefore);
        Open([&](TfrmOptions& d) {
            EXPECT_EQ(d.spnZoom->Min(), 1);
            EXPECT_EQ(d.spnZoom->Max(), c.max);
            EXPECT_EQ(d.spnZoom->Value(), c.shown);
            if (c.set != 0) {
                d.spnZoom->SetValue(c.set);
            }
            EXPECT_FALSE(d.Changed());
            QTest::mouseClick(c.ok ? d.btnOK : d.btnCancel, Qt::LeftButton);
        });
        EXPECT_EQ(frm.FZoom, c.choiceAfter);
        EXPECT_EQ(frm.ZoomShown(), c.shownAfter);
        EXPECT_EQ(frm.centralWidget()->size(), frm.ClientSizeAt(c.shownAfter));
    }
    EXPECT_TRUE(messages.requests.empty());
}

// The choice goes into the settings file at the close and comes back at the next start, which
// lays the window out for it before it is shown.
TEST(Zoom, TheChoiceIsKeptOverARestart) {
    TemporarySettings settings;
    MessageRecorder messages;
    {
        TfrmMain frm;
        frm.show();
        frm.SetZoom(3);
        frm.mnuGameExpert->trigger();
        EXPECT_EQ(frm.ZoomShown(), 2);
    }
    EXPECT_TRUE(settings.ReadFile().contains("\nZoom=3\n"));
    {
        TfrmMain frm;
        EXPECT_EQ(frm.FZoom, 3);
        EXPECT_EQ(frm.ZoomShown(), 3);
        EXPECT_EQ(frm.centralWidget()->size(), QSize(261, 296) * 3);
        frm.show();
        EXPECT_TRUE(InsideItsScreen(frm));
        frm.SetZoom(1);
    }
    EXPECT_TRUE(settings.ReadFile().contains("\nZoom=1\n"));
    EXPECT_TRUE(messages.requests.empty());
}

}  // namespace
