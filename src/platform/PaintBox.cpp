#include "platform/PaintBox.h"

#include <QMouseEvent>
#include <QPainter>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    // Every pixel is ours: no background fill before painting, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::CopyImage(const QImage& image) {
    FSnapshot = image;
    // From inside the window's own paint event the box is painted in the same pass anyway; a
    // repaint there would nest one paint in another.
    if (window()->testAttribute(Qt::WA_WState_InPaintEvent)) {
        update();
    } else {
        repaint();
    }
}

void TPaintBox::SetColor(const QColor& color) {
    FColor = color;
    update();
}

void TPaintBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), FColor);
    painter.drawImage(0, 0, FSnapshot);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    emit MouseUp(event->button(), event->modifiers(), at.x(), at.y());
}
