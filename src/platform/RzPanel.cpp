/*
 * Maps the border settings of TRzPanel and TPanel onto QFrame's shape, shadow and line width, so
 * QFrame paints every border. Apply writes one FrameLook to the frame. Fill gives the face colour
 * through the Window role and turns on background filling. TRzPanel picks one look per TFrameStyle
 * and can also draw zoomed. TPanel works out its look from both bevels again whenever either of
 * them changes.
 */
#include "platform/RzPanel.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>

#include "platform/Fonts.h"
#include "platform/PaintBox.h"

// QFrame draws every ring we need: a panel shape is one or two rings of the same cut, a box shape
// with a sunken shadow is a groove and with a raised shadow a bump.
namespace {
struct FrameLook {
    QFrame::Shape shape;
    QFrame::Shadow shadow;
    int lineWidth;
};

void Apply(QFrame& frame, const FrameLook& look) {
    frame.setFrameShape(look.shape);
    frame.setFrameShadow(look.shadow);
    frame.setLineWidth(look.lineWidth);
    // With no mid line, a sunken or raised Box is two one-pixel rings, which is the groove or
    // bump.
    frame.setMidLineWidth(0);
}

void Fill(QFrame& frame, const QColor& color) {
    platform::SetColor(frame, QPalette::Window, color);
    // Background filling makes Qt paint the Window colour behind the frame, which is also what
    // Color() reads back.
    frame.setAutoFillBackground(true);
}
}  // namespace

TRzPanel::TRzPanel(QWidget* parent) : QFrame(parent) {
    // The face starts in the palette's Button colour.
    Fill(*this, palette().color(QPalette::Button));
    // Applies the default Raised look, one ring.
    SetBorderOuter(FBorderOuter);
}

void TRzPanel::SetBorderOuter(TFrameStyle style) {
    FBorderOuter = style;
    switch (style) {
        case TFrameStyle::None:
            Apply(*this, {QFrame::NoFrame, QFrame::Plain, 0});
            break;
        case TFrameStyle::Flat:
            Apply(*this, {QFrame::Box, QFrame::Plain, 1});
            break;
        case TFrameStyle::Lowered:
            Apply(*this, {QFrame::Panel, QFrame::Sunken, 1});
            break;
        case TFrameStyle::Raised:
            Apply(*this, {QFrame::Panel, QFrame::Raised, 1});
            break;
        case TFrameStyle::Groove:
            Apply(*this, {QFrame::Box, QFrame::Sunken, 1});
            break;
        case TFrameStyle::Bump:
            Apply(*this, {QFrame::Box, QFrame::Raised, 1});
            break;
    }
}

void TRzPanel::SetColor(const QColor& color) {
    Fill(*this, color);
}

void TRzPanel::SetZoom(int zoom) {
    if (zoom != FZoom) {
        FZoom = zoom;
        update();
    }
}

void TRzPanel::paintEvent(QPaintEvent* event) {
    // At zoom 1, QFrame paints everything itself.
    if (FZoom == 1) {
        QFrame::paintEvent(event);
        return;
    }
    // What QFrame draws, on the panel's size at zoom 1.
    platform::PaintZoomed(*this, event->region(), FZoom, Color(),
                          [this](QPainter& painter, const QRect& area) {
                              QStyleOptionFrame option;
                              initStyleOption(&option);
                              // Draws QFrame's border with the option's rectangle swapped for the
                              // unzoomed area that PaintZoomed supplies; the background is filled
                              // with Color().
                              option.rect = area;
                              style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
                          });
}

TPanel::TPanel(QWidget* parent) : QFrame(parent) {
    Fill(*this, palette().color(QPalette::Button));
    // The defaults, a raised outer bevel and no inner one, give a one-pixel raised panel.
    ApplyBevels();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
    FBevelOuter = cut;
    ApplyBevels();
}

void TPanel::SetBevelInner(TBevelCut cut) {
    FBevelInner = cut;
    ApplyBevels();
}

void TPanel::SetColor(const QColor& color) {
    Fill(*this, color);
}

void TPanel::ApplyBevels() {
    using enum TBevelCut;
    const auto shadow = [](TBevelCut cut) {
        return cut == Lowered ? QFrame::Sunken : QFrame::Raised;
    };
    // With both bevels absent there is no border at all.
    if (FBevelOuter == None && FBevelInner == None) {
        Apply(*this, {QFrame::NoFrame, QFrame::Plain, 0});
    } else if (FBevelOuter == None || FBevelInner == None) {
        // With one bevel absent, the frame is a single ring in the other bevel's cut. Example:
        // outer None and inner Lowered gives a sunken panel one pixel wide.
        Apply(*this, {QFrame::Panel, shadow(FBevelOuter == None ? FBevelInner : FBevelOuter), 1});
    } else if (FBevelOuter == FBevelInner) {
        // With the same cut twice, the frame is one panel two pixels wide, both rings lit the same
        // way.
        Apply(*this, {QFrame::Panel, shadow(FBevelOuter), 2});
    } else {
        // A lowered ring around a raised one is a groove, the reverse a bump.
        Apply(*this, {QFrame::Box, shadow(FBevelOuter), 1});
    }
}
