#include "platform/PaintBox.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cstring>

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
    // Every pixel is ours: no background fill before painting, no flicker.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPaintBox::CopyImage(const QImage& image) {
    FSnapshot = image;
    Show(rect());
}

void TPaintBox::CopyImage(const QImage& image, const QRect& changed) {
    if (image.size() != FSnapshot.size() || image.format() != FSnapshot.format() ||
        image.depth() < 8) {
        CopyImage(image);
        return;
    }
    const QRect area = changed & image.rect();
    if (area.isEmpty()) {
        return;
    }
    const int pixelBytes = image.depth() / 8;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::memcpy(FSnapshot.scanLine(y) + area.left() * pixelBytes,
                    image.constScanLine(y) + area.left() * pixelBytes, area.width() * pixelBytes);
    }
    Show(area);
}

void TPaintBox::Show(const QRect& area) {
    // From inside the window's own paint event the box is painted in the same pass anyway; a
    // repaint there would nest one paint in another.
    if (window()->testAttribute(Qt::WA_WState_InPaintEvent)) {
        update(area);
    } else {
        repaint(area);
    }
}

void TPaintBox::SetColor(const QColor& color) {
    FColor = color;
    update();
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // An opaque image covers its own area: the box's colour is needed only around it.
    QRegion background = event->region();
    if (!FSnapshot.hasAlphaChannel()) {
        background -= QRect(QPoint(0, 0), FSnapshot.size());
    }
    for (const QRect& area : background) {
        painter.fillRect(area, FColor);
    }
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
