// What a screen reader hears of the game: each action's consequences told at once, in order, as a
// notification inside a status bar that no widget draws; nothing at all while nobody listens. The
// keys that find the balls, the dialogs' names, and the plural forms of the counts.

#include <gmock/gmock.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTranslator>
#include <string>
#include <vector>

#include "Announcer.h"
#include "ControlDriver.h"
#include "DialogDriver.h"
#include "GameFixture.h"
#include "Narration.h"
#include "platform/RzSpinner.h"
#include "platform/RzTrackBar.h"
#include "uHighScores.h"
#include "uNewHighScore.h"
#include "uOptions.h"

using game::Game;
using testing::ElementsAre;

namespace {

using controls::ShowActive;

// Hears every announcement through the announcer's seam, as a screen reader would.
class SpokenRecorder {
public:
    SpokenRecorder() {
        TAnnouncer::SetHook([this](const QString& text) { spoken.push_back(text.toStdString()); });
    }
    ~SpokenRecorder() { TAnnouncer::SetHook({}); }
    SpokenRecorder(const SpokenRecorder&) = delete;
    SpokenRecorder& operator=(const SpokenRecorder&) = delete;

    std::vector<std::string> spoken;

    // What was spoken since the last call.
    std::vector<std::string> Take() { return std::exchange(spoken, {}); }
};

void NarrationKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

std::string CueText(const Game& g) {
    const QPoint at = g.frm.FCueCell;
    return std::to_string(at.x()) + "," + std::to_string(at.y()) +
           (g.frm.FCueShown ? "" : " hidden");
}

}  // namespace

// By mouse the places are told; the cell under the cue is not named again, since the screen
// reader has just read it.
TEST(Narration, EachPressIsToldWithItsConsequencesInOrder) {
    SpokenRecorder speech;
    Game g(9);
    g.Place({"", "", "", "", "0000", "", "", "3.......1", ".3......0"});
    g.frm.FBoard.FNextBalls = {1, 2, 3};
    const auto windows = QApplication::topLevelWidgets().size();
    const struct {
        int column, row;
        std::vector<std::string> spoken;
    } presses[] = {
        {0, 0, {"No ball selected."}},
        {8, 8, {"Blue ball selected."}},
        {8, 8, {"Blue ball already selected."}},
        {8, 7, {"Red ball selected."}},
        {0, 8, {"No free path to row 9, column 1."}},
        {8, 8, {"Blue ball selected."}},
        {4,
         4,
         {"Blue ball moved to row 5, column 5. Line of 5 balls removed. 10 points, score 10. "
          "Next: red, green, grey."}},
    };
    for (const auto& press : presses) {
        SCOPED_TRACE(press.spoken.front());
        g.Click(g.At(press.column, press.row));
        EXPECT_EQ(speech.Take(), press.spoken);
    }
    // Taken back, the move is told by its ball back on its cell, then the score as it is again.
    g.frm.TakeBackMove();
    EXPECT_THAT(speech.Take(),
                ElementsAre("Move taken back: blue ball at row 9, column 9 again. Score 0."));
    // No window was made for it.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), windows);
}

TEST(Narration, NewBallsAreToldWithTheirCellsAndALineTheyCompleteAfterThem) {
    SpokenRecorder speech;
    Game g(9);
    g.Place({"", "", "", "", "", "", "", "1111", "........0"});
    g.frm.FBoard.FNextBalls = {1, kMagic, 2};
    // The move to row 1 completes nothing; the first new ball lands on row 8, column 5 (the 63rd
    // free cell) and completes the red line; the others on the first free cells. The colours
    // drawn for the strip: blue, grey, yellow.
    ScriptedRandom random({62, 0, 0, 3, 0, 4});
    g.Click(g.At(8, 8));
    speech.Take();
    g.Click(g.At(8, 0));
    EXPECT_THAT(
        speech.Take(),
        ElementsAre("Blue ball moved to row 1, column 9. New balls: red at row 8, column 5. "
                    "Line of 5 balls removed. 10 points, score 10. New balls: magic at row "
                    "1, column 1; green at row 1, column 2. Next: blue, grey, yellow."));
}

TEST(Narration, LinesInARowAndANewColourAreTold) {
    SpokenRecorder speech;
    Game g(9, {.colours = 4});
    g.Place({"", "", "", "", "0000", "", "", "...1", "....0 1111"});
    g.frm.FBoard.FScore = 480;
    g.frm.FLinesInRow = 1;
    g.frm.FBoard.FNextBalls = {1, 2, 3};
    g.Click(g.At(4, 8));
    g.Click(g.At(4, 4));
    EXPECT_THAT(speech.Take(),
                ElementsAre("Blue ball selected.",
                            "Blue ball moved to row 5, column 5. Line of 5 balls removed. 8 "
                            "points, score 488. Lines in a row: 2. Next: red, green, grey."));
    g.Click(g.At(3, 7));
    g.Click(g.At(4, 8));
    ASSERT_GE(g.frm.FBoard.FScore, 500);
    const std::vector<std::string> spoken = speech.Take();
    ASSERT_EQ(spoken.size(), 2u);
    EXPECT_THAT(spoken[1], testing::HasSubstr("Lines in a row: 3. New colour in play: yellow."));
}

// The end of the game comes first: the dialogs that follow at once may cut the speech short.
TEST(Narration, TheFullBoardAndTheScoreComeFirst) {
    SpokenRecorder speech;
    Game g(9);
    game::Rows rows = game::NoLines(9);
    rows[0][0] = '.';
    rows[0][1] = '.';
    g.Place(rows);
    g.frm.FBoard.FScore = 70;
    g.frm.FBoard.FNextBalls = {0, 0, 0};
    ScriptedRandom random({0, 0, 0, 0});
    g.Click(g.At(0, 1));
    speech.Take();
    g.Click(g.At(0, 0));
    EXPECT_THAT(speech.Take(), ElementsAre("Board full. Game over, score 70. Grey ball moved to "
                                           "row 1, column 1. New balls: blue at row 1, column 2; "
                                           "blue at row 2, column 1."));
    EXPECT_EQ(g.messages.requests.size(), 1u);  // the closing verse
}

TEST(Narration, NewGameAndTheStateOnDemand) {
    SpokenRecorder speech;
    Game g(9);
    ShowActive(g.frm);
    NarrationKey(Qt::Key_S);
    EXPECT_THAT(speech.Take(), ElementsAre("Score 0. Free cells: 81."));
    // The strip, then five balls on the first free cells, each followed by a new colour for the
    // strip.
    ScriptedRandom random({1, 2, 3, 0, 4, 0, 5, 0, 6, 0, 5, 0, 4});
    g.frm.mnuGameNewClick(&g.frm);
    EXPECT_THAT(speech.Take(),
                ElementsAre("New game. New balls: red at row 1, column 1; green at row 1, column "
                            "2; grey at row 1, column 3; yellow at row 1, column 4; violet at row "
                            "1, column 5. Next: black, violet, yellow."));
    g.frm.FLinesInRow = 2;
    g.Click(g.At(0, 0));
    speech.Take();
    NarrationKey(Qt::Key_S);
    EXPECT_THAT(speech.Take(),
                ElementsAre("Score 0. Lines in a row: 2. Next: black, violet, yellow. Free cells: "
                            "76. Selected: red ball at row 1, column 1."));
}

// Each key moves the cue as the arrows do and the screen reader reads the cell it lands on.
TEST(Narration, KeysFindTheBallsWithoutWalkingEveryCell) {
    SpokenRecorder speech;
    Game g(9);
    ShowActive(g.frm);
    g.Place({"", "..0", "", "", "......1", "", "", "", "3"});
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* cue;
        std::vector<std::string> spoken;
    } steps[] = {
        {Qt::Key_Home, Qt::NoModifier, "0,4", {}},
        {Qt::Key_End, Qt::NoModifier, "8,4", {}},
        {Qt::Key_PageUp, Qt::NoModifier, "8,0", {}},
        {Qt::Key_PageDown, Qt::NoModifier, "8,8", {}},
        {Qt::Key_Home, Qt::ControlModifier, "0,0", {}},
        {Qt::Key_End, Qt::ControlModifier, "8,8", {}},
        {Qt::Key_Left, Qt::ControlModifier, "0,8", {}},
        {Qt::Key_Up, Qt::ControlModifier, "0,8", {"No ball that way."}},
        {Qt::Key_B, Qt::NoModifier, "2,1", {}},
        {Qt::Key_B, Qt::NoModifier, "6,4", {}},
        {Qt::Key_B, Qt::ShiftModifier, "2,1", {}},
        {Qt::Key_B, Qt::ShiftModifier, "0,8", {}},
        {Qt::Key_E, Qt::NoModifier, "1,8", {}},
        {Qt::Key_E, Qt::ShiftModifier, "8,7", {}},
        {Qt::Key_Right, Qt::ControlModifier, "8,7", {"No ball that way."}},
        {Qt::Key_Down, Qt::ControlModifier, "8,7", {"No ball that way."}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.cue);
        NarrationKey(step.key, step.modifiers);
        EXPECT_EQ(CueText(g), step.cue);
        EXPECT_EQ(speech.Take(), step.spoken);
        const QAccessibleInterface* focused =
            QAccessible::queryAccessibleInterface(g.frm.pbGrid)->focusChild();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(g.frm.CellCoords(g.frm.CueCell()), g.frm.FCueCell);
    }
    // A move to the cue's cell: the cell is not named again.
    g.Click(g.At(0, 8));
    speech.Take();
    NarrationKey(Qt::Key_Home, Qt::ControlModifier);
    NarrationKey(Qt::Key_Space);
    EXPECT_THAT(speech.Take(), ElementsAre(testing::StartsWith("Grey ball moved. New balls: ")));
}

// While nobody listens nothing is gathered: nothing of a turn played then is told later.
TEST(Narration, NothingIsGatheredWhileNobodyListens) {
    ASSERT_FALSE(TAnnouncer::Listening());
    Game g(9);
    ShowActive(g.frm);
    g.Place({"", "", "", "", "0000", "", "", "", "....0"});
    g.Click(g.At(4, 8));
    g.Click(g.At(4, 4));
    g.Click(g.At(0, 0));
    SpokenRecorder speech;
    NarrationKey(Qt::Key_S);
    EXPECT_THAT(speech.spoken, ElementsAre("Score 10. Lines in a row: 1. Free cells: 81."));
}

// The marks of lines in a row read as what they mean; the name field, the Options dialog's
// spinner and track bar read their names.
TEST(Narration, ControlsReadWhatTheyMean) {
    Game g(9);
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
    };
    g.frm.FLinesInRow = 3;
    g.frm.ShowLinesInRow();
    EXPECT_EQ(g.frm.lblNumberFinishedLines->text().toStdString(), "ooo");
    EXPECT_EQ(name(g.frm.lblNumberFinishedLines), "Lines in a row: 3");
    const TfrmHighScore entry(&g.frm);
    EXPECT_EQ(name(entry.PlayerName), "Your name");
    TfrmOptions options(&g.frm);
    EXPECT_EQ(name(options.RzSpinner1), "Number of colours");
    EXPECT_EQ(name(options.RzTrackBar1), "Magic Ball: Never");
    options.RzTrackBar1->SetPosition(2);
    EXPECT_EQ(name(options.RzTrackBar1), "Magic Ball: Frequent");
}

// For a screen reader the score board opens on the row of the last ranked game, each row reads
// whole, and Up and Down go from row to row; without one the rows take no focus.
TEST(Narration, TheScoreBoardOpensOnTheNewRowAndGoesRowByRow) {
    Game g(9);
    g.frm.FLastEntry = 2;
    g.frm.FBest[1] = {QStringLiteral("Quillo!"), QStringLiteral("24-Apr-2003"), 2147483647};
    g.frm.FBest[2] = {QStringLiteral("Ann"), QStringLiteral("3-May-2024"), 230};
    g.frm.FBest[3] = {QStringLiteral("Bo"), QStringLiteral("4-May-2024"), 120};
    {
        TfrmScoreBoard plain(&g.frm);
        EXPECT_EQ(plain.lblBegin[0]->focusPolicy(), Qt::NoFocus);
    }
    const SpokenRecorder speech;
    std::vector<std::string> read;
    WhenActive<TfrmScoreBoard>([&read](TfrmScoreBoard& board) {
        const auto focused = [&board] {
            return QAccessible::queryAccessibleInterface(board.focusWidget())
                ->text(QAccessible::Name)
                .toStdString();
        };
        read.push_back(focused());
        QTest::keyClick(board.focusWidget(), Qt::Key_Down);
        read.push_back(focused());
        QTest::keyClick(board.focusWidget(), Qt::Key_Up);
        QTest::keyClick(board.focusWidget(), Qt::Key_Up);
        read.push_back(focused());
        board.close();
    });
    g.frm.Hig1Click(&g.frm);
    EXPECT_THAT(read, ElementsAre("Place 3: Ann, 3-May-2024, score 230",
                                  "Place 4: Bo, 4-May-2024, score 120",
                                  "Place 2: Quillo!, 24-Apr-2003, score 2147483647"));
}

// Every count takes the form its language needs.
TEST(Narration, CountsTakeThePluralFormsOfTheLanguage) {
    const struct {
        const char* language;
        int count;
        const char* line;
        const char* points;
    } cases[] = {
        {"ru", 5, "Убрана линия из 5 шариков.", "5 очков, итого 40."},
        {"ru", 21, "Убрана линия из 21 шарика.", "21 очко, итого 40."},
        {"ru", 22, "Убрана линия из 22 шариков.", "22 очка, итого 40."},
        {"pl", 5, "Usunięto linię z 5 kulek.", "5 punktów, wynik 40."},
        {"pl", 22, "Usunięto linię z 22 kulek.", "22 punkty, wynik 40."},
        {"uk", 21, "Прибрано лінію з 21 кульки.", "21 очко, разом 40."},
        {"uk", 23, "Прибрано лінію з 23 кульок.", "23 очки, разом 40."},
        {"de", 5, "Linie aus 5 Kugeln entfernt.", "5 Punkte, Punktestand 40."},
        {"en", 5, "Line of 5 balls removed.", "5 points, score 40."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        QTranslator translator;
        if (std::string(c.language) != "en") {
            ASSERT_TRUE(translator.load(QStringLiteral(":/i18n/tumbix_%1.qm").arg(c.language)));
            QCoreApplication::installTranslator(&translator);
        }
        EXPECT_EQ(TNarration::LineRemoved(c.count).toStdString(), c.line);
        EXPECT_EQ(TNarration::Scored(c.count, 40).toStdString(), c.points);
        QCoreApplication::removeTranslator(&translator);
    }
}
