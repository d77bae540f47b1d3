// The options dialog, opened through the Options command and driven with real key presses and
// clicks from inside its own event loop: loading, change marking, OK, the ways out that change
// nothing, and the question about a new game with both answers.

#include <gmock/gmock.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

#include "DialogDriver.h"
#include "Seams.h"
#include "SettingsSeam.h"
#include "platform/PaintBox.h"
#include "platform/RzButton.h"
#include "platform/RzCheckBox.h"
#include "platform/RzColors.h"
#include "platform/RzGroupBox.h"
#include "platform/RzLabel.h"
#include "platform/RzSpinner.h"
#include "platform/RzTrackBar.h"
#include "uMain.h"
#include "uOptions.h"

namespace {

// The exact text the question must carry, its line break sequence included; it is compared whole
// with the request's text.
const QString kQuestion = QStringLiteral(
    "You've changed the options in the middle of a game.\n\rDo you want to start a new game and "
    "lose your current score?");

// The five option fields of the main form in one value, so a whole state can be set, read back and
// compared at once; symbols defaults to false, so a four-value initializer means symbols off.
struct OptionFields {
    bool sound;
    bool magic;
    int freq;
    int colours;
    bool symbols = false;

    bool operator==(const OptionFields&) const = default;
};

// Lets gtest print an OptionFields in failure messages and in PrintToString for the traces.
void PrintTo(const OptionFields& o, std::ostream* out) {
    *out << "{sound " << o.sound << ", magic " << o.magic << ", freq " << o.freq << ", colours "
         << o.colours << ", symbols " << o.symbols << '}';
}

using DialogAction = std::function<void(TfrmOptions&)>;

// Each key is a press and release sent to the given widget, in the order listed.
void Keys(QWidget* widget, const std::vector<Qt::Key>& keys) {
    for (const Qt::Key key : keys) {
        QTest::keyClick(widget, key);
    }
}

const DialogAction kNothing = [](TfrmOptions&) {};
// A click toggles the box, so the same action ticks it on or off depending on how the dialog
// loaded it.
const DialogAction kTickSound = [](TfrmOptions& d) {
    QTest::mouseClick(d.chkEnableSound, Qt::LeftButton);
};
const DialogAction kTickSymbols = [](TfrmOptions& d) {
    QTest::mouseClick(d.chkBallSymbols, Qt::LeftButton);
};
// The keys are kept by value: the action runs after the call that made it has ended.
DialogAction TrackBar(std::vector<Qt::Key> keys) {
    return [keys](TfrmOptions& d) { Keys(d.RzTrackBar1, keys); };
}
DialogAction Spinner(std::vector<Qt::Key> keys) {
    return [keys](TfrmOptions& d) { Keys(d.RzSpinner1, keys); };
}

// The seams and recorders are declared before frm, so by the language's order they exist before
// the form is built and are destroyed after it.
class Options : public testing::Test {
protected:
    Options() {
        std::deque<int> values;
        for (int i = 0; i < 200; ++i) {
            // i % 4 gives 0, 1, 2, 3, 0, and so on.
            values.push_back(i % 4);  // no five of one colour, no magic ball
        }
        random.values = values;
    }

    // Writes straight to the form's fields, bypassing the dialog; Fields reads them back in the
    // same order as OptionFields' members.
    void Set(const OptionFields& o) {
        frm.FSoundOn = o.sound;
        frm.FMagicOn = o.magic;
        frm.FMagicFreq = o.freq;
        frm.FNumColours = o.colours;
        frm.FBallSymbols = o.symbols;
    }
    OptionFields Fields() const {
        return {frm.FSoundOn, frm.FMagicOn, frm.FMagicFreq, frm.FNumColours, frm.FBallSymbols};
    }

    // One ball on the board and a score: a game is under way.
    void StartGame() {
        frm.ResetGame();
        // The free-cell count is kept in step by hand with the one ball placed.
        frm.SetCell(40, 3);
        --frm.FBoard.FFreeCells;
        frm.FBoard.FScore = 123;
    }
    // Every cell holds a ball, cell % 4, and no cell is free, with a score left; the question test
    // expects this finished board still to count as a game under way.
    void FillBoard() {
        frm.ResetGame();
        for (int cell = 0; cell < frm.FCellCount; ++cell) {
            frm.SetCell(cell, cell % 4);
        }
        frm.FBoard.FFreeCells = 0;
        frm.FBoard.FScore = 123;
    }
    int Balls() const {
        // A ball is any cell whose value is not kEmpty.
        return int(std::count_if(frm.FBoard.FCells.begin(), frm.FBoard.FCells.end(),
                                 [](qint8 value) { return value != kEmpty; }));
    }

    // Opens the dialog by its command and acts in it; the action must close it.
    void Open(const std::function<void(TfrmOptions&)>& act) {
        // The action is set up before the trigger, since the command runs the dialog modally and
        // returns only once it has closed.
        WhenActive<TfrmOptions>(act);
        frm.Options1->trigger();
        // No TfrmOptions is left among the form's children once the command returns.
        EXPECT_EQ(frm.findChildren<TfrmOptions*>().size(), 0);
    }

    TemporarySettings settings;
    SoundRecorder sounds;
    MessageRecorder messages;
    PauseRecorder pauses;
    ScriptedRandom random;
    TfrmMain frm;
};

// --- The form ---

TEST_F(Options, FormHoldsItsControlsAsDesigned) {
    TfrmOptions dialog(&frm);
    EXPECT_EQ(dialog.parent(), &frm);
    EXPECT_EQ(dialog.windowTitle(), "Options");
    // Two rows taller than at design time, for "Symbols on balls" and for the zoom.
    EXPECT_EQ(dialog.size(), QSize(222, 204));
    // Differing minimum and maximum sizes mean the dialog can be resized.
    EXPECT_NE(dialog.minimumSize(), dialog.maximumSize());
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(dialog.font().family(), "MS Sans Serif");
    EXPECT_EQ(dialog.font().pixelSize(), 11);

    const struct {
        TRzGroupBox* box;
        const char* name;
        const char* caption;
        QRect place;
    } boxes[] = {{dialog.RzGroupBox2, "RzGroupBox2", "General", {4, 4, 213, 69}},
                 {dialog.RzGroupBox1, "RzGroupBox1", "Magic Ball", {4, 76, 133, 73}}};
    for (const auto& b : boxes) {
        EXPECT_EQ(b.box->objectName(), b.name);
        EXPECT_EQ(b.box->title(), b.caption);
        EXPECT_EQ(b.box->geometry(), b.place);
        EXPECT_EQ(b.box->CaptionColor(), rz::clMaroon);
        EXPECT_TRUE(b.box->CaptionBold());
    }

    EXPECT_EQ(dialog.chkEnableSound->parent(), dialog.RzGroupBox2);
    EXPECT_EQ(dialog.chkEnableSound->text(), "Enable Sound");
    EXPECT_EQ(dialog.chkEnableSound->geometry(), QRect(8, 16, 109, 17));
    EXPECT_TRUE(dialog.chkEnableSound->isChecked());
    EXPECT_FALSE(dialog.chkEnableSound->font().bold());
    EXPECT_EQ(dialog.chkEnableSound->palette().color(QPalette::WindowText), rz::clBlack);
    // The check box colours are fixed values; the symbols box below is checked against these
    // rather than against numbers of its own.
    EXPECT_EQ(dialog.chkEnableSound->FrameColor(), QColor(28, 81, 128));
    EXPECT_EQ(dialog.chkEnableSound->HighlightColor(), QColor(33, 161, 33));
    EXPECT_EQ(dialog.chkEnableSound->HotTrackColor(), QColor(255, 199, 60));

    // In the look of "Enable Sound", below the group boxes and beside the buttons, and wide
    // enough for its caption.
    EXPECT_EQ(dialog.chkBallSymbols->objectName(), "chkBallSymbols");
    EXPECT_EQ(dialog.chkBallSymbols->parent(), &dialog);
    EXPECT_EQ(dialog.chkBallSymbols->text(), "Symbols on balls");
    EXPECT_EQ(dialog.chkBallSymbols->geometry(), QRect(12, 154, 129, 17));
    EXPECT_FALSE(dialog.chkBallSymbols->isChecked());
    EXPECT_EQ(dialog.chkBallSymbols->font(), dialog.chkEnableSound->font());
    EXPECT_EQ(dialog.chkBallSymbols->palette().color(QPalette::WindowText), rz::clBlack);
    EXPECT_EQ(dialog.chkBallSymbols->FrameColor(), dialog.chkEnableSound->FrameColor());
    EXPECT_EQ(dialog.chkBallSymbols->HighlightColor(), dialog.chkEnableSound->HighlightColor());
    EXPECT_EQ(dialog.chkBallSymbols->HotTrackColor(), dialog.chkEnableSound->HotTrackColor());
    // Its preferred width fits, so the caption is not cut.
    EXPECT_LE(dialog.chkBallSymbols->sizeHint().width(), dialog.chkBallSymbols->width());
    // The bottom edge lies inside the dialog: its last row of pixels is height - 1.
    EXPECT_LE(dialog.chkBallSymbols->geometry().bottom(), dialog.height() - 1);
    // The new box overlaps neither group box nor either button.
    for (const QWidget* other :
         {static_cast<QWidget*>(dialog.RzGroupBox1), static_cast<QWidget*>(dialog.RzGroupBox2),
          static_cast<QWidget*>(dialog.btnOK), static_cast<QWidget*>(dialog.btnCancel)}) {
        EXPECT_FALSE(dialog.chkBallSymbols->geometry().intersects(other->geometry()))
            << other->objectName().toStdString();
    }

    EXPECT_EQ(dialog.RzSpinner1->parent(), dialog.RzGroupBox2);
    EXPECT_EQ(dialog.RzSpinner1->pos(), QPoint(8, 40));
    EXPECT_EQ(dialog.RzSpinner1->width(), 65);
    EXPECT_EQ(dialog.RzSpinner1->Min(), 4);
    EXPECT_EQ(dialog.RzSpinner1->Max(), 7);
    EXPECT_EQ(dialog.RzSpinner1->Increment(), 1);
    EXPECT_EQ(dialog.RzSpinner1->Value(), 7);

    // The zoom in the look of the number of colours, in a row of its own below "Symbols on
    // balls", 5 pixels above the bottom edge as that row was; its label names it to screen
    // readers. Its range comes with the dialog's showing (ZoomOptions in the screens' tests).
    EXPECT_EQ(dialog.spnZoom->objectName(), "spnZoom");
    EXPECT_EQ(dialog.spnZoom->parent(), &dialog);
    // The zoom spinner takes the colours spinner's size; with its top at 176 and its bottom at 204
    // - 1 - 5 = 198 below, that makes it 23 pixels high.
    EXPECT_EQ(dialog.spnZoom->geometry(), QRect(QPoint(12, 176), dialog.RzSpinner1->size()));
    EXPECT_EQ(dialog.spnZoom->geometry().bottom(), dialog.height() - 1 - 5);
    EXPECT_EQ(dialog.spnZoom->font(), dialog.RzSpinner1->font());
    EXPECT_EQ(dialog.spnZoom->Min(), 1);
    EXPECT_EQ(dialog.spnZoom->Increment(), 1);
    EXPECT_EQ(dialog.spnZoom->accessibleName(), "Board zoom");
    // Both the zoom spinner and its label stay clear of every other control, the symbols box
    // included.
    for (const QWidget* other :
         {static_cast<QWidget*>(dialog.RzGroupBox1), static_cast<QWidget*>(dialog.RzGroupBox2),
          static_cast<QWidget*>(dialog.btnOK), static_cast<QWidget*>(dialog.btnCancel),
          static_cast<QWidget*>(dialog.chkBallSymbols)}) {
        for (const QWidget* zoom :
             {static_cast<QWidget*>(dialog.spnZoom), static_cast<QWidget*>(dialog.lblZoom)}) {
            EXPECT_FALSE(zoom->geometry().intersects(other->geometry()))
                << zoom->objectName().toStdString() << " and " << other->objectName().toStdString();
        }
    }

    EXPECT_EQ(dialog.RzTrackBar1->parent(), dialog.RzGroupBox1);
    // The track bar runs vertically from 0 at the bottom to 2 at the top, matching Never, Rare and
    // Frequent placed from bottom to top beside it.
    EXPECT_EQ(dialog.RzTrackBar1->geometry(), QRect(12, 16, 49, 53));
    EXPECT_EQ(dialog.RzTrackBar1->orientation(), Qt::Vertical);
    EXPECT_FALSE(dialog.RzTrackBar1->invertedAppearance());
    EXPECT_EQ(dialog.RzTrackBar1->Min(), 0);
    EXPECT_EQ(dialog.RzTrackBar1->Max(), 2);
    EXPECT_EQ(dialog.RzTrackBar1->Position(), 0);

    // Every label shares the black, plain 11-pixel MS Sans Serif font; each one's parent and
    // position are checked on their own.
    const struct {
        TRzLabel* label;
        const char* name;
        const char* caption;
        QWidget* parent;
        QPoint at;
    } labels[] = {
        {dialog.RzLabel4, "RzLabel4", "Number of colours", dialog.RzGroupBox2, {84, 42}},
        {dialog.RzLabel3, "RzLabel3", "Frequent", dialog.RzGroupBox1, {64, 20}},
        {dialog.RzLabel2, "RzLabel2", "Rare", dialog.RzGroupBox1, {64, 36}},
        {dialog.RzLabel1, "RzLabel1", "Never", dialog.RzGroupBox1, {64, 52}},
        {dialog.lblZoom, "lblZoom", "Board zoom", &dialog, {88, 178}},
    };
    for (const auto& l : labels) {
        EXPECT_EQ(l.label->objectName(), l.name);
        EXPECT_EQ(l.label->text(), l.caption);
        EXPECT_EQ(l.label->parent(), l.parent);
        EXPECT_EQ(l.label->pos(), l.at);
        EXPECT_EQ(l.label->FontColor(), rz::clBlack);
        EXPECT_EQ(l.label->font().family(), "MS Sans Serif");
        EXPECT_EQ(l.label->font().pixelSize(), 11);
        EXPECT_FALSE(l.label->font().bold());
    }

    const struct {
        TRzButton* button;
        const char* name;
        const char* caption;
        QRect place;
        int result;
        bool isDefault;
        bool isCancel;
    } buttons[] = {
        {dialog.btnOK, "btnOK", "OK", {145, 118, 75, 25}, mrOk, true, false},
        {dialog.btnCancel, "btnCancel", "Cancel", {145, 146, 75, 25}, mrCancel, false, true}};
    for (const auto& b : buttons) {
        EXPECT_EQ(b.button->objectName(), b.name);
        EXPECT_EQ(b.button->text(), b.caption);
        EXPECT_EQ(b.button->geometry(), b.place);
        EXPECT_EQ(b.button->ModalResult(), b.result);
        EXPECT_EQ(b.button->Default(), b.isDefault);
        EXPECT_EQ(b.button->Cancel(), b.isCancel);
        EXPECT_FALSE(b.button->ShowFocusRect());
        EXPECT_EQ(b.button->Color(), rz::kButtonFace);
        EXPECT_EQ(b.button->HighlightColor(), rz::kButtonHighlight);
        EXPECT_EQ(b.button->HotTrackColor(), rz::kHotTrack);
    }
}

TEST_F(Options, OpensInTheMiddleOfTheScreenWhereverTheMainWindowIs) {
    frm.show();
    // The form sits in the screen's corner, so a dialog centred on the form would not pass as
    // centred on the screen.
    frm.move(0, 0);
    bool centred = false;
    Open([&](TfrmOptions& d) {
        centred = CentredOnScreen(d);
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    });
    EXPECT_TRUE(centred);
}

TEST_F(Options, ResizingKeepsTheButtonsAtTheRightAndBottomEdges) {
    TfrmOptions dialog(&frm);
    dialog.show();
    // OK keeps a fixed distance from the right and bottom edges: at the design size 222 by 204 it
    // sits at 222 - 77 = 145 and 204 - 86 = 118; the sizes include one shorter than the design and
    // end back on it.
    for (const QSize size : {QSize(300, 240), QSize(250, 160), QSize(222, 154), QSize(222, 204)}) {
        dialog.resize(size);
        ASSERT_EQ(dialog.size(), size);
        EXPECT_EQ(dialog.btnOK->geometry(), QRect(size.width() - 77, size.height() - 86, 75, 25));
        EXPECT_EQ(dialog.btnCancel->geometry(),
                  QRect(size.width() - 77, size.height() - 58, 75, 25));
        // Everything else keeps its design place whatever the size.
        EXPECT_EQ(dialog.RzGroupBox2->geometry(), QRect(4, 4, 213, 69));
        EXPECT_EQ(dialog.RzGroupBox1->geometry(), QRect(4, 76, 133, 73));
        EXPECT_EQ(dialog.chkBallSymbols->geometry(), QRect(12, 154, 129, 17));
        EXPECT_EQ(dialog.spnZoom->pos(), QPoint(12, 176));
    }
}

// --- Loading and change marking ---

TEST_F(Options, ShowingLoadsTheControlsWithoutCountingAChange) {
    const struct {
        OptionFields fields;
        bool ticked;
        int position;
        int spinner;
    } cases[] = {
        {{true, false, 0, 7}, true, 0, 7},    {{false, true, 97, 5}, false, 1, 5},
        {{true, true, 94, 4}, true, 2, 4},    {{true, true, 50, 6}, true, 2, 6},
        {{false, false, 97, 6}, false, 0, 6}, {{true, false, 0, 9}, true, 0, 7},
        {{true, true, 97, 2}, true, 1, 4},    {{true, false, 0, 7, true}, true, 0, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.fields));
        Set(c.fields);
        // Each result starts as the opposite of what is expected, so an action that never ran
        // cannot pass.
        bool ticked = !c.ticked;
        bool symbols = !c.fields.symbols;
        int position = -1;
        int spinner = -1;
        bool changed = true;
        bool loading = true;
        Open([&](TfrmOptions& d) {
            ticked = d.chkEnableSound->isChecked();
            symbols = d.chkBallSymbols->isChecked();
            position = d.RzTrackBar1->Position();
            spinner = d.RzSpinner1->Value();
            changed = d.Changed();
            // Once shown, the dialog is no longer loading, so later control changes are counted.
            loading = d.Loading();
            QTest::mouseClick(d.btnCancel, Qt::LeftButton);
        });
        EXPECT_EQ(ticked, c.ticked);
        EXPECT_EQ(symbols, c.fields.symbols);
        EXPECT_EQ(position, c.position);
        EXPECT_EQ(spinner, c.spinner);
        EXPECT_FALSE(changed);
        EXPECT_FALSE(loading);
        // Cancel leaves the form's fields as they were set, however the controls showed them.
        EXPECT_EQ(Fields(), c.fields);
    }
}

TEST_F(Options, OnlyTheSpinnerAndTheTrackBarMarkAChange) {
    const struct {
        const char* label;
        DialogAction act;
        bool changed;
    } cases[] = {
        {"nothing", kNothing, false},
        {"sound ticked off", kTickSound, false},
        {"symbols ticked on", kTickSymbols, false},
        {"track bar up", TrackBar({Qt::Key_Up}), true},
        {"track bar up and back", TrackBar({Qt::Key_Up, Qt::Key_Down}), true},
        {"track bar down at the bottom", TrackBar({Qt::Key_Down}), false},
        {"spinner down", Spinner({Qt::Key_Down}), true},
        {"spinner down and back", Spinner({Qt::Key_Down, Qt::Key_Up}), true},
        {"spinner up at the top", Spinner({Qt::Key_Up}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Set({true, false, 0, 7});
        bool changed = !c.changed;
        Open([&](TfrmOptions& d) {
            c.act(d);
            changed = d.Changed();
            QTest::keyClick(&d, Qt::Key_Escape);
        });
        EXPECT_EQ(changed, c.changed);
        // Whatever was moved, Escape leaves the form's fields untouched.
        EXPECT_EQ(Fields(), (OptionFields{true, false, 0, 7}));
    }
}

TEST_F(Options, ShowingAgainForgetsTheChangesOfTheLastShowing) {
    // One dialog object is shown twice, to see that the second showing reloads it rather than
    // keeping the first showing's state.
    TfrmOptions dialog(&frm);
    bool changedFirst = false;
    WhenActive<TfrmOptions>([&](TfrmOptions& d) {
        Spinner({Qt::Key_Down})(d);
        changedFirst = d.Changed();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    // exec blocks until the action closes the dialog.
    dialog.exec();
    bool changedAgain = true;
    int spinnerAgain = 0;
    WhenActive<TfrmOptions>([&](TfrmOptions& d) {
        changedAgain = d.Changed();
        spinnerAgain = d.RzSpinner1->Value();
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    dialog.exec();
    EXPECT_TRUE(changedFirst);
    EXPECT_FALSE(changedAgain);
    // The spinner is back at the form's 7, though the first showing left it at 6 before Escape.
    EXPECT_EQ(spinnerAgain, 7);
}

// --- OK and the ways out ---

TEST_F(Options, OkAppliesTheControlsEveryTime) {
    const struct {
        const char* label;
        OptionFields before;
        DialogAction act;
        OptionFields after;
    } cases[] = {
        {"untouched", {true, false, 0, 7}, kNothing, {true, false, 0, 7}},
        {"untouched rare", {false, true, 97, 5}, kNothing, {false, true, 97, 5}},
        {"other threshold comes back frequent", {true, true, 50, 9}, kNothing, {true, true, 94, 7}},
        {"colours below the range", {true, false, 0, 1}, kNothing, {true, false, 0, 4}},
        {"never", {true, true, 94, 6}, TrackBar({Qt::Key_Down, Qt::Key_Down}), {true, false, 0, 6}},
        {"never from an odd threshold",
         {true, true, 12, 6},
         TrackBar({Qt::Key_Down, Qt::Key_Down}),
         {true, false, 0, 6}},
        {"rare", {true, false, 0, 7}, TrackBar({Qt::Key_Up}), {true, true, 97, 7}},
        {"frequent", {true, false, 0, 7}, TrackBar({Qt::Key_Up, Qt::Key_Up}), {true, true, 94, 7}},
        {"sound off", {true, false, 0, 7}, kTickSound, {false, false, 0, 7}},
        {"sound on", {false, false, 0, 7}, kTickSound, {true, false, 0, 7}},
        {"symbols on", {true, false, 0, 7}, kTickSymbols, {true, false, 0, 7, true}},
        {"symbols off", {true, true, 97, 7, true}, kTickSymbols, {true, true, 97, 7}},
        {"untouched symbols", {false, false, 0, 5, true}, kNothing, {false, false, 0, 5, true}},
        {"four colours",
         {true, false, 0, 7},
         Spinner({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}),
         {true, false, 0, 4}},
    };
    // Cases alternate between Enter and the OK button, starting with Enter, so both ways of
    // confirming apply the same way.
    bool byEnter = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Set(c.before);
        byEnter = !byEnter;
        Open([&](TfrmOptions& d) {
            c.act(d);
            if (byEnter) {
                QTest::keyClick(&d, Qt::Key_Return);
            } else {
                QTest::mouseClick(d.btnOK, Qt::LeftButton);
            }
        });
        EXPECT_EQ(Fields(), c.after);
    }
    // No game was started in this test, so nothing asks about a new game.
    EXPECT_TRUE(messages.requests.empty());  // the board is empty: no question
}

TEST_F(Options, CancelEscapeAndTheCloseButtonChangeNothing) {
    const struct {
        const char* label;
        DialogAction close;
    } ways[] = {
        {"Cancel", [](TfrmOptions& d) { QTest::mouseClick(d.btnCancel, Qt::LeftButton); }},
        {"Esc", [](TfrmOptions& d) { QTest::keyClick(d.RzSpinner1, Qt::Key_Escape); }},
        {"close button", [](TfrmOptions& d) { d.windowHandle()->close(); }},
    };
    // A game is under way, so closing without OK must leave its board and score as well as the
    // options.
    StartGame();
    const std::vector<qint8> board = frm.FBoard.FCells;
    const OptionFields before{true, true, 97, 6};
    for (const auto& way : ways) {
        SCOPED_TRACE(way.label);
        Set(before);
        bool everythingChanged = false;
        Open([&](TfrmOptions& d) {
            kTickSound(d);
            kTickSymbols(d);
            TrackBar({Qt::Key_Up})(d);
            Spinner({Qt::Key_Down})(d);
            // Confirms every control did change before closing, the track bar from 1 up to 2 and
            // the spinner from 6 down to 5, so the check afterwards tests the way out and not an
            // untouched dialog.
            everythingChanged = d.Changed() && !d.chkEnableSound->isChecked() &&
                                d.chkBallSymbols->isChecked() && d.RzTrackBar1->Position() == 2 &&
                                d.RzSpinner1->Value() == 5;
            way.close(d);
        });
        EXPECT_TRUE(everythingChanged);
        EXPECT_EQ(Fields(), before);
        EXPECT_EQ(frm.FBoard.FCells, board);
        EXPECT_EQ(frm.FBoard.FScore, 123);
    }
    EXPECT_TRUE(messages.requests.empty());
}

// --- Symbols on the balls ---

// Ticked and OK, the balls on the board and in the strip show their symbols at once, the selected
// ball keeps its frame and the game goes on; cleared and OK, every pixel is as before; Cancel
// changes nothing. Nothing is asked.
TEST_F(Options, SymbolsTakeEffectOnTheScreenAtOk) {
    frm.show();
    frm.NewGame();
    const auto& cells = frm.FBoard.FCells;
    // The first cell with a value of 0 or more is taken as a ball to select.
    const int selected = int(
        std::find_if(cells.begin(), cells.end(), [](qint8 v) { return v >= 0; }) - cells.begin());
    // Cells are 27 pixels apart and 13 pixels in is the middle; for cell 10 that is (40, 40).
    const QPoint centre(27 * (selected % 9) + 13, 27 * (selected / 9) + 13);
    // Press and release on the grid select the ball, as a click would.
    QTest::mousePress(frm.pbGrid, Qt::LeftButton, {}, centre);
    QTest::mouseRelease(frm.pbGrid, Qt::LeftButton, {}, centre);
    ASSERT_EQ(frm.FSelectedCell, selected);
    const std::vector<qint8> board = frm.FBoard.FCells;
    const QImage plainGrid = frm.pbGrid->Snapshot();
    const QImage plainStrip = frm.pbTopBalls->Snapshot();
    // The 24 by 24 square inside each 27-pixel cell, two pixels in from its corner.
    const auto squareOf = [](int cell) {
        return QRect(27 * (cell % 9) + 2, 27 * (cell / 9) + 2, 24, 24);
    };
    // Draws one image-list entry on white and crops it to the cell square, so it can be compared
    // with a square of the grid.
    const auto spriteOf = [](const TImageList& list, int value) {
        QImage sprite(25, 25, QImage::Format_RGB32);
        sprite.fill(Qt::white);
        list.Draw(sprite, 0, 0, value);
        return sprite.copy(0, 0, 24, 24);
    };

    // Ticked but cancelled, the option stays off and not a pixel changes.
    Open([](TfrmOptions& d) {
        kTickSymbols(d);
        QTest::mouseClick(d.btnCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(frm.FBallSymbols);
    EXPECT_EQ(frm.pbGrid->Snapshot(), plainGrid);
    EXPECT_EQ(frm.pbTopBalls->Snapshot(), plainStrip);

    Open([](TfrmOptions& d) {
        kTickSymbols(d);
        QTest::mouseClick(d.btnOK, Qt::LeftButton);
    });
    EXPECT_TRUE(frm.FBallSymbols);
    const QImage grid = frm.pbGrid->Snapshot();
    int balls = 0;
    for (int cell = 0; cell < frm.FCellCount; ++cell) {
        const QImage square = grid.copy(squareOf(cell));
        if (board[cell] >= 0) {
            ++balls;
            // Each ball square matches the symbol sprite for its value and differs from the plain
            // one.
            EXPECT_EQ(square, spriteOf(frm.imgDotsSymbols, board[cell])) << cell;
            EXPECT_NE(square, spriteOf(frm.imgDots, board[cell])) << cell;
        } else {
            // Empty squares keep exactly their earlier pixels.
            EXPECT_EQ(square, plainGrid.copy(squareOf(cell))) << cell;
        }
    }
    EXPECT_EQ(balls, 5);
    // Outside the balls, the frame and the grid included, nothing changed.
    const QRect ring = squareOf(selected).adjusted(-1, -1, 1, 1);
    // The corners of the ring one pixel outside the selected ball's square are still red, so the
    // selection frame was drawn again.
    EXPECT_EQ(grid.pixel(ring.topLeft()), qRgb(255, 0, 0));
    EXPECT_EQ(grid.pixel(ring.bottomRight()), qRgb(255, 0, 0));
    EXPECT_NE(frm.pbTopBalls->Snapshot(), plainStrip);
    EXPECT_EQ(frm.FSelectedCell, selected);
    // Applying the symbols changes neither the selection nor the board.
    EXPECT_EQ(frm.FBoard.FCells, board);

    Open([](TfrmOptions& d) {
        kTickSymbols(d);
        // Cleared with Enter, both boxes return to their first pixels exactly.
        QTest::keyClick(&d, Qt::Key_Return);
    });
    EXPECT_FALSE(frm.FBallSymbols);
    EXPECT_EQ(frm.pbGrid->Snapshot(), plainGrid);
    EXPECT_EQ(frm.pbTopBalls->Snapshot(), plainStrip);
    EXPECT_TRUE(messages.requests.empty());
}

// --- The question ---

TEST_F(Options, NewGameIsOfferedOnlyWhenChangedDuringAGame) {
    enum class Board { Empty, Game, Full };
    const struct {
        const char* label;
        Board board;
        DialogAction act;
        int answer;  // platform::mrYes or mrNo, when asked
        bool asked;
        OptionFields after;
    } cases[] = {
        {"spinner on an empty board",
         Board::Empty,
         Spinner({Qt::Key_Down}),
         platform::mrYes,
         false,
         {true, false, 0, 6}},
        {"only the sound during a game",
         Board::Game,
         kTickSound,
         platform::mrYes,
         false,
         {false, false, 0, 7}},
        {"only the symbols during a game",
         Board::Game,
         kTickSymbols,
         platform::mrYes,
         false,
         {true, false, 0, 7, true}},
        {"track bar there and back, No",
         Board::Game,
         TrackBar({Qt::Key_Up, Qt::Key_Down}),
         platform::mrNo,
         true,
         {true, false, 0, 7}},
        {"magic to frequent, No",
         Board::Game,
         TrackBar({Qt::Key_Up, Qt::Key_Up}),
         platform::mrNo,
         true,
         {true, true, 94, 7}},
        {"four colours, Yes",
         Board::Game,
         Spinner({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}),
         platform::mrYes,
         true,
         {true, false, 0, 4}},
        {"after a full board, Yes",
         Board::Full,
         Spinner({Qt::Key_Down}),
         platform::mrYes,
         true,
         {true, false, 0, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Set({true, false, 0, 7});
        switch (c.board) {
            case Board::Empty:
                frm.ResetGame();
                break;
            case Board::Game:
                StartGame();
                break;
            case Board::Full:
                FillBoard();
                break;
        }
        const std::vector<qint8> board = frm.FBoard.FCells;
        const int score = frm.FBoard.FScore;

        // The question and the new game come while the dialog is still open.
        const auto optionsOpen = [] {
            // True only when the modal widget now active is an options dialog that is still
            // visible.
            const auto* dialog = qobject_cast<TfrmOptions*>(QApplication::activeModalWidget());
            return dialog != nullptr && dialog->isVisible();
        };
        std::vector<platform::MessageRequest> asked;
        bool openWhenAsked = false;
        // Each question is recorded and answered with this case's answer, noting whether the
        // dialog was still open at that moment.
        platform::SetMessageHook([&](const platform::MessageRequest& request) {
            asked.push_back(request);
            openWhenAsked = optionsOpen();
            return c.answer;
        });
        int pausesSeen = 0;
        bool openDuringNewGame = true;
        // Counts the pauses and keeps whether the dialog was open at every one of them.
        platform::SetSleepHook([&](int) {
            ++pausesSeen;
            openDuringNewGame = openDuringNewGame && optionsOpen();
        });

        Open([&](TfrmOptions& d) {
            c.act(d);
            QTest::mouseClick(d.btnOK, Qt::LeftButton);
        });
        // Both hooks are cleared here, since their lambdas capture this iteration's locals and
        // must not be called once those are gone.
        platform::SetMessageHook({});
        platform::SetSleepHook({});

        EXPECT_EQ(Fields(), c.after);
        ASSERT_EQ(asked.size(), c.asked ? 1u : 0u);
        // A new game follows only from a question answered Yes.
        const bool newGame = c.asked && c.answer == platform::mrYes;
        if (c.asked) {
            EXPECT_EQ(asked[0].text, kQuestion);
            EXPECT_EQ(asked[0].type, platform::TMsgDlgType::mtWarning);
            EXPECT_EQ(asked[0].caption, "Warning");
            EXPECT_EQ(asked[0].buttons, platform::mbYes | platform::mbNo);
            EXPECT_TRUE(openWhenAsked);
        }
        if (newGame) {
            // The new game deals five balls, resets the free count and score, and plays with the
            // newly applied number of colours.
            EXPECT_EQ(Balls(), 5);
            EXPECT_EQ(frm.FBoard.FFreeCells, frm.FCellCount - 5);
            EXPECT_EQ(frm.FBoard.FScore, 0);
            EXPECT_EQ(frm.FColours, c.after.colours);
            // Pauses were seen and the dialog stayed open through each of them.
            EXPECT_GT(pausesSeen, 0);
            EXPECT_TRUE(openDuringNewGame);
        } else {
            // Without a new game, board and score are as before and nothing paused.
            EXPECT_EQ(frm.FBoard.FCells, board);
            EXPECT_EQ(frm.FBoard.FScore, score);
            EXPECT_EQ(pausesSeen, 0);
        }
    }
}

}  // namespace
