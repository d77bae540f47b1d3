// The turn, driven by real presses and releases on pbGrid: every transition of the board input,
// with what it plays, how it pauses and what the screen shows.

#include <gmock/gmock.h>

#include <QLabel>
#include <functional>
#include <variant>

#include "GameFixture.h"

using game::Game;
using game::NoLines;
using game::Rows;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A: the ball at the top left; B: another ball; E: an empty cell that A reaches in two steps;
// U: the empty corner that the two 2s wall in; C with T: a move that completes row 6.
const Rows kTurnBoard = {
    "0........",  //
    ".........",  //
    "..1......",  //
    ".........",  //
    ".........",  //
    ".........",  //
    "3333.....",  //
    "........2",  //
    "....3..2.",  //
};
constexpr int A = 0;
constexpr int B = 2 + 2 * 9;
constexpr int E = 0 + 2 * 9;
constexpr int U = 8 + 8 * 9;
constexpr int C = 4 + 8 * 9;
constexpr int T = 4 + 6 * 9;
constexpr int kFar = 5 + 5 * 9;  // an empty cell far from everything

QPoint Centre(int cell) {
    return {27 * (cell % 9) + 13, 27 * (cell / 9) + 13};
}

// Points that name no cell: the closing grid lines and positions off the board.
const QPoint kClosingRight{243, 13};
const QPoint kClosingBottom{13, 243};
const QPoint kClosingCorner{243, 243};
const QPoint kOffLeft{-4, 13};
const QPoint kOffBelow{30, 300};

struct Press {
    QPoint at;
};
struct Release {
    QPoint at;
};
using Action = std::function<void(Game&)>;
using Event = std::variant<Press, Release, Action>;

Press P(int cell) {
    return {Centre(cell)};
}
Release R(int cell) {
    return {Centre(cell)};
}

void Play(Game& g, const std::vector<Event>& events, Qt::MouseButton button) {
    for (const Event& event : events) {
        if (const auto* press = std::get_if<Press>(&event)) {
            g.PressAt(press->at, button);
        } else if (const auto* release = std::get_if<Release>(&event)) {
            g.ReleaseAt(release->at, button);
        } else {
            std::get<Action>(event)(g);
        }
    }
}

const std::vector<Event> kSelectA = {P(A), R(A)};

std::vector<Event> Then(std::vector<Event> events, const std::vector<Event>& more) {
    events.insert(events.end(), more.begin(), more.end());
    return events;
}

struct Transition {
    const char* name;
    std::vector<Event> reach;  // from idle to the state the row starts from
    std::vector<Event> events;
    int selected;
    int pressed;
    std::vector<int> frames;  // on the screen
    std::vector<std::string> sounds;
    std::vector<int> pauses;
    std::deque<int> draws;  // scripted answers of Random
    std::vector<int> requests;
    std::function<void(const Game&)> check = {};
};

const std::vector<Transition>& Transitions() {
    // Each row: name; events reaching the state; the events; then selected, pressed, frames,
    // sounds, pauses, scripted draws, requested draws, further checks.
    // clang-format off
    static const std::vector<Transition> table = {
        // idle
        {"idle, press on a ball: pressed", {}, {P(A)},
         -1, A, {A}, {}, {}, {}, {}},
        {"idle, press on an empty cell: invalid move", {}, {P(E)},
         -1, -1, {}, {"invalid"}, {}, {}, {}},
        {"idle, release: ignored", {}, {R(A), R(E)},
         -1, -1, {}, {}, {}, {}, {}},
        {"idle, press on a closing grid line or its corner: nothing", {},
         {Press{kClosingRight}, Press{kClosingBottom}, Press{kClosingCorner}},
         -1, -1, {}, {}, {}, {}, {}},
        // pressed
        {"pressed, release on the pressed ball: selected", {P(A)}, {R(A)},
         A, -1, {A}, {}, {}, {}, {},
         [](const Game& g) {
             EXPECT_EQ(g.frm.FDistance[A], 0);
             EXPECT_EQ(g.frm.FDistance[E], 2);
             EXPECT_EQ(g.frm.FDistance[B], -1);
             EXPECT_EQ(g.frm.FDistance[U], 127);
         }},
        {"pressed, release on an empty cell: idle", {P(A)}, {R(E)},
         -1, -1, {}, {}, {}, {}, {}},
        {"pressed, release on another ball: idle", {P(A)}, {R(B)},
         -1, -1, {}, {}, {}, {}, {}},
        {"pressed, release on a closing grid line: idle", {P(A)}, {Release{kClosingRight}},
         -1, -1, {}, {}, {}, {}, {}},
        {"pressed, release dragged off the board: idle", {P(A)}, {Release{kOffLeft}},
         -1, -1, {}, {}, {}, {}, {}},
        // selected
        {"selected, press on the selected ball: nothing", kSelectA, {P(A)},
         A, -1, {A}, {}, {}, {}, {}},
        {"selected, press on another ball: selected and pressed", kSelectA, {P(B)},
         A, B, {A, B}, {}, {}, {}, {}},
        {"selected, press on a reachable empty cell: selected and pressed", kSelectA, {P(E)},
         A, E, {A, E}, {}, {}, {}, {}},
        {"selected, press on an unreachable empty cell: invalid move", kSelectA, {P(U)},
         A, -1, {A}, {"invalid"}, {}, {}, {}},
        {"selected, press on a closing grid line: nothing", kSelectA, {Press{kClosingBottom}},
         A, -1, {A}, {}, {}, {}, {}},
        // selected and pressed
        {"selected and pressed, release on the pressed ball: the new ball is selected",
         Then(kSelectA, {P(B)}), {R(B)},
         B, -1, {B}, {}, {}, {}, {},
         [](const Game& g) {
             EXPECT_EQ(g.frm.FDistance[B], 0);
             EXPECT_EQ(g.frm.FDistance[A], -1);
             EXPECT_EQ(g.frm.FDistance[E], 2);
         }},
        {"selected and pressed, release on the pressed empty cell: the move and the throw",
         Then(kSelectA, {P(E)}), {R(E)},
         -1, -1, {}, {}, {50, 50, 100, 100, 100}, {0, 0, 0, 0, 0, 0}, {72, 7, 71, 7, 70, 7},
         [](const Game& g) {
             EXPECT_EQ(g.Cells()[0], "345......");
             EXPECT_EQ(g.Cells()[2], "0.1......");
             EXPECT_EQ(g.Screen(), g.Cells());
             EXPECT_TRUE(g.messages.requests.empty());
         }},
        {"selected and pressed, release on the pressed empty cell: the move completes a line",
         {P(C), R(C), P(T)}, {R(T)},
         -1, -1, {}, {"line"}, {50, 50, 200}, {}, {},
         [](const Game& g) {
             EXPECT_EQ(g.Cells()[6], ".........");
             EXPECT_EQ(g.frm.FBoard.FScore, 10);
             EXPECT_EQ(g.Screen(), g.Cells());
         }},
        {"selected and pressed (ball), release on an empty cell: selected",
         Then(kSelectA, {P(B)}), {R(kFar)},
         A, -1, {A}, {}, {}, {}, {}},
        {"selected and pressed (empty cell), release on another empty cell: selected",
         Then(kSelectA, {P(E)}), {R(kFar)},
         A, -1, {A}, {}, {}, {}, {}},
        {"selected and pressed, release on a closing grid line: selected",
         Then(kSelectA, {P(E)}), {Release{kClosingCorner}},
         A, -1, {A}, {}, {}, {}, {}},
        {"selected and pressed, release dragged off the board: selected",
         Then(kSelectA, {P(B)}), {Release{kOffBelow}},
         A, -1, {A}, {}, {}, {}, {}},
        // a further press while a press is pending
        {"pressed, further presses: ignored", {P(A)}, {P(B), P(U), P(E)},
         -1, A, {A}, {}, {}, {}, {}},
        {"selected and pressed, further presses: ignored", Then(kSelectA, {P(E)}), {P(B), P(U), P(A)},
         A, E, {A, E}, {}, {}, {}, {}},
        {"the release after an ignored press completes the pending one", {P(A), P(B)}, {R(A)},
         A, -1, {A}, {}, {}, {}, {}},
        {"the release after an ignored press cancels the pending one", {P(A), P(B)}, {R(B)},
         -1, -1, {}, {}, {}, {}, {}},
        // a new game or a new board size
        {"selected and pressed, new game: idle on a fresh board", Then(kSelectA, {P(E)}),
         {Action([](Game& g) {
             g.frm.ResetGame();
             g.frm.FillNextBalls();
             g.frm.RedrawBoard();
         })},
         -1, -1, {}, {}, {100, 100, 100, 100, 100},
         {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {7, 7, 7, 81, 7, 80, 7, 79, 7, 78, 7, 77, 7},
         [](const Game& g) {
             EXPECT_EQ(g.Cells()[0], "12300....");
             EXPECT_EQ(g.Screen(), g.Cells());
         }},
        {"selected and pressed, new board size: idle on an empty board", Then(kSelectA, {P(B)}),
         {Action([](Game& g) {
             g.frm.SetBoardSize(9);
             g.frm.FormPaint(&g.frm);
         })},
         -1, -1, {}, {}, {}, {}, {},
         [](const Game& g) {
             EXPECT_EQ(g.Screen(), Rows(9, "........."));
             EXPECT_EQ(g.frm.FBoard.FFreeCells, 81);
         }},
    };
    // clang-format on
    return table;
}

// Every transition, with every mouse button, with the sound on and off.
TEST(Turn, EveryTransitionOfTheBoardInput) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        for (const bool sound : {true, false}) {
            for (const Transition& row : Transitions()) {
                SCOPED_TRACE(testing::Message()
                             << row.name << ", button " << button << ", sound " << sound);
                Game g(9, {.sound = sound});
                g.Place(kTurnBoard);
                g.frm.FBoard.FNextBalls = {3, 4, 5};
                Play(g, row.reach, button);
                g.Forget();
                ScriptedRandom random(row.draws);

                Play(g, row.events, button);

                EXPECT_EQ(g.frm.FSelectedCell, row.selected);
                EXPECT_EQ(g.frm.FPressedCell, row.pressed);
                EXPECT_EQ(g.ScreenFrames(), row.frames);
                EXPECT_EQ(g.Sounds(), sound ? row.sounds : std::vector<std::string>{});
                EXPECT_EQ(g.Pauses(), row.pauses);
                EXPECT_EQ(random.requests, row.requests);
                EXPECT_TRUE(g.Invariants());
                if (row.check) {
                    row.check(g);
                }
            }
        }
    }
}

// Nothing outside the cells names a cell: a press on the closing lines or off the board leaves
// every field as it was, also the cell of the last press.
TEST(Turn, APointOutsideTheCellsNamesNoCell) {
    for (const QPoint point :
         {kClosingRight, kClosingBottom, kClosingCorner, kOffLeft, kOffBelow, QPoint{-1, -1}}) {
        SCOPED_TRACE(testing::Message() << point.x() << "," << point.y());
        Game g(9);
        g.Place(kTurnBoard);
        g.PressAt(point);
        EXPECT_EQ(g.frm.FPressedCell, -1);
        EXPECT_LT(g.frm.FMouseCell, 0);
        EXPECT_THAT(g.Sounds(), IsEmpty());
        g.Click(A);
        g.PressAt(point);
        EXPECT_EQ(g.frm.FPressedCell, -1);
        EXPECT_THAT(g.ScreenFrames(), ElementsAre(A));
    }
    // The last pixels before the closing lines and before a cell's right and bottom lines still
    // name the cell.
    Game g(9);
    g.Place(kTurnBoard);
    g.PressAt({242, 242});
    EXPECT_THAT(g.Sounds(), ElementsAre("invalid"));
    EXPECT_EQ(g.frm.FMouseCell, 80);
    g.PressAt({26, 26});
    EXPECT_EQ(g.frm.FMouseCell, A);
    EXPECT_EQ(g.frm.FPressedCell, A);
}

// Both lines go at once: one pause, one sound at the end, no throw; the screen keeps the lines
// through the pause while the board image has already lost them.
TEST(Turn, AMoveCompletingTwoLinesPlaysTheSoundOnceAndThrowsNothing) {
    Game g(9);
    g.Place({"....0", "....0", "....0", "....0", "0000", ".....0"});
    g.frm.FBoard.FNextBalls = {1, 2, 3};
    ScriptedRandom random;
    g.Click(g.At(5, 5));
    g.Press(g.At(4, 4));
    g.Release(g.At(4, 4));

    EXPECT_THAT(g.Sounds(), ElementsAre("line"));
    EXPECT_THAT(random.requests, IsEmpty());
    ASSERT_THAT(g.Pauses(), ElementsAre(50, 50, 200));
    const Rows lines = {"....0....", "....0....", "....0....", "....0....", "00000....",
                        ".........", ".........", ".........", "........."};
    EXPECT_EQ(g.Shows(g.shots[2].grid), lines);
    EXPECT_EQ(g.Shows(g.shots[2].board), Rows(9, "........."));
    EXPECT_TRUE(g.shots[2].strip.isNull());  // the status is refreshed after the pause
    EXPECT_EQ(g.Screen(), Rows(9, "........."));
    EXPECT_EQ(g.frm.pbTopBalls->Snapshot(), g.frm.FPreviewBitmap);
    EXPECT_EQ(g.frm.FBoard.FScore, 92);
    EXPECT_EQ(g.frm.RzLabel1->text(), "92");
    EXPECT_EQ(g.frm.lblNumberFinishedLines->text(), "oo");
    EXPECT_THAT(g.frm.FBoard.FNextBalls, ElementsAre(1, 2, 3));
    EXPECT_EQ(g.frm.FSelectedCell, -1);
    EXPECT_THAT(g.ScreenFrames(), IsEmpty());
}

// The frames go before the walk, and the walk shows every step.
TEST(Turn, TheFramesVanishBeforeTheBallWalks) {
    Game g(9);
    g.Place(kTurnBoard);
    g.Click(A);
    g.Press(E);
    ASSERT_THAT(g.ScreenFrames(), ElementsAre(A, E));
    ScriptedRandom random({0, 0, 0, 0, 0, 0});
    g.Release(E);
    ASSERT_GE(g.shots.size(), 2u);
    EXPECT_THAT(g.Frames(g.shots[0].grid), IsEmpty());
    EXPECT_EQ(g.Shows(g.shots[0].grid)[0], ".........");
    EXPECT_EQ(g.Shows(g.shots[0].grid)[1], "0........");
    EXPECT_EQ(g.Shows(g.shots[1].grid)[2], "0.1......");
}

// The second thrown ball fills the board: the third is not thrown and the game is over.
TEST(Turn, ABoardFilledByTheSecondThrownBallEndsTheGame) {
    Game g(9);
    Rows board = NoLines(9);
    board[4][4] = '.';
    board[8][8] = '.';
    g.Place(board);
    g.frm.FBoard.FNextBalls = {6, 4, 0};
    ScriptedRandom random({0, 1, 0, 2});
    g.Click(g.At(4, 3));
    g.Click(g.At(4, 4));

    EXPECT_THAT(random.requests, ElementsAre(2, 7, 1, 7));
    EXPECT_EQ(g.frm.FBoard.FFreeCells, 0);
    EXPECT_THAT(g.frm.FBoard.FNextBalls, ElementsAre(0, 1, 2));
    EXPECT_THAT(g.Pauses(), ElementsAre(50, 100, 100));
    ASSERT_EQ(g.messages.requests.size(), 1u);  // the end of the game is ranked
    EXPECT_EQ(g.messages.requests[0].type, platform::TMsgDlgType::mtInformation);
    EXPECT_EQ(g.Screen(), g.Cells());
    EXPECT_TRUE(g.Invariants());
}

TEST(Turn, WhenTheLastThrownBallCompletesALineTheGameGoesOn) {
    Game g(9);
    Rows board = NoLines(9);
    board[0].replace(0, 5, "0000.");
    board[4][4] = '.';
    board[8][8] = '.';
    g.Place(board);
    g.frm.FBoard.FNextBalls = {6, 4, 0};
    // The three balls land on (4, 3), (8, 8) and (4, 0), the last completing row 0.
    ScriptedRandom random({1, 0, 1, 0, 0, 0});
    g.Click(g.At(4, 3));
    g.Click(g.At(4, 4));

    EXPECT_THAT(random.requests, ElementsAre(3, 7, 2, 7, 1, 7));
    EXPECT_EQ(g.frm.FBoard.FFreeCells, 5);
    EXPECT_EQ(g.Cells()[0].substr(0, 5), ".....");
    EXPECT_THAT(g.Pauses(), ElementsAre(50, 100, 100, 100, 200));
    EXPECT_THAT(g.Sounds(), ElementsAre("line"));
    EXPECT_THAT(g.messages.requests, IsEmpty());
    EXPECT_TRUE(g.Invariants());
}

// The sounds carry the bytes of the form's wave components, played from memory and at once.
TEST(Turn, TheSoundsAreTheWaveComponentsBytes) {
    Game g(9);
    g.Place(kTurnBoard);
    g.Press(E);
    g.Click(C);
    g.Click(T);
    ASSERT_EQ(g.sounds.requests.size(), 2u);
    EXPECT_FALSE(g.sounds.requests[0].image.isEmpty());
    EXPECT_EQ(g.sounds.requests[0].image, HeldBytes(*g.frm.wveInvalidMove));
    EXPECT_EQ(g.sounds.requests[1].image, HeldBytes(*g.frm.wveRemovedLine));
    EXPECT_NE(g.sounds.requests[0].image, g.sounds.requests[1].image);
    for (const SoundRecorder::Request& request : g.sounds.requests) {
        EXPECT_TRUE(request.flags & platform::SND_ASYNC);
        EXPECT_TRUE(request.flags & platform::SND_MEMORY);
    }
}

}  // namespace
