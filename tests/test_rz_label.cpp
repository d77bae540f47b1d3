/*
 * Checks TRzLabel blinking and raised text. Blinking runs on a single-shot timer owned by the
 * label. Each Fire from ControlDriver.h ends a phase, swaps between BlinkColor and the font
 * colour, and restarts the timer with the next phase's interval. A parameterised suite runs the
 * blink cycle for equal and unequal intervals. Other tests check the defaults, stopping and
 * restarting, and the highlight and shadow drawn for the Raised style.
 */
#include <gmock/gmock.h>

#include <QFont>
#include <QPalette>
#include <string>

#include "ControlDriver.h"
#include "platform/RzColors.h"
#include "platform/RzLabel.h"

using namespace controls;

// Each case holds one pair of phase lengths in milliseconds.
struct BlinkCase {
    int intervalOn;
    int intervalOff;
};

// This PrintTo overload lets gtest show the parameter readably in failure messages.
void PrintTo(const BlinkCase& c, std::ostream* os) {
    *os << "on " << c.intervalOn << " ms, off " << c.intervalOff << " ms";
}

class RzLabelBlink : public ::testing::TestWithParam<BlinkCase> {};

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
    // The blink and font colours differ, so the grabbed pixels reveal which phase is being drawn.
    label.SetBlinkColor(rz::kButtonFace);
    label.SetBlinkIntervalOn(c.intervalOn);
    label.SetBlinkIntervalOff(c.intervalOff);
    form.show();

    EXPECT_FALSE(label.BlinkTimer()->isActive());
    EXPECT_EQ(label.CurrentTextColor(), rz::clMaroon);

    // Switching blinking on enters the blink phase at once, which is why step 0 expects the blink
    // colour with intervalOn.
    label.SetBlinking(true);
    EXPECT_TRUE(label.Blinking());
    EXPECT_TRUE(label.BlinkTimer()->isSingleShot());
    // After each event of the timer: the colour drawn and the length of the new phase.
    for (int step = 0; step < 6; ++step) {
        SCOPED_TRACE(step);
        // Even steps are blink phases. With 150 and 350, step 0 shows the blink colour for 150 ms,
        // step 1 shows maroon for 350 ms, and step 2 shows the blink colour again.
        const bool blinkPhase = step % 2 == 0;
        const QColor expected = blinkPhase ? rz::kButtonFace : rz::clMaroon;
        const QColor other = blinkPhase ? rz::clMaroon : rz::kButtonFace;
        EXPECT_EQ(label.BlinkPhaseOn(), blinkPhase);
        EXPECT_EQ(label.CurrentTextColor(), expected);
        EXPECT_TRUE(label.BlinkTimer()->isActive());
        EXPECT_EQ(label.BlinkTimer()->interval(), blinkPhase ? c.intervalOn : c.intervalOff);
        const QImage shown = Grab(label);
        EXPECT_GT(PixelsNear(shown, expected).size(), 20u);
        // No pixel of the other colour may appear, so only one colour is drawn in each phase.
        EXPECT_TRUE(PixelsNear(shown, other).empty());
        Fire(label.BlinkTimer());
    }
}

// The name generator gives test names such as On150Off350.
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
    // BlinkColor follows the palette's Window role, not its Button role; setting the two roles to
    // different colours shows this.
    EXPECT_EQ(label.BlinkColor(), label.palette().color(QPalette::Window));
    QPalette pal = label.palette();
    pal.setColor(QPalette::Window, Qt::cyan);
    pal.setColor(QPalette::Button, Qt::magenta);
    label.setPalette(pal);
    EXPECT_EQ(label.BlinkColor(), QColor(Qt::cyan));
    EXPECT_EQ(label.TextStyle(), TRzLabel::TTextStyle::Normal);
    EXPECT_FALSE(label.BlinkTimer()->isActive());
    // The timer is a child of the label, so it is deleted with the label.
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
        EXPECT_FALSE(label.BlinkPhaseOn());
        EXPECT_EQ(label.CurrentTextColor(), rz::clMaroon);
        EXPECT_FALSE(label.BlinkTimer()->isActive());
        // Started again, it begins with the blink colour.
        label.SetBlinking(true);
        EXPECT_TRUE(label.BlinkPhaseOn());
        label.SetBlinking(false);
    }
}

TEST(RzLabel, SwitchingBlinkingOnAgainKeepsThePhase) {
    TRzLabel label("7");
    label.SetFontColor(rz::clMaroon);
    label.SetBlinking(true);
    // After one tick the label is in the font-colour phase. A second SetBlinking(true) must leave
    // it there, with the timer still running.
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
        // The bottom-right pixel shows the backdrop, so the label paints no background of its own.
        EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() - 1), kBackdrop);
        EXPECT_GT(PixelsNear(shown, rz::clMaroon).size(), 30u);
        const auto highlight = PixelsNear(shown, label.HighlightColor(), 24);
        const auto shadow = PixelsNear(shown, label.ShadowColor(), 24);
        if (raised) {
            ASSERT_GT(highlight.size(), 10u);
            ASSERT_GT(shadow.size(), 10u);
            // Comparing centroids places the highlight as a whole up and left of the shadow.
            const QPointF up = Centroid(highlight);
            const QPointF down = Centroid(shadow);
            EXPECT_LT(up.x(), down.x());
            EXPECT_LT(up.y(), down.y());
        } else {
            // The Normal style draws neither colour at all.
            EXPECT_TRUE(highlight.empty());
            EXPECT_TRUE(shadow.empty());
        }
    }
}
