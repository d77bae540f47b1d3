#include "platform/RzTrackBar.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionSlider>

#include "platform/RzColors.h"

namespace {
// The box thumb's size, across and along the track. The style lays the thumb out with these, so
// that a press grabs exactly the box that is drawn.
constexpr int kThumbThickness = 21;
constexpr int kThumbLength = 11;

class TrackBarStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        switch (metric) {
            case PM_SliderThickness:
            case PM_SliderControlThickness:
                return kThumbThickness;
            case PM_SliderLength:
                return kThumbLength;
            default:
                return QProxyStyle::pixelMetric(metric, option, widget);
        }
    }
};
}  // namespace

TRzTrackBar::TRzTrackBar(QWidget* parent) : QSlider(Qt::Vertical, parent) {
    auto* style = new TrackBarStyle;
    style->setParent(this);
    setStyle(style);
    setRange(0, 2);
    setPageStep(1);
    setTickPosition(QSlider::TicksLeft);
    setTickInterval(1);
    connect(this, &QSlider::valueChanged, this, &TRzTrackBar::Changed);
}

// The style's handle decides the hit area; the thumb is drawn inside it.
QRect TRzTrackBar::ThumbRect() const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

void TRzTrackBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const QRect thumb = ThumbRect();
    const bool vertical = orientation() == Qt::Vertical;
    const QColor dark = palette().color(QPalette::Dark);
    const QColor light = palette().color(QPalette::Light);

    // A sunken slot through the thumb's centre, as long as the thumb travels.
    const QPoint centre = thumb.center();
    const int half = (vertical ? thumb.height() : thumb.width()) / 2;
    const QRect slot =
        vertical ? QRect(centre.x() - 2, groove.top() + half, 4, groove.height() - 2 * half)
                 : QRect(groove.left() + half, centre.y() - 2, groove.width() - 2 * half, 4);
    painter.fillRect(slot, palette().color(QPalette::Base));
    painter.setPen(dark);
    painter.drawLine(slot.topLeft(), slot.topRight());
    painter.drawLine(slot.topLeft(), slot.bottomLeft());
    painter.setPen(light);
    painter.drawLine(slot.bottomLeft(), slot.bottomRight());
    painter.drawLine(slot.topRight(), slot.bottomRight());

    // One tick per step, on the side away from the captions.
    if (tickPosition() != QSlider::NoTicks && tickInterval() > 0) {
        painter.setPen(palette().color(QPalette::WindowText));
        const int span = vertical ? thumb.height() : thumb.width();
        for (int v = minimum(); v <= maximum(); v += tickInterval()) {
            const int at =
                QStyle::sliderPositionFromValue(
                    minimum(), maximum(), v, (vertical ? groove.height() : groove.width()) - span,
                    vertical != invertedAppearance()) +
                span / 2;
            if (vertical) {
                painter.drawLine(thumb.left() - 5, groove.top() + at, thumb.left() - 2,
                                 groove.top() + at);
            } else {
                painter.drawLine(groove.left() + at, thumb.bottom() + 2, groove.left() + at,
                                 thumb.bottom() + 5);
            }
        }
    }

    // A plain box: face, a light top-left edge, a dark bottom-right edge.
    const QRect box = thumb.adjusted(0, 0, -1, -1);
    painter.fillRect(box, isSliderDown() ? rz::kButtonFace.darker(110) : rz::kButtonFace);
    painter.setPen(light);
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    painter.setPen(isEnabled() ? palette().color(QPalette::Shadow) : dark);
    painter.drawLine(box.bottomLeft(), box.bottomRight());
    painter.drawLine(box.topRight(), box.bottomRight());
    painter.setPen(dark);
    painter.drawLine(box.bottomLeft() + QPoint(1, -1), box.bottomRight() + QPoint(-1, -1));
    painter.drawLine(box.topRight() + QPoint(-1, 1), box.bottomRight() + QPoint(-1, -1));
}
