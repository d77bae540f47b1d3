// Faults in the middle of a turn. A sound that fails at any point of a turn is reported and changes
// nothing else: each turn is played twice, once with a working sound output and once with one that
// refuses every request, and must end in the same state. Anything else that ends a click early
// leaves no press pending and the board showing the balls and the selection's frame.

#include <gmock/gmock.h>

#include <QLabel>
#include <QLineEdit>
#include <deque>
#include <functional>

#include "DialogDriver.h"
#include "GameFixture.h"
#include "platform/Exception.h"
#include "platform/RzButton.h"
#include "uNewHighScore.h"

using game::Game;
using game::NoLines;
using game::Rows;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Answers the draws of a throw: each landing cell (given as a cell, answered as its place among
// the empty cells at the time of the draw); every colour drawn for the strip is 0.
class ThrowScript {
public:
    ThrowScript(const TfrmMain& frm, std::deque<int> landings) : landings(std::move(landings)) {
        platform::SetRandomHook([this, &frm](int n) {
            if (n != frm.FBoard.FFreeCells) {
                return 0;
            }
            if (this->landings.empty()) {
                ADD_FAILURE() << "a ball thrown beyond the script";
                return 0;
            }
            const int cell = this->landings.front();
            this->landings.pop_front();
            EXPECT_EQ(frm.FBoard.FCells[cell], kEmpty) << "a landing on a ball";
            int before = 0;
            for (int i = 0; i < cell; ++i) {
                before += frm.FBoard.FCells[i] == kEmpty;
            }
            return before;
        });
    }
    ~ThrowScript() { platform::SetRandomHook({}); }
    ThrowScript(const ThrowScript&) = delete;
    ThrowScript& operator=(const ThrowScript&) = delete;

    std::deque<int> landings;
};

// Everything of the game that a turn may change, and what the window shows of it.
struct TurnState {
    Rows cells;
    int score;
    int freeCells;
    int colours;
    int lineBonus;
    int selected;
    int pressed;
    std::array<qint8, 3> next;
    QImage board;
    QImage screen;
    QImage strip;
    QString scoreText;
    QString marks;
    std::array<TBestplayer, 30> best;
};

TurnState StateOf(const Game& g) {
    const TfrmMain& frm = g.frm;
    return {g.Cells(),
            frm.FBoard.FScore,
            frm.FBoard.FFreeCells,
            frm.FColours,
            frm.FLineBonus,
            frm.FSelectedCell,
            frm.FPressedCell,
            frm.FBoard.FNextBalls,
            frm.FBoardBitmap,
            frm.pbGrid->Snapshot(),
            frm.pbTopBalls->Snapshot(),
            frm.RzLabel1->text(),
            frm.lblNumberFinishedLines->text(),
            frm.FBest};
}

void ExpectSame(const TurnState& working, const TurnState& failing) {
    EXPECT_EQ(failing.cells, working.cells);
    EXPECT_EQ(failing.score, working.score);
    EXPECT_EQ(failing.freeCells, working.freeCells);
    EXPECT_EQ(failing.colours, working.colours);
    EXPECT_EQ(failing.lineBonus, working.lineBonus);
    EXPECT_EQ(failing.selected, working.selected);
    EXPECT_EQ(failing.pressed, working.pressed);
    EXPECT_EQ(failing.next, working.next);
    EXPECT_TRUE(failing.board == working.board) << "the board images differ";
    EXPECT_TRUE(failing.screen == working.screen) << "the screens differ";
    EXPECT_TRUE(failing.strip == working.strip) << "the strips differ";
    EXPECT_EQ(failing.scoreText, working.scoreText);
    EXPECT_EQ(failing.marks, working.marks);
    EXPECT_TRUE(failing.best == working.best) << "the tables differ";
}

// 1 at (4, 2) completes row 2; A at (0, 0) moves to (0, 1) without completing anything; balls
// thrown on (8, 8) and (7, 8) complete nothing.
const Rows kThrowBoard = {
    "0........",  //
    ".........",  //
    "1111.....",  //
};
constexpr int kA = 0;
constexpr int kBelowA = 9;
constexpr int kRowEnd = 4 + 2 * 9;
constexpr int kCorner = 8 + 8 * 9;
constexpr int kBesideCorner = 7 + 8 * 9;

struct Case {
    const char* name;
    Rows board;
    std::array<qint8, 3> next;
    std::deque<int> landings;
    std::vector<int> clicks;  // presses and releases on the cells, in order
    std::vector<std::string> sounds;
    bool highScore = false;  // the board fills up with a score for the table
};

// A full board but for the three cells that the move and the throw fill, with the pattern's own
// colours thrown back, so that nothing completes a line.
Case FullBoardCase() {
    Rows board = NoLines(9);
    board[8][6] = '.';
    board[8][7] = '.';
    board[8][8] = '.';
    const int from = 5 + 8 * 9;
    const int to = 6 + 8 * 9;
    return {"the clap of the name entry",
            board,
            {1, 3, 4},  // the pattern's own colours at
                        // (5, 8), (7, 8) and (8, 8)
            {from, 7 + 8 * 9, 8 + 8 * 9},
            {from, to},
            {"other"},
            true};
}

const Case kCases[] = {
    {"the invalid-move sound on a press", {"0"}, {1, 2, 3}, {}, {40, 40}, {"invalid", "invalid"}},
    // Four 3s in a row; the 3 below completes it, then the target is clicked again.
    {"the line sound after a move",
     {"", "", "", "", "", "", "3333.....", "", "....3...."},
     {1, 2, 3},
     {},
     {4 + 8 * 9, 4 + 6 * 9, 4 + 6 * 9},
     {"line", "invalid"}},
    {"the line sound of the first thrown ball",
     kThrowBoard,
     {1, 2, 3},
     {kRowEnd, kCorner, kBesideCorner},
     {kA, kBelowA, kBelowA},
     {"line"}},
    {"the line sound of the second thrown ball",
     kThrowBoard,
     {2, 1, 3},
     {kCorner, kRowEnd, kBesideCorner},
     {kA, kBelowA, kBelowA},
     {"line"}},
    {"the line sound of the third thrown ball",
     kThrowBoard,
     {2, 3, 1},
     {kCorner, kBesideCorner, kRowEnd},
     {kA, kBelowA, kBelowA},
     {"line"}},
    FullBoardCase(),
};

// Plays the case's clicks with the sound output answering `works`; returns the end state.
TurnState Play(const Case& c, bool works, std::vector<std::string>& errors,
               std::vector<std::string>& sounds) {
    Game g(9);
    g.Place(c.board);
    g.sounds.result = works;
    g.frm.FBoard.FNextBalls = c.next;
    if (c.highScore) {
        g.frm.FBest.fill(kDefaultPlayer);
        g.frm.FBoard.FScore = 500;
    }
    const FixedToday today(QDate(2026, 3, 4));
    const ThrowScript script(g.frm, c.landings);
    if (c.highScore) {
        WhenActive<TfrmHighScore>([](TfrmHighScore& dialog) {
            dialog.PlayerName->setText(QStringLiteral("Ann"));
            dialog.RzButton1->click();
        });
    }
    for (const int cell : c.clicks) {
        g.Click(cell);
    }
    EXPECT_THAT(script.landings, IsEmpty());
    sounds = g.Sounds();
    errors.clear();
    for (const platform::MessageRequest& request : g.messages.requests) {
        if (request.type == platform::TMsgDlgType::mtError) {
            errors.push_back(request.text.toStdString());
        }
    }
    EXPECT_TRUE(g.Invariants());
    return StateOf(g);
}

TEST(TurnFaults, AFailedSoundAtAnyPointOfATurnChangesNothingButTheErrorBox) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> errors;
        std::vector<std::string> sounds;
        const TurnState working = Play(c, true, errors, sounds);
        EXPECT_THAT(errors, IsEmpty());
        EXPECT_EQ(sounds, c.sounds);

        const TurnState failing = Play(c, false, errors, sounds);
        EXPECT_EQ(sounds, c.sounds);
        EXPECT_EQ(errors, std::vector<std::string>(c.sounds.size(), "Error playing sound"));
        ExpectSame(working, failing);
        EXPECT_EQ(failing.pressed, -1);
        if (c.highScore) {
            EXPECT_EQ(failing.best[0].PlayerName, "Ann");
            EXPECT_EQ(failing.freeCells, 0);
        }
    }
}

// Any error that ends a click early (here a pause that throws, at each pause of a turn in turn)
// is reported, and the board is left whole: no press pending, a selection only on a ball, the
// board image showing exactly the balls and the selection's frame, the screen showing the image.
TEST(TurnFaults, AClickEndedEarlyAtAnyPauseLeavesTheInputWhole) {
    // A walks three steps, the throw lands three balls, the first completing row 2.
    const Rows board = {"0..", "...", "1111."};
    const int target = 3;
    int pauses = 0;
    {
        Game g(9);
        g.Place(board);
        g.frm.FBoard.FNextBalls = {1, 2, 3};
        const ThrowScript script(g.frm, {kRowEnd, kCorner, kBesideCorner});
        g.Click(kA);
        g.Click(target);
        pauses = static_cast<int>(g.shots.size());
        ASSERT_THAT(g.Pauses(), ElementsAre(50, 50, 50, 100, 200, 100, 100));
    }
    for (int failAt = 0; failAt < pauses; ++failAt) {
        SCOPED_TRACE(testing::Message() << "pause " << failAt);
        Game g(9);
        g.Place(board);
        g.frm.FBoard.FNextBalls = {1, 2, 3};
        const ThrowScript script(g.frm, {kRowEnd, kCorner, kBesideCorner});
        g.Click(kA);
        g.onPause = [&g, failAt] {
            if (static_cast<int>(g.shots.size()) == failAt + 1) {
                throw Exception(QStringLiteral("interrupted"));
            }
        };
        g.Click(target);
        g.onPause = {};

        EXPECT_THAT(g.messages.TakeErrors(), ElementsAre("interrupted"));
        EXPECT_EQ(g.frm.FPressedCell, -1);
        EXPECT_TRUE(g.Invariants());
        const std::vector<int> selection =
            g.frm.FSelectedCell >= 0 ? std::vector<int>{g.frm.FSelectedCell} : std::vector<int>{};
        EXPECT_EQ(g.Frames(g.frm.FBoardBitmap), selection);
        EXPECT_EQ(g.Shows(g.frm.FBoardBitmap), g.Cells());
        EXPECT_TRUE(g.frm.pbGrid->Snapshot() == g.frm.FBoardBitmap);

        // The board plays on: a click on the target again is refused or selects, never a move.
        const Rows before = g.Cells();
        g.Click(target);
        EXPECT_EQ(g.Cells(), before);
        EXPECT_EQ(g.frm.FPressedCell, -1);
        EXPECT_TRUE(g.Invariants());
    }
}

// A turn cut short may leave a ball on the board without its count: the guard counts the free
// cells from the board again, so that the throws that follow draw from the cells that are free.
TEST(TurnFaults, AClickEndedEarlyCountsTheFreeCellsFromTheBoard) {
    Game g(9);
    g.Place({"0.."});
    const int ball = g.At(0, 0);
    const int target = g.At(2, 0);
    g.Click(ball);
    g.frm.FBoard.FFreeCells = 3;
    g.onPause = [] { throw Exception(QStringLiteral("interrupted")); };
    g.Click(target);
    g.onPause = {};
    EXPECT_THAT(g.messages.TakeErrors(), ElementsAre("interrupted"));
    EXPECT_EQ(g.frm.FBoard.FFreeCells, 80);
    EXPECT_TRUE(g.Invariants());
}

}  // namespace
