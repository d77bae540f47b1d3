/*
 * Draws the label's text itself instead of through QLabel. PaintText takes its font from PaintFont
 * and its colour from the blink phase, and adds the raised copies. paintEvent either draws into
 * the contents rectangle or, above zoom 1, passes PaintText to platform::PaintZoomed. Blinking is
 * a chain of single-shot timer runs: StartPhase sets a phase and times its length, and EndPhase
 * starts the opposite phase for as long as blinking stays on.
 */
#include "platform/RzLabel.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include "platform/Fonts.h"
#include "platform/PaintBox.h"

TRzLabel::TRzLabel(QWidget* parent) : TRzLabel(QString(), parent) {}

TRzLabel::TRzLabel(const QString& caption, QWidget* parent)
    : QLabel(caption, parent), FBlinkTimer(new QTimer(this)) {
    // Plain text, so the caption is shown exactly as given.
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    FBlinkTimer->setSingleShot(true);
    // Each timeout ends the current phase.
    connect(FBlinkTimer, &QTimer::timeout, this, &TRzLabel::EndPhase);
}

QColor TRzLabel::FontColor() const {
    return palette().color(QPalette::WindowText);
}

void TRzLabel::SetFontColor(const QColor& color) {
    // The colour is stored in the palette's window text, which is where FontColor reads it back
    // from.
    platform::SetTextColor(*this, color);
    update();
}

void TRzLabel::SetTextStyle(TTextStyle style) {
    FTextStyle = style;
    update();
}

void TRzLabel::SetShrinkToFit(bool shrink) {
    FShrinkToFit = shrink;
    update();
}

QFont TRzLabel::PaintFont() const {
    QFont shown = font();
    // Shrinking is off, or the text wraps: the label's own font is kept.
    if (!FShrinkToFit || wordWrap()) {
        return shown;
    }
    // The raised copies reach a pixel further right; a zoomed label draws at its size at zoom 1.
    const int room = contentsRect().width() / FZoom - (FTextStyle == TTextStyle::Raised ? 1 : 0);
    // Steps down one pixel at a time until the text's advance fits the room or the size reaches 1.
    for (int pixels = QFontInfo(shown).pixelSize();
         pixels > 1 && QFontMetrics(shown).horizontalAdvance(text()) > room; --pixels) {
        shown.setPixelSize(pixels - 1);
    }
    return shown;
}

QColor TRzLabel::HighlightColor() const {
    return palette().color(QPalette::Light);
}

QColor TRzLabel::ShadowColor() const {
    return palette().color(QPalette::Dark);
}

void TRzLabel::SetBlinking(bool blinking) {
    // A repeated call with the same value does nothing, so it does not restart the current phase.
    if (blinking == FBlinking) {
        return;
    }
    FBlinking = blinking;
    if (blinking) {
        // Blinking opens with the blink-colour phase at once.
        StartPhase(true);
    } else {
        // Stopping the timer ends the chain; BlinkPhaseOn is already false because FBlinking is
        // off.
        FBlinkTimer->stop();
        update();
    }
}

QColor TRzLabel::BlinkColor() const {
    // The button face is the colour forms stand on, which Qt paints with the Window role.
    return FBlinkColor.value_or(palette().color(QPalette::Window));
}

void TRzLabel::SetBlinkColor(const QColor& color) {
    FBlinkColor = color;
    update();
}

QColor TRzLabel::CurrentTextColor() const {
    return BlinkPhaseOn() ? BlinkColor() : FontColor();
}

void TRzLabel::EndPhase() {
    if (FBlinking) {
        StartPhase(!FPhaseOn);
    }
}

void TRzLabel::StartPhase(bool on) {
    FPhaseOn = on;
    // Each phase reads its interval when it starts, so a changed interval takes effect from the
    // next phase.
    FBlinkTimer->start(on ? FBlinkIntervalOn : FBlinkIntervalOff);
    update();
}

void TRzLabel::SetZoom(int zoom) {
    if (zoom != FZoom) {
        FZoom = zoom;
        update();
    }
}

void TRzLabel::paintEvent(QPaintEvent* event) {
    if (FZoom > 1) {
        // The background is filled with the palette's Window colour, and PaintText draws into the
        // area PaintZoomed hands it.
        platform::PaintZoomed(
            *this, event->region(), FZoom, palette().color(QPalette::Window),
            [this](QPainter& painter, const QRect& area) { PaintText(painter, area); });
        return;
    }
    QPainter painter(this);
    PaintText(painter, contentsRect());
}

void TRzLabel::PaintText(QPainter& painter, const QRect& area) const {
    painter.setFont(PaintFont());
    // visualAlignment swaps left and right for a right-to-left layout.
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap()) {
        flags |= Qt::TextWordWrap;
    }
    // Raised text is drawn highlight first, one pixel up and left, then shadow, one pixel down and
    // right; the real text is drawn last, on top.
    if (FTextStyle == TTextStyle::Raised) {
        painter.setPen(HighlightColor());
        painter.drawText(area.translated(-1, -1), flags, text());
        painter.setPen(ShadowColor());
        painter.drawText(area.translated(1, 1), flags, text());
    }
    painter.setPen(CurrentTextColor());
    painter.drawText(area, flags, text());
}
