/*
 * Tests the program's own controls: the blinking and raised label, the button and its colours, the
 * framed panels, the group box and check box, the spinner, the track bar and the page control.
 * Each control is set up in code, driven with events sent straight to it, with key clicks from
 * QTest or with its own timer fired by hand, and then checked through its getters and through
 * pixels taken from a grab. Most pictures are taken over a Backdrop, whose green shows wherever a
 * control paints nothing. The anonymous helpers find pixels near a colour and work out their
 * centroid and extent, and FocusLooks compares a control before and after it takes the focus.
 */
#include <gmock/gmock.h>

#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimerEvent>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/RzButton.h"
#include "platform/RzCheckBox.h"
#include "platform/RzColors.h"
#include "platform/RzGroupBox.h"
#include "platform/RzLabel.h"
#include "platform/RzPageControl.h"
#include "platform/RzPanel.h"
#include "platform/RzSpinner.h"
#include "platform/RzTrackBar.h"

// Failures show colours as #rrggbb.
static void PrintTo(const QColor& color, std::ostream* out) {
    *out << color.name().toStdString();
}

namespace {

// Ends the current interval of a running timer as if it had elapsed.
void Fire(QTimer* timer) {
    // An ASSERT in a void helper only returns from Fire; the failure is still recorded for the
    // calling test.
    ASSERT_TRUE(timer->isActive());
    // A timer event carrying the timer's own id is handled as if the interval had run out, so the
    // test never waits for real time.
    QTimerEvent elapsed(timer->timerId());
    QCoreApplication::sendEvent(timer, &elapsed);
}

void SendEnter(QWidget& widget) {
    // The local, window and global points all lie two pixels inside the widget, as a real enter
    // would report them.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(&widget, &enter);
}

void SendLeave(QWidget& widget) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
}

// Shortcuts only reach the active window.
void Activate(QWidget& window) {
    // processEvents lets the activation take effect before any key is sent.
    window.activateWindow();
    QCoreApplication::processEvents();
}

// Compares red, green and blue each within the tolerance and ignores alpha.
bool Near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Scans every pixel. With the default tolerance of 0 only pixels of exactly that colour count.
std::vector<QPoint> PixelsNear(const QImage& image, const QColor& color, int tolerance = 0) {
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Near(image.pixelColor(x, y), color, tolerance)) {
                found.emplace_back(x, y);
            }
        }
    }
    return found;
}

QPointF Centroid(const std::vector<QPoint>& points) {
    QPointF sum;
    for (const QPoint& p : points) {
        sum += p;
    }
    // An empty list returns the zero point instead of dividing by zero.
    return points.empty() ? sum : sum / double(points.size());
}

// A background that none of the controls' colours come near.
constexpr QColor kBackdrop{0, 140, 70};

// A plain coloured parent, so that transparent children show what they draw and nothing else.
class Backdrop : public QWidget {
public:
    Backdrop() {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, kBackdrop);
        setPalette(pal);
        // Without auto-fill the Window colour would not be painted under the children.
        setAutoFillBackground(true);
    }
};

// Renders the widget as it would paint now, whether or not it is on a screen.
QImage Grab(QWidget& widget) {
    return widget.grab().toImage();
}

}  // namespace

// --- TRzLabel ------------------------------------------------------------------------------------

struct BlinkCase {
    // Length of the blink-colour phase, in milliseconds.
    int intervalOn;
    // Length of the font-colour phase, in milliseconds.
    int intervalOff;
};

class RzLabelBlink : public ::testing::TestWithParam<BlinkCase> {};

// The label has a maroon font and the button-face blink colour. After SetBlinking(true) the test
// walks six phases, firing the single-shot timer once each, and checks each phase's colour, its
// pixels and the interval the timer was restarted with.
TEST_P(RzLabelBlink, AlternatesBlinkAndFontColourEachPhaseForItsInterval) {
    const BlinkCase c = GetParam();
    Backdrop form;
    form.resize(120, 50);
    TRzLabel label("12345", &form);
    label.setGeometry(8, 8, 89, 33);
    QFont font("Arial", 20);
    font.setBold(true);
    label.setFont(font);
    label.SetFontColor(rz::clMaroon);
    label.SetBlinkColor(rz::kButtonFace);
    label.SetBlinkIntervalOn(c.intervalOn);
    label.SetBlinkIntervalOff(c.intervalOff);
    form.show();

    // Before blinking starts the timer is idle and the text has the font colour.
    EXPECT_FALSE(label.BlinkTimer()->isActive());
    EXPECT_EQ(label.CurrentTextColor(), rz::clMaroon);

    label.SetBlinking(true);
    EXPECT_TRUE(label.Blinking());
    // Single shot: each phase restarts the timer with that phase's own interval, which is how the
    // intervals can differ (150 on, 350 off).
    EXPECT_TRUE(label.BlinkTimer()->isSingleShot());
    // After each event of the timer: the colour drawn and the length of the new phase.
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        // The first phase after switching on is the blink phase, so the even steps show the blink
        // colour.
        const bool blinkPhase = step % 2 == 0;
        const QColor expected = blinkPhase ? rz::kButtonFace : rz::clMaroon;
        const QColor other = blinkPhase ? rz::clMaroon : rz::kButtonFace;
        EXPECT_EQ(label.BlinkPhaseOn(), blinkPhase);
        EXPECT_EQ(label.CurrentTextColor(), expected);
        EXPECT_TRUE(label.BlinkTimer()->isActive());
        EXPECT_EQ(label.BlinkTimer()->interval(), blinkPhase ? c.intervalOn : c.intervalOff);
        const QImage shown = Grab(label);
        // More than 20 pixels of the phase's colour and none of the other one show the whole label
        // was repainted, not just its state changed.
        EXPECT_GT(PixelsNear(shown, expected).size(), 20u);
        EXPECT_TRUE(PixelsNear(shown, other).empty());
        Fire(label.BlinkTimer());
    }
}

// The name generator gives each case a test name of letters and digits only, such as On150Off350.
INSTANTIATE_TEST_SUITE_P(Intervals, RzLabelBlink,
                         ::testing::Values(BlinkCase{200, 200}, BlinkCase{150, 350}),
                         [](const auto& info) {
                             return "On" + std::to_string(info.param.intervalOn) + "Off" +
                                    std::to_string(info.param.intervalOff);
                         });

TEST(RzLabel, BlinksEveryTwoHundredMillisecondsInTheFormsColourByDefault) {
    TRzLabel label("0");
    EXPECT_FALSE(label.Blinking());
    EXPECT_EQ(label.BlinkIntervalOn(), 200);
    EXPECT_EQ(label.BlinkIntervalOff(), 200);
    // The default blink colour follows the palette's Window role. Setting Button to magenta at the
    // same time shows that Button is not the role used.
    EXPECT_EQ(label.BlinkColor(), label.palette().color(QPalette::Window));
    QPalette pal = label.palette();
    pal.setColor(QPalette::Window, Qt::cyan);
    pal.setColor(QPalette::Button, Qt::magenta);
    label.setPalette(pal);
    EXPECT_EQ(label.BlinkColor(), QColor(Qt::cyan));
    EXPECT_EQ(label.TextStyle(), TRzLabel::TTextStyle::Normal);
    EXPECT_FALSE(label.BlinkTimer()->isActive());
    // Parented to the label, so the timer is destroyed with it.
    EXPECT_EQ(label.BlinkTimer()->parent(), &label);
}

TEST(RzLabel, SwitchingBlinkingOffRestoresTheFontColourAndStopsTheTimer) {
    // Switched off in the blink phase and in the font-colour phase.
    for (const int ticks : {0, 1, 2, 3}) {
        SCOPED_TRACE(ticks);
        TRzLabel label("12345");
        label.SetFontColor(rz::clMaroon);
        label.SetBlinking(true);
        for (int i = 0; i < ticks; ++i) {
            Fire(label.BlinkTimer());
        }
        label.SetBlinking(false);
        EXPECT_FALSE(label.Blinking());
        // Once off, the label is in neither phase and shows its font colour.
        EXPECT_FALSE(label.BlinkPhaseOn());
        EXPECT_EQ(label.CurrentTextColor(), rz::clMaroon);
        EXPECT_FALSE(label.BlinkTimer()->isActive());
        // Started again, it begins with the blink colour.
        label.SetBlinking(true);
        EXPECT_TRUE(label.BlinkPhaseOn());
        label.SetBlinking(false);
    }
}

// A second SetBlinking(true) while already blinking must not restart at the blink phase. After one
// firing the label stays in the font-colour phase, with the timer still running.
TEST(RzLabel, SwitchingBlinkingOnAgainKeepsThePhase) {
    TRzLabel label("7");
    label.SetFontColor(rz::clMaroon);
    label.SetBlinking(true);
    Fire(label.BlinkTimer());
    label.SetBlinking(true);
    EXPECT_FALSE(label.BlinkPhaseOn());
    EXPECT_EQ(label.CurrentTextColor(), rz::clMaroon);
    EXPECT_TRUE(label.BlinkTimer()->isActive());
}

TEST(RzLabel, RaisedTextHasAHighlightUpLeftAndAShadowDownRightOnATransparentGround) {
    for (const auto style : {TRzLabel::TTextStyle::Normal, TRzLabel::TTextStyle::Raised}) {
        const bool raised = style == TRzLabel::TTextStyle::Raised;
        SCOPED_TRACE(raised ? "raised" : "normal");
        Backdrop form;
        form.resize(120, 60);
        // Upright stems: their highlight lies left of and above their shadow.
        TRzLabel label("IIII", &form);
        label.setGeometry(8, 8, 100, 40);
        QFont font("Arial", 20);
        font.setBold(true);
        label.setFont(font);
        label.SetFontColor(rz::clMaroon);
        label.SetTextStyle(style);
        form.show();

        const QImage shown = Grab(label);
        // The bottom-right corner shows the backdrop, so the label paints no ground of its own.
        EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() - 1), kBackdrop);
        EXPECT_GT(PixelsNear(shown, rz::clMaroon).size(), 30u);
        // A tolerance of 24 lets edge pixels blended by antialiasing count as highlight or shadow.
        const auto highlight = PixelsNear(shown, label.HighlightColor(), 24);
        const auto shadow = PixelsNear(shown, label.ShadowColor(), 24);
        if (raised) {
            ASSERT_GT(highlight.size(), 10u);
            ASSERT_GT(shadow.size(), 10u);
            // Comparing centroids instead of single pixels keeps the check stable whatever shapes
            // the font's glyphs take.
            const QPointF up = Centroid(highlight);
            const QPointF down = Centroid(shadow);
            EXPECT_LT(up.x(), down.x());
            EXPECT_LT(up.y(), down.y());
        } else {
            EXPECT_TRUE(highlight.empty());
            EXPECT_TRUE(shadow.empty());
        }
    }
}

// --- TRzButton -----------------------------------------------------------------------------------

TEST(RzColors, ConvertTheFormsColourValues) {
    struct Row {
        unsigned value;
        QColor rgb;
    };
    // The form's colour values keep red in the low byte and blue in the high byte: 0x000080 gives
    // red 128, and 15791348 is 0xF0F4F4, giving red 244, green 244 and blue 240.
    for (const Row& row :
         {Row{15791348, QColor(244, 244, 240)}, Row{16026986, QColor(106, 141, 244)},
          Row{3983359, QColor(255, 199, 60)}, Row{0x000080, QColor(128, 0, 0)}}) {
        EXPECT_EQ(rz::FromTColor(row.value), row.rgb) << row.value;
    }
}

// A new button has its fixed size and the shared face, highlight and hot-track colours, no focus
// rectangle, no modal result, is neither default nor cancel, and is not hot.
TEST(RzButton, Is75By25WithTheSharedColoursAndNoFocusRectangle) {
    TRzButton button("OK");
    EXPECT_EQ(button.size(), QSize(75, 25));
    EXPECT_EQ(button.sizeHint(), QSize(75, 25));
    EXPECT_EQ(button.Color(), QColor(244, 244, 240));
    EXPECT_EQ(button.HighlightColor(), QColor(106, 141, 244));
    EXPECT_EQ(button.HotTrackColor(), QColor(255, 199, 60));
    EXPECT_FALSE(button.ShowFocusRect());
    EXPECT_EQ(button.ModalResult(), mrNone);
    EXPECT_FALSE(button.Default());
    EXPECT_FALSE(button.Cancel());
    EXPECT_FALSE(button.IsHot());

    const QImage face = Grab(button);
    // (4,4) lies inside the face, and (1,12) on the left edge where the focus highlight and the
    // hot frame are drawn. Unfocused and not hot, both are the face colour.
    EXPECT_EQ(face.pixelColor(4, 4), QColor(244, 244, 240));
    EXPECT_EQ(face.pixelColor(1, 12), QColor(244, 244, 240));
}

TEST(RzButton, FocusShowsOnlyTheHighlightUnlessTheFocusRectangleIsOn) {
    QWidget dialog;
    auto* other = new QLineEdit(&dialog);
    auto* button = new TRzButton("OK", &dialog);
    button->move(0, 30);
    dialog.show();
    Activate(dialog);
    // Focus is moved to the line edit first, so the first grab shows the button without focus.
    other->setFocus();
    const QImage unfocused = Grab(*button);
    button->setFocus();
    ASSERT_TRUE(button->hasFocus());
    const QImage focused = Grab(*button);
    EXPECT_EQ(focused.pixelColor(1, 12), QColor(106, 141, 244));
    EXPECT_EQ(unfocused.pixelColor(1, 12), QColor(244, 244, 240));
    // Away from the highlight frame, focus changes nothing...
    EXPECT_EQ(focused.copy(2, 2, 71, 21), unfocused.copy(2, 2, 71, 21));
    // ...unless the focus rectangle is asked for.
    button->SetShowFocusRect(true);
    EXPECT_NE(Grab(*button).copy(2, 2, 71, 21), unfocused.copy(2, 2, 71, 21));
}

// The steps run in order on one button, each starting from the state the last one left. Hiding and
// showing clears the hot state. An enter while disabled does not make the button hot, yet enabling
// it again without a new enter does.
TEST(RzButton, IsHotWhileTheMouseIsOverItAndShowsTheAmberFrame) {
    struct Step {
        const char* what;
        std::function<void(TRzButton&)> act;
        bool hot;
    };
    const std::vector<Step> steps = {
        {"enter", [](TRzButton& b) { SendEnter(b); }, true},
        {"leave", [](TRzButton& b) { SendLeave(b); }, false},
        {"enter again", [](TRzButton& b) { SendEnter(b); }, true},
        {"hidden and shown", [](TRzButton& b) { b.hide(), b.show(); }, false},
        {"enter while disabled", [](TRzButton& b) { b.setEnabled(false), SendEnter(b); }, false},
        {"enabled again", [](TRzButton& b) { b.setEnabled(true); }, true},
    };
    TRzButton button("OK");
    button.show();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act(button);
        EXPECT_EQ(button.IsHot(), step.hot);
        const QImage shown = Grab(button);
        const QColor frame = step.hot ? QColor(255, 199, 60) : QColor(244, 244, 240);
        EXPECT_EQ(shown.pixelColor(1, 12), frame);
        // The point in the bottom middle where the hot frame draws its underline.
        EXPECT_EQ(shown.pixelColor(37, 22), frame);  // the underline
        // The face inside stays its colour whatever the hot state.
        EXPECT_EQ(shown.pixelColor(4, 4), QColor(244, 244, 240));
    }
}

// mrOk and mrCancel map to Accepted and Rejected, and any other value (7) passes through as the
// dialog's result. The result starts at -1, so a dialog not closed by the button would fail the
// check. The connected handler records that the dialog is still open while Click is handled, which
// shows the dialog closes only after the handler.
TEST(RzButton, ModalResultEndsTheModalDialogAfterTheClickHandler) {
    struct Row {
        int modalResult;
        int dialogResult;
    };
    for (const Row row :
         {Row{mrOk, QDialog::Accepted}, Row{mrCancel, QDialog::Rejected}, Row{7, 7}}) {
        SCOPED_TRACE(row.modalResult);
        QDialog dialog;
        dialog.setResult(-1);
        auto* button = new TRzButton("OK", &dialog);
        button->SetModalResult(row.modalResult);
        bool openDuringHandler = false;
        QObject::connect(button, &TRzButton::Click,
                         [&] { openDuringHandler = dialog.isVisible(); });
        dialog.open();
        button->click();
        EXPECT_TRUE(openDuringHandler);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), row.dialogResult);
    }
}

// When modal is false the button has mrOk, but the dialog was only shown modeless. When it is true
// the dialog is modal, but the button has mrNone. In both cases the click is signalled once and
// the dialog stays open.
TEST(RzButton, LeavesOpenADialogThatIsModelessOrWhenItHasNoModalResult) {
    for (const bool modal : {false, true}) {
        SCOPED_TRACE(modal);
        QDialog dialog;
        auto* button = new TRzButton("OK", &dialog);
        button->SetModalResult(modal ? mrNone : mrOk);
        QSignalSpy clicks(button, &TRzButton::Click);
        modal ? dialog.open() : dialog.show();
        button->click();
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_TRUE(dialog.isVisible());
    }
}

TEST(RzButton, EndsARunningExecWithItsResult) {
    QDialog dialog;
    auto* button = new TRzButton("OK", &dialog);
    button->SetModalResult(mrOk);
    // Posted before exec() starts; the second is a safety net that only acts if the first failed.
    QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        &dialog, [&] { dialog.isVisible() ? dialog.done(-5) : void(); }, Qt::QueuedConnection);
    // If the queued click fails to end exec, the second queued call ends it with -5, so the test
    // fails instead of hanging.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

// The key goes to the line edit that has the focus. Return and keypad Enter must click the default
// button, and Esc the cancel button, with each button's modal result closing the dialog.
TEST(RzButton, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    struct Row {
        const char* what;
        Qt::Key key;
        bool withCancel;
        int okClicks;
        int cancelClicks;
        int result;
    };
    for (const Row& row : {
             Row{"enter", Qt::Key_Return, true, 1, 0, QDialog::Accepted},
             Row{"keypad enter", Qt::Key_Enter, true, 1, 0, QDialog::Accepted},
             Row{"esc", Qt::Key_Escape, true, 0, 1, QDialog::Rejected},
             // Without a cancel button Esc is the dialog's own business.
             Row{"esc, no cancel button", Qt::Key_Escape, false, 0, 0, QDialog::Rejected},
         }) {
        SCOPED_TRACE(row.what);
        QDialog dialog;
        dialog.setResult(-1);
        auto* edit = new QLineEdit(&dialog);
        auto* ok = new TRzButton("OK", &dialog);
        ok->move(0, 30);
        ok->SetDefault(true);
        ok->SetModalResult(mrOk);
        auto* cancel = new TRzButton("Cancel", &dialog);
        cancel->move(80, 30);
        cancel->SetCancel(row.withCancel);
        cancel->SetModalResult(mrCancel);
        EXPECT_TRUE(ok->Default());
        EXPECT_EQ(cancel->Cancel(), row.withCancel);
        QSignalSpy okClicks(ok, &TRzButton::Click);
        QSignalSpy cancelClicks(cancel, &TRzButton::Click);
        dialog.open();
        Activate(dialog);
        edit->setFocus();
        QTest::keyClick(edit, row.key);
        EXPECT_EQ(okClicks.count(), row.okClicks);
        EXPECT_EQ(cancelClicks.count(), row.cancelClicks);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), row.result);
    }
}

// Esc must click neither a disabled cancel button nor one whose cancel flag was switched back off.
// Only the clicks are counted here, not whether the dialog closes.
TEST(RzButton, EscLeavesADisabledCancelButtonAloneAndCancelCanBeSwitchedOff) {
    for (const bool disabled : {true, false}) {
        SCOPED_TRACE(disabled);
        QDialog dialog;
        auto* edit = new QLineEdit(&dialog);
        auto* cancel = new TRzButton("Cancel", &dialog);
        cancel->move(0, 30);
        cancel->SetCancel(true);
        if (disabled) {
            cancel->setEnabled(false);
        } else {
            cancel->SetCancel(false);
        }
        QSignalSpy clicks(cancel, &TRzButton::Click);
        dialog.open();
        Activate(dialog);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_EQ(clicks.count(), 0);
    }
}

// --- TRzPanel and TPanel -------------------------------------------------------------------------

namespace {
// The ring colours at the four corners of a frame: outer top-left, inner top-left, outer
// bottom-right, inner bottom-right.
struct Rings {
    // The palette role expected on each ring. Window stands for no ring, the face showing through.
    QPalette::ColorRole outerTopLeft, innerTopLeft, outerBottomRight, innerBottomRight;
};

// Sets an 85 by 37 panel and samples the outermost column and row (x 0, y 0, the right and bottom
// edges) and the next one in, plus a centre point that must be the white face. rgb() drops alpha
// so the colours compare as opaque.
void ExpectRings(QFrame& panel, const Rings& rings) {
    panel.resize(85, 37);
    const QImage shown = Grab(panel);
    const auto pal = [&](QPalette::ColorRole role) {
        return QColor(panel.palette().color(role).rgb());
    };
    const int r = shown.width() - 1;
    const int b = shown.height() - 1;
    EXPECT_EQ(shown.pixelColor(0, 10), pal(rings.outerTopLeft));
    EXPECT_EQ(shown.pixelColor(10, 0), pal(rings.outerTopLeft));
    EXPECT_EQ(shown.pixelColor(1, 10), pal(rings.innerTopLeft));
    EXPECT_EQ(shown.pixelColor(r, 10), pal(rings.outerBottomRight));
    EXPECT_EQ(shown.pixelColor(10, b), pal(rings.outerBottomRight));
    EXPECT_EQ(shown.pixelColor(r - 1, 10), pal(rings.innerBottomRight));
    EXPECT_EQ(shown.pixelColor(40, 18), QColor(Qt::white));
}

constexpr auto Light = QPalette::Light;
constexpr auto Dark = QPalette::Dark;
constexpr auto Face = QPalette::Window;
}  // namespace

// The frame width is 2 for groove and bump, 1 for lowered and raised, and 0 for none. With a
// single ring the inner sample reads the face.
TEST(RzPanel, DrawsItsOuterBorderAroundAWhiteFace) {
    using S = TRzPanel::TFrameStyle;
    struct Row {
        const char* what;
        S style;
        int frameWidth;
        Rings rings;
    };
    for (const Row& row : {
             Row{"groove", S::Groove, 2, {Dark, Light, Light, Dark}},
             Row{"bump", S::Bump, 2, {Light, Dark, Dark, Light}},
             Row{"lowered", S::Lowered, 1, {Dark, Face, Light, Face}},
             Row{"raised", S::Raised, 1, {Light, Face, Dark, Face}},
             Row{"none", S::None, 0, {Face, Face, Face, Face}},
         }) {
        SCOPED_TRACE(row.what);
        TRzPanel panel;
        panel.SetBorderOuter(row.style);
        panel.SetColor(Qt::white);
        EXPECT_EQ(panel.BorderOuter(), row.style);
        EXPECT_EQ(panel.Color(), QColor(Qt::white));
        EXPECT_EQ(panel.frameWidth(), row.frameWidth);
        ExpectRings(panel, row.rings);
    }
}

// The frame width is the number of bevels that are not None, and the outer bevel is drawn around
// the inner one.
TEST(Panel, DrawsItsOuterBevelAroundItsInnerBevel) {
    using B = TPanel::TBevelCut;
    struct Row {
        const char* what;
        B outer, inner;
        int frameWidth;
        Rings rings;
    };
    for (const Row& row : {
             Row{"lowered outside, raised inside",
                 B::Lowered,
                 B::Raised,
                 2,
                 {Dark, Light, Light, Dark}},
             Row{"raised outside, lowered inside",
                 B::Raised,
                 B::Lowered,
                 2,
                 {Light, Dark, Dark, Light}},
             Row{"raised twice", B::Raised, B::Raised, 2, {Light, Light, Dark, Dark}},
             Row{"lowered twice", B::Lowered, B::Lowered, 2, {Dark, Dark, Light, Light}},
             Row{"raised outside only", B::Raised, B::None, 1, {Light, Face, Dark, Face}},
             Row{"lowered inside only", B::None, B::Lowered, 1, {Dark, Face, Light, Face}},
             Row{"no bevel", B::None, B::None, 0, {Face, Face, Face, Face}},
         }) {
        SCOPED_TRACE(row.what);
        TPanel panel;
        panel.SetBevelOuter(row.outer);
        panel.SetBevelInner(row.inner);
        panel.SetColor(Qt::white);
        EXPECT_EQ(panel.BevelOuter(), row.outer);
        EXPECT_EQ(panel.BevelInner(), row.inner);
        EXPECT_EQ(panel.frameWidth(), row.frameWidth);
        ExpectRings(panel, row.rings);
    }
}

// --- TRzGroupBox and TRzCheckBox -----------------------------------------------------------------

namespace {
// Left, right and bottom of the pixels of one colour.
struct Extent {
    // Left starts at INT_MAX and right and bottom at -1, so the first point sets all three. No top
    // is kept, since only the bottom is compared.
    int left = INT_MAX, right = -1, bottom = -1;
    int Width() const { return right - left + 1; }
};

Extent ExtentOf(const std::vector<QPoint>& points) {
    Extent e;
    for (const QPoint& p : points) {
        e.left = std::min(e.left, p.x());
        e.right = std::max(e.right, p.x());
        e.bottom = std::max(e.bottom, p.y());
    }
    return e;
}
}  // namespace

// With the caption at its default colour (WindowText) there is no maroon. Once it is set, the
// maroon pixels are measured with a regular and then a bold caption weight.
TEST(RzGroupBox, DrawsItsCaptionInItsOwnColourAndWeightAndLeavesTheChildrenPlain) {
    Backdrop form;
    form.resize(230, 90);
    TRzGroupBox box("General", &form);
    box.setGeometry(4, 4, 213, 69);
    // A 16-pixel font gives strokes solid enough to match maroon exactly, without tolerance.
    QFont large = box.font();  // large enough for solid strokes
    large.setPixelSize(16);
    box.setFont(large);
    auto* check = new TRzCheckBox("Enable Sound", &box);
    check->setGeometry(8, 30, 160, 20);
    form.show();

    EXPECT_EQ(box.CaptionColor(), box.palette().color(QPalette::WindowText));
    EXPECT_FALSE(box.CaptionBold());
    EXPECT_TRUE(PixelsNear(Grab(box), rz::clMaroon).empty());

    box.SetCaptionColor(rz::clMaroon);
    const auto regular = PixelsNear(Grab(box), rz::clMaroon);
    box.SetCaptionBold(true);
    const auto bold = PixelsNear(Grab(box), rz::clMaroon);
    // Bold applies only to the caption's font. The box's own font and the child check box stay
    // regular, and the child keeps black text.
    EXPECT_TRUE(box.CaptionFont().bold());
    EXPECT_FALSE(box.font().bold());
    EXPECT_FALSE(check->font().bold());
    EXPECT_EQ(check->palette().color(QPalette::WindowText), QColor(Qt::black));

    ASSERT_GT(regular.size(), 20u);
    ASSERT_GT(bold.size(), regular.size());
    // Only the caption is maroon, above the check box; bold it is wider.
    EXPECT_LT(ExtentOf(bold).bottom, check->y());
    EXPECT_GT(ExtentOf(bold).Width(), ExtentOf(regular).Width());
}

TEST(RzCheckBox, HasTheOptionsColoursAndATickOnlyWhenChecked) {
    Backdrop form;
    form.resize(130, 30);
    TRzCheckBox check("Enable Sound", &form);
    check.setGeometry(8, 8, 109, 17);
    form.show();
    EXPECT_EQ(check.FrameColor(), QColor(28, 81, 128));
    EXPECT_EQ(check.HighlightColor(), QColor(33, 161, 33));
    EXPECT_EQ(check.HotTrackColor(), QColor(255, 199, 60));
    EXPECT_FALSE(check.font().bold());
    EXPECT_EQ(check.palette().color(QPalette::WindowText), QColor(Qt::black));

    // BoxRect is where the square is drawn; the frame colour is sampled at the middle of its left
    // and top edges.
    const QRect box = check.BoxRect();
    // False, true and false again: the tick must disappear when the box is unchecked after being
    // checked.
    for (const bool checked : {false, true, false}) {
        SCOPED_TRACE(checked);
        check.setChecked(checked);
        const QImage shown = Grab(check);
        EXPECT_EQ(shown.pixelColor(box.left(), box.center().y()), QColor(28, 81, 128));
        EXPECT_EQ(shown.pixelColor(box.center().x(), box.top()), QColor(28, 81, 128));
        const auto tick = PixelsNear(shown.copy(box), QColor(33, 161, 33));
        // More than five tick-coloured pixels inside the box count as a tick.
        EXPECT_EQ(tick.size() > 5, checked);
        // The caption is black, beside the box.
        const auto caption = PixelsNear(shown, Qt::black);
        ASSERT_FALSE(caption.empty());
        // The black caption's centroid lies right of the box.
        EXPECT_GT(Centroid(caption).x(), box.right());
    }
}

TEST(RzCheckBox, IsHotWhileTheMouseIsOverItAndTogglesFromItsCaption) {
    TRzCheckBox check("Enable Sound");
    check.resize(109, 17);
    check.show();
    const QRect box = check.BoxRect();
    // One pixel inside the box's left edge, on the ring that takes the hot-track colour.
    const QPoint ring(box.left() + 1, box.center().y());
    struct Step {
        const char* what;
        std::function<void()> act;
        bool hot;
    };
    for (const Step& step : std::vector<Step>{
             {"enter", [&] { SendEnter(check); }, true},
             {"leave", [&] { SendLeave(check); }, false},
             {"enter again", [&] { SendEnter(check); }, true},
             {"hidden and shown", [&] { check.hide(), check.show(); }, false},
         }) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(check.IsHot(), step.hot);
        const QColor ringColour = Grab(check).pixelColor(ring);
        EXPECT_EQ(ringColour == QColor(255, 199, 60), step.hot);
    }

    // A click at (60,8), on the caption right of the box, checks the box; a click on the box
    // itself unchecks it.
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(60, 8));
    EXPECT_TRUE(check.isChecked());
    QTest::mouseClick(&check, Qt::LeftButton, {}, box.center());
    EXPECT_FALSE(check.isChecked());
}

// --- TRzSpinner ----------------------------------------------------------------------------------

TEST(RzSpinner, KeepsItsValueWithinMinAndMax) {
    struct Row {
        int set;
        int shown;
    };
    TRzSpinner spinner;
    spinner.SetMin(4);
    spinner.SetMax(7);
    spinner.SetValue(5);
    // Values below 4 or above 7 are held at the nearest bound: 3 and -100 give 4, and 9 and 1000
    // give 7.
    for (const Row row : {Row{6, 6}, Row{3, 4}, Row{9, 7}, Row{-100, 4}, Row{1000, 7}, Row{4, 4}}) {
        spinner.SetValue(row.set);
        EXPECT_EQ(spinner.Value(), row.shown) << row.set;
    }
    EXPECT_EQ(spinner.Min(), 4);
    EXPECT_EQ(spinner.Max(), 7);
    EXPECT_EQ(spinner.Increment(), 1);
    EXPECT_EQ(spinner.width(), 65);
    EXPECT_EQ(spinner.sizeHint().width(), 65);
}

// Changed is counted only when the value really changes. Setting the same value, clamping to the
// value it already has, or stepping up at the maximum adds none, while lowering the maximum below
// the value drags the value down and signals once.
TEST(RzSpinner, StepsByItsIncrementAndSignalsEveryChange) {
    TRzSpinner spinner;
    spinner.SetMin(4);
    spinner.SetMax(7);
    spinner.SetValue(7);
    QSignalSpy changes(&spinner, &TRzSpinner::Changed);
    struct Step {
        const char* what;
        std::function<void()> act;
        int value;
        int changes;
    };
    for (const Step& step : std::vector<Step>{
             {"set by code", [&] { spinner.SetValue(5); }, 5, 1},
             {"set to the same value", [&] { spinner.SetValue(5); }, 5, 1},
             {"clamped to the bound", [&] { spinner.SetValue(0); }, 4, 2},
             {"clamped again to the same", [&] { spinner.SetValue(-3); }, 4, 2},
             {"up arrow", [&] { QTest::keyClick(&spinner, Qt::Key_Up); }, 5, 3},
             {"step up", [&] { spinner.stepUp(); }, 6, 4},
             {"step up to max", [&] { spinner.stepUp(); }, 7, 5},
             {"step up past max", [&] { spinner.stepUp(); }, 7, 5},
             {"down arrow", [&] { QTest::keyClick(&spinner, Qt::Key_Down); }, 6, 6},
             {"range narrowed below the value", [&] { spinner.SetMax(5); }, 5, 7},
         }) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(spinner.Value(), step.value);
        EXPECT_EQ(changes.count(), step.changes);
    }
}

// --- TRzTrackBar ---------------------------------------------------------------------------------

TEST(RzTrackBar, IsVerticalFromZeroAtTheBottomToTwoAtTheTop) {
    Backdrop form;
    form.resize(133, 73);
    TRzTrackBar bar(&form);
    bar.setGeometry(12, 16, 49, 53);
    form.show();
    EXPECT_EQ(bar.orientation(), Qt::Vertical);
    EXPECT_EQ(bar.Min(), 0);
    EXPECT_EQ(bar.Max(), 2);
    EXPECT_EQ(bar.Position(), 0);

    std::vector<int> thumbY;
    for (const int position : {0, 1, 2}) {
        bar.SetPosition(position);
        const QRect thumb = bar.ThumbRect();
        ASSERT_TRUE(bar.rect().contains(thumb));
        thumbY.push_back(thumb.center().y());
        // A box: straight light and dark edges up to its corners.
        const QImage shown = Grab(bar);
        // rgb() drops alpha, so the opaque pixels of the grab compare equal.
        const QColor light = bar.palette().color(QPalette::Light).rgb();
        const QColor shadow = bar.palette().color(QPalette::Shadow).rgb();
        // adjusted moves the bottom-right corner onto the last pixel inside the thumb, whose four
        // corners are then sampled.
        const QRect box = thumb.adjusted(0, 0, -1, -1);
        EXPECT_EQ(shown.pixelColor(box.topLeft()), light);
        EXPECT_EQ(shown.pixelColor(box.bottomRight()), shadow);
        // The top-right and bottom-left corners are the dark colour too, so the light edge runs
        // only along the top and left up to the corners.
        EXPECT_EQ(shown.pixelColor(box.topRight()), shadow);
        EXPECT_EQ(shown.pixelColor(box.bottomLeft()), shadow);
        EXPECT_EQ(shown.pixelColor(box.center()), rz::kButtonFace);
    }
    // A larger position puts the thumb higher, at a smaller y: 0 at the bottom, 2 at the top.
    EXPECT_GT(thumbY[0], thumbY[1]);
    EXPECT_GT(thumbY[1], thumbY[2]);
}

TEST(RzTrackBar, SignalsEveryChangeOfPosition) {
    TRzTrackBar bar;
    bar.resize(49, 53);
    QSignalSpy changes(&bar, &TRzTrackBar::Changed);
    struct Step {
        const char* what;
        std::function<void()> act;
        int position;
        int changes;
    };
    for (const Step& step : std::vector<Step>{
             {"set by code", [&] { bar.SetPosition(2); }, 2, 1},
             {"set to the same", [&] { bar.SetPosition(2); }, 2, 1},
             {"down arrow", [&] { QTest::keyClick(&bar, Qt::Key_Down); }, 1, 2},
             {"set beyond the range", [&] { bar.SetPosition(9); }, 2, 3},
             {"back where it was", [&] { bar.SetPosition(1); }, 1, 4},
             {"set below the range", [&] { bar.SetPosition(-4); }, 0, 5},
             {"up arrow", [&] { QTest::keyClick(&bar, Qt::Key_Up); }, 1, 6},
         }) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(bar.Position(), step.position);
        EXPECT_EQ(changes.count(), step.changes);
    }
}

namespace {
// What a control looks like before and after it takes the focus from the keyboard.
std::pair<QImage, QImage> FocusLooks(QWidget& control, QWidget& shown) {
    // A window holding a line edit that takes the focus first, so that Tab then moves the focus
    // onto the control.
    QWidget window;
    auto* other = new QLineEdit(&window);
    control.setParent(&window);
    control.move(0, 30);
    window.resize(320, 200);
    window.show();
    Activate(window);
    other->setFocus();
    const QImage before = Grab(shown);
    QTest::keyClick(other, Qt::Key_Tab);
    EXPECT_TRUE(shown.hasFocus());
    const QImage after = Grab(shown);
    // The control is taken back out before the window is destroyed, since the window would
    // otherwise delete the caller's control with it.
    control.setParent(nullptr);
    return {before, after};
}
}  // namespace

TEST(RzTrackBar, ShowsNoFocusRectangle) {
    TRzTrackBar bar;
    bar.resize(49, 53);
    const auto [before, after] = FocusLooks(bar, bar);
    EXPECT_EQ(after, before);
    // The plain slider of the style does show its focus.
    QSlider plain(Qt::Vertical);
    plain.resize(49, 53);
    const auto [plainBefore, plainAfter] = FocusLooks(plain, plain);
    EXPECT_NE(plainAfter, plainBefore);
}

// --- TRzPageControl ------------------------------------------------------------------------------

TEST(RzPageControl, HoldsCaptionedPagesAndShowsTheActiveOne) {
    QDialog dialog;
    dialog.resize(424, 293);
    TRzPageControl pages(&dialog);
    pages.setGeometry(4, 4, 417, 253);
    const QStringList captions = {"Beginner", "Intermediate", "Expert"};
    std::vector<TRzTabSheet*> sheets;
    for (const QString& caption : captions) {
        sheets.push_back(pages.AddPage(caption));
    }
    dialog.show();
    ASSERT_EQ(pages.PageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(pages.Pages(i), sheets[size_t(i)]);
        EXPECT_EQ(sheets[size_t(i)]->Caption(), captions[i]);
        EXPECT_EQ(pages.tabText(i), captions[i]);
        // Each tab is 19 pixels high.
        EXPECT_EQ(pages.tabBar()->tabRect(i).height(), 19);
    }
    // An index past the last page gives nullptr.
    EXPECT_EQ(pages.Pages(3), nullptr);
    EXPECT_EQ(pages.ActivePageIndex(), 0);
    // Going back to a page already shown (2 at the end) must hide the others again.
    for (const int index : {2, 1, 0, 2}) {
        pages.SetActivePageIndex(index);
        EXPECT_EQ(pages.ActivePageIndex(), index);
        EXPECT_EQ(pages.currentWidget(), sheets[size_t(index)]);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sheets[size_t(i)]->isVisible(), i == index) << index << " " << i;
        }
    }
}

TEST(RzPageControl, ShowsNoFocusRectangleOnItsTabs) {
    TRzPageControl pages;
    pages.resize(300, 120);
    pages.AddPage("Beginner");
    pages.AddPage("Expert");
    // The focus lands on the tab bar, so the bar is the widget grabbed before and after.
    const auto [before, after] = FocusLooks(pages, *pages.tabBar());
    EXPECT_EQ(after, before);
    // The plain tab widget of the style does show its focus.
    QTabWidget plain;
    plain.resize(300, 120);
    plain.addTab(new QWidget, "Beginner");
    plain.addTab(new QWidget, "Expert");
    const auto [plainBefore, plainAfter] = FocusLooks(plain, *plain.tabBar());
    EXPECT_NE(plainAfter, plainBefore);
}
