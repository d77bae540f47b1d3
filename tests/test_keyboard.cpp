// The game from the keyboard alone: the arrow keys show and move a focus cue over the board, Space
// and Enter click the cell under it. The cue is drawn on the screen only, never into the board
// image, and scales with the board.

#include <gmock/gmock.h>

#include <QApplication>
#include <QTest>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ControlDriver.h"
#include "GameFixture.h"
#include "platform/Exception.h"
#include "platform/PaintBox.h"

using game::Game;
using game::Rows;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using controls::ShowActive;

constexpr QRgb kCue = 0xFFFF00FF;

// Shows the window and makes it the active one, as a player's window is: keys go to the widget
// with the focus, shortcuts to the active window.
// One key, or a mouse click, of a sequence: "left", "right", "up", "down", "space", "return",
// "enter" (the number pad's), "f2", or "click C R" (a press and release of the left button on
// column C, row R).
void Send(Game& g, const std::string& what) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_EQ(focus, g.frm.pbGrid);
    if (what.rfind("click ", 0) == 0) {
        g.Click(g.At(what[6] - '0', what[8] - '0'));
        return;
    }
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"left", Qt::Key_Left, {}},
        {"right", Qt::Key_Right, {}},
        {"up", Qt::Key_Up, {}},
        {"down", Qt::Key_Down, {}},
        {"space", Qt::Key_Space, {}},
        {"return", Qt::Key_Return, {}},
        {"enter", Qt::Key_Enter, Qt::KeypadModifier},
        {"f2", Qt::Key_F2, {}},
        {"ctrl+right", Qt::Key_Right, Qt::ControlModifier},
        {"shift+right", Qt::Key_Right, Qt::ShiftModifier},
        {"alt+right", Qt::Key_Right, Qt::AltModifier},
    };
    for (const auto& key : keys) {
        if (what == key.name) {
            QTest::keyClick(focus, key.key, key.modifiers);
            return;
        }
    }
    FAIL() << "no such key: " << what;
}

void SendAll(Game& g, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        Send(g, key);
    }
}

std::vector<std::string> Times(int n, const std::string& key) {
    return std::vector<std::string>(n, key);
}

std::vector<std::string> Then(std::vector<std::string> first,
                              const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// The image pixels of the cue over a ball square: a ring two pixels wide, dashed along each side
// with dashes of three pixels and gaps of four, a dash in each corner.
std::vector<QPoint> CuePixels(const QRect& square) {
    const auto dash = [](int along) { return along % 7 < 3; };
    std::vector<QPoint> pixels;
    for (int y = square.top(); y <= square.bottom(); ++y) {
        for (int x = square.left(); x <= square.right(); ++x) {
            const int dx = x - square.left();
            const int dy = y - square.top();
            const bool acrossTop = dy < 2 || dy >= square.height() - 2;
            const bool acrossSide = dx < 2 || dx >= square.width() - 2;
            if ((acrossTop && dash(dx)) || (acrossSide && dash(dy))) {
                pixels.emplace_back(x, y);
            }
        }
    }
    return pixels;
}

// What the board area must show: the last copy of the board image with the cue over the ball
// square of its cell while it shows.
QImage WithCue(const Game& g) {
    QImage expected = g.frm.pbGrid->Snapshot().convertToFormat(QImage::Format_RGB32);
    if (g.frm.CueCell() >= 0) {
        for (const QPoint& p : CuePixels(g.BallSquare(g.frm.CueCell()))) {
            expected.setPixel(p, kCue);
        }
    }
    return expected;
}

int CountOf(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour;
        }
    }
    return count;
}

// The first device pixel of the board area, rendered on a device of this ratio, that does not show
// `expected` as k x k blocks; "none" when all do.
std::string FirstMisplacedPixel(TPaintBox& box, const QImage& expected, qreal ratio) {
    QImage shown(box.size() * std::ceil(ratio), QImage::Format_RGB32);
    shown.fill(Qt::black);
    shown.setDevicePixelRatio(ratio);
    box.render(&shown);
    const int k = platform::PixelsPerImagePixel(ratio);
    for (int y = 0; y + 0.5 < box.height() * ratio; ++y) {
        for (int x = 0; x + 0.5 < box.width() * ratio; ++x) {
            const QPoint pixel(x / k, y / k);
            if (expected.rect().contains(pixel) && shown.pixel(x, y) != expected.pixel(pixel)) {
                return "device pixel " + std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    return "none";
}

// The board of the key table: a red ball in the middle, a green one above it, a row of four blue
// ones to its left that a fifth completes, and a corner walled in.
const Rows kBoard = {
    ".1.......",  // (1, 0) walls the corner
    "1........",  // (0, 1)
    "....2....",  //
    ".........",  //
    "0000.1...",  // the red ball right of the centre
    ".........",  //
    ".........",  //
    "....0....",  // a blue ball that completes the row
};

struct KeyRow {
    const char* name;
    std::vector<std::string> keys;
    QPoint cue;    // (column, row) of the cue; (-1, -1) hidden
    QPoint acted;  // the cell of the last click, by key or mouse; (-1, -1) none
    QPoint selected;
    std::vector<std::string> sounds;
    std::vector<std::string> cells;  // the rows that differ from kBoard after the keys, by index
};

const QPoint kNone(-1, -1);

std::vector<KeyRow> KeyRows() {
    const std::vector<std::string> toRed = {"right", "right"};  // shows at (4, 4), then (5, 4)
    // clang-format off
    return {
        {"the first arrow shows the cue on the centre without moving it", {"up"},
         {4, 4}, kNone, kNone, {}, {}},
        {"each later arrow moves it one cell", {"up", "up", "right", "down", "down", "left", "left"},
         {3, 5}, kNone, kNone, {}, {}},
        {"it stops at the left and top edges", Then(Times(6, "left"), Times(6, "up")),
         {0, 0}, kNone, kNone, {}, {}},
        {"it stops at the right and bottom edges", Then(Times(6, "right"), Times(6, "down")),
         {8, 8}, kNone, kNone, {}, {}},
        // Ctrl and an arrow is the key that finds the next ball that way (test_narration.cpp).
        {"an arrow with Shift or Alt neither shows nor moves it",
         {"shift+right", "alt+right", "up", "shift+right", "alt+right"}, {4, 4}, kNone, kNone, {},
         {}},
        {"Space and Enter do nothing while the cue is hidden", {"space", "return", "enter"},
         kNone, kNone, kNone, {}, {}},
        {"Space on an empty cell with nothing selected: the invalid-move sound", {"down", "space"},
         {4, 4}, {4, 4}, kNone, {"invalid"}, {}},
        {"Return on a ball selects it", Then(toRed, {"return"}),
         {5, 4}, {5, 4}, {5, 4}, {}, {}},
        {"the number pad's Enter selects it too", Then(toRed, {"enter"}),
         {5, 4}, {5, 4}, {5, 4}, {}, {}},
        {"Space on the selected ball: nothing, no sound", Then(toRed, {"space", "space"}),
         {5, 4}, {5, 4}, {5, 4}, {}, {}},
        {"another ball takes the selection", Then(toRed, {"space", "left", "up", "up", "space"}),
         {4, 2}, {4, 2}, {4, 2}, {}, {}},
        {"an unreachable cell: the invalid-move sound, the selection stays",
         Then(Then(toRed, {"space"}), Then(Times(5, "left"), Then(Times(4, "up"), {"space"}))),
         {0, 0}, {0, 0}, {5, 4}, {"invalid"}, {}},
        {"the ball moved onto the row completes it: the line goes, with its sound",
         Then(Times(4, "down"), {"return", "up", "up", "up", "return"}),
         {4, 4}, {4, 4}, kNone, {"line"},
         {"", "", "", "", ".....1...", "", "", "........."}},
        {"a mouse press hides the cue", Then(toRed, {"click 4 4"}),
         kNone, {4, 4}, kNone, {"invalid"}, {}},
        {"the next arrow shows it where it was, and Space acts there again",
         Then(toRed, {"click 4 4", "down", "space"}),
         {5, 4}, {5, 4}, {5, 4}, {"invalid"}, {}},
        {"a ball selected by the mouse moves by the keyboard",
         {"click 4 7", "up", "space"},
         {4, 4}, {4, 4}, kNone, {"line"},
         {"", "", "", "", ".....1...", "", "", "........."}},
    };
    // clang-format on
}

}  // namespace

// Each sequence of real key events (and mouse clicks) on the active window: where the cue stands,
// which cell was clicked, and what came of it. The screen shows the cue exactly there; the board
// image and the copy of it on the screen never hold it.
TEST(Keyboard, KeySequencesMoveTheCueAndClickTheCellUnderIt) {
    for (const KeyRow& row : KeyRows()) {
        SCOPED_TRACE(row.name);
        Game g(9);
        ShowActive(g.frm);
        g.Place(kBoard);
        g.frm.FMouseCell = -2;
        SendAll(g, row.keys);
        const auto cell = [&g](QPoint at) { return at.x() < 0 ? -1 : g.At(at.x(), at.y()); };
        EXPECT_EQ(g.frm.CueCell(), cell(row.cue));
        EXPECT_EQ(g.frm.pbGrid->Cue(), row.cue.x() < 0 ? QRect() : g.BallSquare(cell(row.cue)));
        EXPECT_EQ(g.frm.FMouseCell, row.acted.x() < 0 ? -2 : cell(row.acted));
        EXPECT_EQ(g.frm.FSelectedCell, cell(row.selected));
        EXPECT_EQ(g.frm.FPressedCell, -1);
        EXPECT_EQ(g.Sounds(), row.sounds);
        Rows cells = kBoard;
        cells.resize(9, ".........");
        for (std::size_t i = 0; i < row.cells.size(); ++i) {
            if (!row.cells[i].empty()) {
                cells[i] = row.cells[i];
            }
        }
        EXPECT_EQ(g.Cells(), cells);
        EXPECT_EQ(g.Screen(), cells);
        EXPECT_EQ(g.ScreenFrames(),
                  row.selected.x() < 0 ? std::vector<int>{} : std::vector<int>{cell(row.selected)});
        EXPECT_TRUE(g.Invariants());
        EXPECT_EQ(CountOf(g.frm.FBoardBitmap, kCue), 0);
        EXPECT_EQ(CountOf(g.frm.pbGrid->Snapshot(), kCue), 0);
        EXPECT_EQ(FirstMisplacedPixel(*g.frm.pbGrid, WithCue(g), 1.0), "none");
    }
}

// The same key acts once however long it is held.
TEST(Keyboard, AHeldKeyClicksOnce) {
    Game g(9);
    ShowActive(g.frm);
    g.Place(kBoard);
    Send(g, "down");
    QTest::keyPress(g.frm.pbGrid, Qt::Key_Space);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(g.frm.pbGrid, &repeat);
    QTest::keyRelease(g.frm.pbGrid, Qt::Key_Space);
    EXPECT_THAT(g.Sounds(), ElementsAre("invalid"));
}

// A sound that fails on a key's click is reported as on the mouse's, and the game goes on: the
// refused press, and a move whose line's sound fails in the middle of the turn.
TEST(Keyboard, AFailingSoundOnAKeyIsReportedAndTheGameGoesOn) {
    Game g(9);
    ShowActive(g.frm);
    g.Place(kBoard);
    g.sounds.result = false;
    SendAll(g, {"down", "space"});
    EXPECT_THAT(g.Sounds(), ElementsAre("invalid"));
    const std::vector<std::string> refused = g.messages.TakeErrors();
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_FALSE(refused[0].empty());
    EXPECT_EQ(g.frm.FPressedCell, -1);

    g.Forget();
    SendAll(g, {"down", "down", "down", "return", "up", "up", "up", "return"});
    EXPECT_THAT(g.Sounds(), ElementsAre("line"));
    EXPECT_EQ(g.messages.TakeErrors(), refused);
    EXPECT_EQ(g.Cells()[4], ".....1...");
    EXPECT_EQ(g.Screen(), g.Cells());
    EXPECT_EQ(g.frm.FSelectedCell, -1);
    EXPECT_EQ(g.frm.FPressedCell, -1);
    EXPECT_GT(g.frm.FBoard.FScore, 0);
    EXPECT_EQ(g.frm.CueCell(), g.At(4, 4));
    EXPECT_TRUE(g.Invariants());
}

// Anything else that ends a key's click early is handled as for the mouse: reported, no press
// left pending, the board showing the balls and the selection's frame.
TEST(Keyboard, AnErrorInAKeysClickLeavesTheInputWhole) {
    Game g(9);
    ShowActive(g.frm);
    g.Place(kBoard);
    SendAll(g, {"right", "right", "space", "left"});
    g.onPause = [] { throw Exception(QStringLiteral("broken pause")); };
    g.Forget();
    Send(g, "space");  // the red ball's one step ends in a pause that throws
    EXPECT_THAT(g.messages.TakeErrors(), ElementsAre("broken pause"));
    EXPECT_EQ(g.frm.FPressedCell, -1);
    EXPECT_EQ(g.Screen(), g.Cells());
    EXPECT_TRUE(g.Invariants());
    g.onPause = nullptr;
    EXPECT_EQ(g.Cells()[4], "00001....");
    EXPECT_EQ(g.frm.CueCell(), g.At(4, 4));
}

// New keeps the cue; a level keeps it where the new board has its cell and puts it on the centre
// otherwise. F2 still starts a game while the cue shows, and the cue stays hidden over a level
// change after a mouse press.
TEST(Keyboard, NewAndTheLevelsKeepOrRecentreTheCue) {
    Game g(9);
    ShowActive(g.frm);
    // The strip's three colours, then a landing and a new colour for each of five balls.
    ScriptedRandom random({0, 1, 2, 10, 3, 20, 4, 30, 5, 40, 6, 50, 0});
    SendAll(g, {"down", "down", "right", "right", "right", "right", "f2"});
    EXPECT_EQ(g.frm.FBoard.FFreeCells, 76);
    EXPECT_EQ(g.frm.FCueCell, QPoint(8, 5));
    EXPECT_EQ(g.frm.CueCell(), g.At(8, 5));

    g.frm.mnuGameExpertClick(g.frm.mnuGameExpert);
    EXPECT_EQ(g.frm.FCueCell, QPoint(8, 5));
    EXPECT_EQ(g.frm.pbGrid->Cue(), QRect(27 * 8 + 2, 27 * 5 + 2, 24, 24));
    SendAll(g, Times(6, "right"));
    EXPECT_EQ(g.frm.FCueCell, QPoint(14, 5));

    g.frm.mnuGameExpertClick(g.frm.mnuGameIntermediate);
    EXPECT_EQ(g.frm.FCueCell, QPoint(5, 5));
    EXPECT_EQ(g.frm.CueCell(), 5 + 5 * 11);
    EXPECT_EQ(g.frm.pbGrid->Cue(), QRect(27 * 5 + 2, 27 * 5 + 2, 24, 24));

    g.frm.FMouseCell = -2;
    QTest::mouseClick(g.frm.pbGrid, Qt::LeftButton, {}, QPoint(13, 13));
    g.frm.mnuGameExpertClick(g.frm.mnuGameBeginner);
    EXPECT_EQ(g.frm.FCueCell, QPoint(5, 5));
    EXPECT_EQ(g.frm.CueCell(), -1);
    EXPECT_EQ(g.frm.pbGrid->Cue(), QRect());
    Send(g, "left");
    EXPECT_EQ(g.frm.CueCell(), g.At(5, 5));
}

// Before any arrow key the cue has no place: the first one after a change of level shows it on the
// centre of the new board.
TEST(Keyboard, TheFirstArrowOnAnotherLevelShowsTheCueOnItsCentre) {
    Game g(9);
    ShowActive(g.frm);
    g.frm.mnuGameExpertClick(g.frm.mnuGameExpert);
    Send(g, "right");
    EXPECT_EQ(g.frm.FCueCell, QPoint(7, 7));
}

// The cue scales with the board: at every ratio each of its image pixels is the same k x k block
// as the board's pixels, here over a selected ball with its red frame, plain or with its symbol.
TEST(Keyboard, TheCueIsDrawnOverTheScreensCopyAtEveryScale) {
    for (const bool symbols : {false, true}) {
        SCOPED_TRACE(symbols ? "symbols" : "plain");
        Game g(9, game::Options{.symbols = symbols});
        ShowActive(g.frm);
        g.Place(kBoard);
        SendAll(g, {"right", "right", "space"});
        ASSERT_EQ(g.frm.FSelectedCell, g.At(5, 4));
        const QImage expected = WithCue(g);
        EXPECT_GT(CountOf(expected, kCue), 0);
        // The cue lies inside the frame, which stays whole around the selected ball.
        EXPECT_THAT(g.Frames(g.frm.pbGrid->grab().toImage()), ElementsAre(g.At(5, 4)));
        EXPECT_EQ(g.Shows(g.frm.FBoardBitmap), g.Cells());
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0, 3.0}) {
            SCOPED_TRACE(ratio);
            EXPECT_EQ(FirstMisplacedPixel(*g.frm.pbGrid, expected, ratio), "none");
        }
    }
}

// The cue's colour shows on white, on the red of the frames, on the black grid and on every ball:
// far from each of them in the CIE L*a*b* space, where a distance of about 2 is just noticeable.
TEST(Keyboard, TheCuesColourStandsOutFromWhiteRedBlackAndEveryBall) {
    const auto lab = [](QRgb c) {
        const auto linear = [](int v) {
            const double u = v / 255.0;
            return u > 0.04045 ? std::pow((u + 0.055) / 1.055, 2.4) : u / 12.92;
        };
        const double r = linear(qRed(c)), g = linear(qGreen(c)), b = linear(qBlue(c));
        const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
        const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
        const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
        const auto f = [](double t) {
            return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116;
        };
        return std::array<double, 3>{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    const auto distance = [&](QRgb a, QRgb b) {
        const auto p = lab(a), q = lab(b);
        return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
    };
    Game g(9);
    ShowActive(g.frm);
    Send(g, "up");
    const QRgb cue = g.frm.pbGrid->grab().toImage().pixel(g.BallSquare(g.At(4, 4)).topLeft());
    ASSERT_EQ(cue, kCue);
    std::vector<QRgb> others = {0xFFFFFFFF, game::kRed, 0xFF000000};
    for (int value = 0; value <= kMagic; ++value) {
        const QImage ball = g.Ball(value);
        long sum[3] = {0, 0, 0};
        int count = 0;
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                const QRgb p = ball.pixel(x, y);
                if (p != 0xFFFFFFFF) {
                    sum[0] += qRed(p);
                    sum[1] += qGreen(p);
                    sum[2] += qBlue(p);
                    ++count;
                }
            }
        }
        others.push_back(qRgb(sum[0] / count, sum[1] / count, sum[2] / count));
    }
    for (const QRgb other : others) {
        SCOPED_TRACE(QColor(other).name().toStdString());
        EXPECT_GT(distance(cue, other), 50);
    }
}
