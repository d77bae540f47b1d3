/*
 * Checks the frames drawn by TRzPanel, which has a single outer border style, and by TPanel, which
 * has separate outer and inner bevels. Each row names the palette roles expected on the outer and
 * inner rings at the top-left and bottom-right. ExpectRings resizes the panel, grabs it, and
 * compares those pixels plus a white one in the middle. frameWidth is also checked: 2 for two
 * rings, 1 for one, 0 for none.
 */
#include <gmock/gmock.h>

#include "ControlDriver.h"
#include "platform/RzPanel.h"

using namespace controls;

namespace {
// The ring colours at the four corners of a frame: outer top-left, inner top-left, outer
// bottom-right, inner bottom-right.
struct Rings {
    QPalette::ColorRole outerTopLeft, innerTopLeft, outerBottomRight, innerBottomRight;
};

// Column 0 and row 0 carry the outer top-left ring, and column 1 the inner one. The last column
// and row carry the outer bottom-right ring, and one pixel in from them the inner one. Point (40,
// 18) lies inside every frame of an 85 by 37 panel.
void ExpectRings(QFrame& panel, const Rings& rings) {
    panel.resize(85, 37);
    const QImage shown = Grab(panel);
    const auto pal = [&](QPalette::ColorRole role) {
        // Rebuilding the colour from rgb() forces full opacity, matching the opaque pixels of the
        // grab.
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
// Face is the Window role, the colour shown where a ring is not drawn.
constexpr auto Face = QPalette::Window;
}  // namespace

TEST(RzPanel, DrawsItsOuterBorderAroundAWhiteFace) {
    using S = TRzPanel::TFrameStyle;
    struct Row {
        const char* what;
        S style;
        int frameWidth;
        Rings rings;
    };
    for (const Row& row : {
             // Groove is dark then light at the top-left and the reverse at the bottom-right, and
             // Bump is its opposite. Single-ring styles leave the inner ring in the face colour.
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

TEST(Panel, DrawsItsOuterBevelAroundItsInnerBevel) {
    using B = TPanel::TBevelCut;
    struct Row {
        const char* what;
        B outer, inner;
        int frameWidth;
        Rings rings;
    };
    for (const Row& row : {
             // Each bevel supplies one ring. Raised is light at the top-left and dark at the
             // bottom-right, and Lowered is the reverse. So lowered outside with raised inside
             // matches the groove row above.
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
