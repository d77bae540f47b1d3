/*
 * Checks TRzCheckBox: its frame, highlight and hot-track colours, a green tick drawn only while
 * checked, and a plain black caption right of the box. It also checks hover tracking and toggling
 * by clicking either the caption or the box. Drawn pixels are read with Grab and PixelsNear from
 * ControlDriver.h, and BoxRect locates the box in widget coordinates.
 */
#include <gmock/gmock.h>

#include <QTest>
#include <functional>
#include <vector>

#include "ControlDriver.h"
#include "platform/RzCheckBox.h"

using namespace controls;

TEST(RzCheckBox, HasTheOptionsColoursAndATickOnlyWhenChecked) {
    // Backdrop gives the check box a parent form to be drawn against.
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

    const QRect box = check.BoxRect();
    // Going false, true, false also checks that unchecking removes the tick again.
    for (const bool checked : {false, true, false}) {
        SCOPED_TRACE(checked);
        check.setChecked(checked);
        const QImage shown = Grab(check);
        EXPECT_EQ(shown.pixelColor(box.left(), box.center().y()), QColor(28, 81, 128));
        EXPECT_EQ(shown.pixelColor(box.center().x(), box.top()), QColor(28, 81, 128));
        const auto tick = PixelsNear(shown.copy(box), QColor(33, 161, 33));
        // More than five near-green pixels inside the box count as a tick, so a few stray blended
        // pixels cannot pass as one.
        EXPECT_EQ(tick.size() > 5, checked);
        // The caption is black, beside the box.
        const auto caption = PixelsNear(shown, Qt::black);
        ASSERT_FALSE(caption.empty());
        // The caption's centroid must lie right of the box's right edge.
        EXPECT_GT(Centroid(caption).x(), box.right());
    }
}

TEST(RzCheckBox, IsHotWhileTheMouseIsOverItAndTogglesFromItsCaption) {
    TRzCheckBox check("Enable Sound");
    check.resize(109, 17);
    check.show();
    const QRect box = check.BoxRect();
    // The ring point lies one pixel inside the box's left edge at mid-height, where the hot colour
    // is expected.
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
        // Hiding and showing clears the hot state without any leave event being sent.
        EXPECT_EQ(ringColour == QColor(255, 199, 60), step.hot);
    }

    // Point (60, 8) lies in the caption, right of the box, so clicking the text toggles the box
    // too.
    QTest::mouseClick(&check, Qt::LeftButton, {}, QPoint(60, 8));
    EXPECT_TRUE(check.isChecked());
    QTest::mouseClick(&check, Qt::LeftButton, {}, box.center());
    EXPECT_FALSE(check.isChecked());
}
