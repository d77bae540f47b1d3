/*
 * Checks how TRzGroupBox draws its caption. CaptionColor defaults to the palette's WindowText, and
 * SetCaptionColor and SetCaptionBold change only the caption, leaving the box font and a child
 * check box plain. CaptionWidth must cover the drawn caption. Maroon pixels found with PixelsNear
 * are reduced to an Extent so that positions and widths can be compared.
 */
#include <gmock/gmock.h>

#include <QFont>
#include <algorithm>
#include <climits>
#include <vector>

#include "ControlDriver.h"
#include "platform/RzCheckBox.h"
#include "platform/RzColors.h"
#include "platform/RzGroupBox.h"

using namespace controls;

namespace {
// Left, right and bottom of the pixels of one colour.
struct Extent {
    // These are sentinels: left starts above any x, while right and bottom start below any. For an
    // empty point list, Width() therefore comes out negative.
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

TEST(RzGroupBox, DrawsItsCaptionInItsOwnColourAndWeightAndLeavesTheChildrenPlain) {
    Backdrop form;
    form.resize(230, 90);
    TRzGroupBox box("General", &form);
    box.setGeometry(4, 4, 213, 69);
    QFont large = box.font();  // large enough for solid strokes
    large.setPixelSize(16);
    box.setFont(large);
    auto* check = new TRzCheckBox("Enable Sound", &box);
    check->setGeometry(8, 30, 160, 20);
    form.show();

    EXPECT_EQ(box.CaptionColor(), box.palette().color(QPalette::WindowText));
    EXPECT_FALSE(box.CaptionBold());
    // Before the colour is set, no maroon pixel exists, so any maroon pixel found later can only
    // come from the caption.
    EXPECT_TRUE(PixelsNear(Grab(box), rz::clMaroon).empty());

    box.SetCaptionColor(rz::clMaroon);
    const auto regular = PixelsNear(Grab(box), rz::clMaroon);
    box.SetCaptionBold(true);
    const auto bold = PixelsNear(Grab(box), rz::clMaroon);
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

TEST(RzGroupBox, CaptionWidthHoldsTheWholeCaptionInItsWeight) {
    Backdrop form;
    form.resize(420, 60);
    TRzGroupBox box("Die zehn besten Tumbixer", &form);
    box.setGeometry(4, 4, 400, 50);
    QFont large = box.font();
    large.setPixelSize(16);
    box.setFont(large);
    box.SetCaptionColor(rz::clMaroon);
    form.show();

    const int regular = box.CaptionWidth();
    const Extent drawn = ExtentOf(PixelsNear(Grab(box), rz::clMaroon));
    ASSERT_GT(drawn.Width(), 100);
    // As much room after the caption as before it.
    EXPECT_GE(regular, drawn.right + 1 + drawn.left);
    EXPECT_LE(regular, drawn.right + 1 + drawn.left + 8);
    box.SetCaptionBold(true);
    EXPECT_GT(box.CaptionWidth(), regular);
    // With bold on, CaptionWidth must grow and still reach past the right edge of the wider drawn
    // caption.
    EXPECT_GT(box.CaptionWidth(), ExtentOf(PixelsNear(Grab(box), rz::clMaroon)).right);
}
