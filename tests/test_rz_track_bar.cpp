/*
 * Checks that TRzTrackBar is a vertical slider ranging from 0 to 2, with position 0 at the bottom.
 * At each position the thumb must fit inside the bar and be painted as a box: a light top-left
 * corner, shadowed other corners and a button-face centre. Changed must be emitted for each real
 * change of position, from code or from the arrow keys, with positions outside the range clamped.
 * Unlike a plain QSlider of the same style, the bar shows no change when it takes focus.
 */
#include <gmock/gmock.h>

#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <functional>
#include <vector>

#include "ControlDriver.h"
#include "platform/RzColors.h"
#include "platform/RzTrackBar.h"

using namespace controls;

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
        // ASSERT rather than EXPECT, so that the pixel checks below never read a thumb lying
        // outside the grabbed image.
        ASSERT_TRUE(bar.rect().contains(thumb));
        thumbY.push_back(thumb.center().y());
        // A box: straight light and dark edges up to its corners.
        const QImage shown = Grab(bar);
        // Converting through rgb() drops alpha, which makes the palette colours comparable with
        // the opaque pixels of the grab.
        const QColor light = bar.palette().color(QPalette::Light).rgb();
        const QColor shadow = bar.palette().color(QPalette::Shadow).rgb();
        // The corners checked lie one pixel in from the thumb's right and bottom edges.
        const QRect box = thumb.adjusted(0, 0, -1, -1);
        EXPECT_EQ(shown.pixelColor(box.topLeft()), light);
        EXPECT_EQ(shown.pixelColor(box.bottomRight()), shadow);
        EXPECT_EQ(shown.pixelColor(box.topRight()), shadow);
        EXPECT_EQ(shown.pixelColor(box.bottomLeft()), shadow);
        EXPECT_EQ(shown.pixelColor(box.center()), rz::kButtonFace);
    }
    // A higher position must put the thumb higher on screen, that is, at a smaller y.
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
    // Steps share one bar, and the counts are running totals. Setting 9 from 1 clamps to 2 and
    // counts, because the position really moved. Setting -4 from 1 clamps to 0.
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

TEST(RzTrackBar, ShowsNoFocusRectangle) {
    TRzTrackBar bar;
    bar.resize(49, 53);
    // Equal looks before and after focus mean that focusing draws nothing. The QSlider check below
    // shows that this comparison does detect a focus mark.
    const auto [before, after] = FocusLooks(bar, bar);
    EXPECT_EQ(after, before);
    // The plain slider of the style does show its focus.
    QSlider plain(Qt::Vertical);
    plain.resize(49, 53);
    const auto [plainBefore, plainAfter] = FocusLooks(plain, plain);
    EXPECT_NE(plainAfter, plainBefore);
}
