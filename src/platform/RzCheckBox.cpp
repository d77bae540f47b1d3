/*
 * Paints TRzCheckBox by hand. It draws a 13-pixel box centred vertically at the left, and a tick
 * or a filled square for the checked and partly checked states. The caption goes 4 pixels to the
 * right of the box, with a dotted ring around it while the box has focus. BoxRect places the box,
 * sizeHint sizes the widget around the box and caption, and hitButton lets a press anywhere in the
 * widget toggle it. The hot ring comes from TRzHotTracking, which repaints on enter, leave and
 * hide.
 */
#include "platform/RzCheckBox.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <algorithm>

#include "platform/RzColors.h"

namespace {
constexpr int kBoxSize = 13;
constexpr int kCaptionGap = 4;
}  // namespace

TRzCheckBox::TRzCheckBox(QWidget* parent) : TRzCheckBox(QString(), parent) {}

TRzCheckBox::TRzCheckBox(const QString& caption, QWidget* parent)
    : TRzHotTracking(caption, parent),
      FFrameColor(rz::kCheckFrame),
      FHighlightColor(rz::kCheckHighlight) {}

QSize TRzCheckBox::sizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const int captionWidth = metrics.horizontalAdvance(text());
    // Box, gap and caption sit side by side with 2 pixels to spare; the height is the taller of
    // box and text line, plus 2. Example: a caption 50 pixels wide in a 16-pixel line gives
    // 13+4+50+2 = 69 by 16+2 = 18.
    return {kBoxSize + kCaptionGap + captionWidth + 2, std::max(kBoxSize, metrics.height()) + 2};
}

void TRzCheckBox::SetFrameColor(const QColor& color) {
    FFrameColor = color;
    update();
}

void TRzCheckBox::SetHighlightColor(const QColor& color) {
    FHighlightColor = color;
    update();
}

QRect TRzCheckBox::BoxRect() const {
    // Integer division centres the box: in an 18-pixel-high widget its top is (18-13)/2 = 2.
    return {0, (height() - kBoxSize) / 2, kBoxSize, kBoxSize};
}

// The caption toggles the box too.
bool TRzCheckBox::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void TRzCheckBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect box = BoxRect();
    const QColor frame =
        isEnabled() ? FFrameColor : palette().color(QPalette::Disabled, QPalette::WindowText);
    // While pressed the face takes the palette's button colour instead of white.
    painter.fillRect(box, isDown() ? palette().color(QPalette::Button) : QColor(Qt::white));
    painter.setPen(frame);
    // A 1-pixel pen reaches one pixel past the right and bottom of a drawn rectangle, so shrinking
    // by 1 keeps the frame within the 13 pixels.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    if (IsHot()) {
        painter.setPen(HotTrackColor());
        // The hot ring sits one pixel inside the frame.
        painter.drawRect(box.adjusted(1, 1, -2, -2));
    }

    // When disabled, the tick takes the disabled frame colour.
    const QColor tick = isEnabled() ? FHighlightColor : frame;
    if (checkState() == Qt::Checked) {
        // Antialiasing is on only for the tick path and turned off afterwards, so the fill and
        // rectangles drawn later stay pixel-sharp.
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath path;
        path.moveTo(box.left() + 3, box.top() + 6.5);
        path.lineTo(box.left() + 5.5, box.top() + 9);
        path.lineTo(box.left() + 10, box.top() + 3.5);
        painter.setPen(QPen(tick, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.drawPath(path);
        painter.setRenderHint(QPainter::Antialiasing, false);
    } else if (checkState() == Qt::PartiallyChecked) {
        // The partly checked state is a square inset 3 pixels on each side, 7 by 7 in the 13-pixel
        // box.
        painter.fillRect(box.adjusted(3, 3, -3, -3), tick);
    }

    const QRect caption = rect().adjusted(kBoxSize + kCaptionGap, 0, 0, 0);
    style()->drawItemText(&painter, caption,
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), QPalette::WindowText);
    if (hasFocus()) {
        // The focus ring follows the text's own extent rather than the whole caption area, widened
        // 2 pixels to the left.
        const QRect around = style()->itemTextRect(
            fontMetrics(), caption, Qt::AlignLeft | Qt::AlignVCenter, isEnabled(), text());
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(around.adjusted(-2, 0, 1, -1));
    }
}
