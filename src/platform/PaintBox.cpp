#include "platform/PaintBox.h"

#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Screen.h"

namespace {

// A device position is a logical one times the ratio, which is not exact for every ratio; this
// much error is taken as none, so that a whole device pixel never turns into its neighbour.
constexpr qreal kNoise = 1e-6;

int Ceil(qreal value) {
    return static_cast<int>(std::ceil(value - kNoise));
}

int Floor(qreal value) {
    return static_cast<int>(std::floor(value + kNoise));
}

// The first whole device pixel at or after an area's device origin: where its image starts.
QPointF ImageStart(const QPointF& origin) {
    return {qreal(Ceil(origin.x())), qreal(Ceil(origin.y()))};
}

// Writes each of the pixels K times in a row. The common factors get a loop of their own, which
// the compiler unrolls: this runs for every pixel row of every repaint.
template <int K>
void Widen(const QRgb* from, int count, QRgb* to) {
    for (int x = 0; x < count; ++x) {
        const QRgb pixel = from[x];
        for (int i = 0; i < K; ++i) {
            to[i] = pixel;
        }
        to += K;
    }
}

// Device pixels per image pixel for what the painter paints on (the widget's screen, or the
// target of a render, whose scale is that device's pixel ratio), at a zoom.
int FactorOf(const QPainter& painter, int zoom) {
    return zoom * platform::PixelsPerImagePixel(painter.deviceTransform().m11());
}

// Writes `count` device pixels of a row of image pixels shown k times each, starting `skip`
// device pixels into the row.
void WidenRow(const QRgb* from, int skip, int count, int k, QRgb* to) {
    int x = skip / k;
    const int lead = std::min(count, k - skip % k);
    to = std::fill_n(to, lead, from[x++]);
    count -= lead;
    const int whole = count / k;
    switch (k) {
        case 2:
            Widen<2>(from + x, whole, to);
            break;
        case 3:
            Widen<3>(from + x, whole, to);
            break;
        case 4:
            Widen<4>(from + x, whole, to);
            break;
        default:
            for (int i = 0; i < whole; ++i) {
                std::fill_n(to + i * k, k, from[x + i]);
            }
    }
    if (const int rest = count - whole * k; rest > 0) {
        std::fill_n(to + whole * k, rest, from[x + whole]);
    }
}

// The window's pixels, where the painter paints a widget straight into them: the image of a
// raster backing store, in a format that holds an opaque pixel as the image holds it.
QImage* DirectTarget(const QPainter& painter) {
    QPaintEngine* const engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || engine->systemClip().isEmpty() ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver ||
        painter.opacity() != 1 || painter.hasClipping()) {
        return nullptr;
    }
    auto* const target = dynamic_cast<QImage*>(engine->paintDevice());
    if (!target) {
        return nullptr;
    }
    switch (target->format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32:
        case QImage::Format_ARGB32_Premultiplied:
            return target;
        default:
            return nullptr;
    }
}

// Draws the image from the first whole device pixel of the painter's area, k x k device pixels
// for each of its pixels, where the exposed region needs it; with a valid colour the rest of the
// region is filled with it.
void DrawSharp(QPainter& painter, const QRegion& exposed, const QImage& image, const QColor& colour,
               int k) {
    // Logical to device pixels of what is painted on.
    const QTransform device = painter.deviceTransform();
    const qreal ratio = device.m11();
    const QPointF origin = device.map(QPointF(0, 0));
    const QPointF start = ImageStart(origin);
    if (colour.isValid()) {
        // Logical pixels wholly inside the image need no fill: the image covers them.
        const QPointF from = (start - origin) / ratio;
        const QPointF to = from + QPointF(image.width(), image.height()) * k / ratio;
        QRegion background = exposed;
        if (!image.hasAlphaChannel()) {
            background -= QRect(QPoint(Ceil(from.x()), Ceil(from.y())),
                                QPoint(Floor(to.x()) - 1, Floor(to.y()) - 1));
        }
        for (const QRect& area : background) {
            painter.fillRect(area, colour);
        }
    }
    // From here on one unit is one image pixel, placed on whole device pixels: every pixel
    // becomes a k x k block, whatever the area's place in the window.
    const QTransform toDevice =
        QTransform::fromScale(k, k) * QTransform::fromTranslate(start.x(), start.y());
    const QRectF exposedPixels =
        toDevice.inverted().mapRect(device.mapRect(QRectF(exposed.boundingRect())));
    const QRect pixels =
        QRect(QPoint(Floor(exposedPixels.left()), Floor(exposedPixels.top())),
              QPoint(Ceil(exposedPixels.right()) - 1, Ceil(exposedPixels.bottom()) - 1)) &
        image.rect();
    if (pixels.isEmpty()) {
        return;
    }
    if (k == 1 || image.depth() != 32) {
        painter.setWorldTransform(toDevice * device.inverted());
        painter.drawImage(pixels, image, pixels);
        return;
    }
    // Qt's own enlarging costs several times a plain copy per device pixel. Into the window's
    // own pixels, within what Qt lets the widget paint, each device pixel is written once: a
    // step of a ball at 300 %, or zoomed four times, costs less than twice what it costs at
    // 100 %.
    const QPoint first(static_cast<int>(start.x()), static_cast<int>(start.y()));
    if (QImage* const target = DirectTarget(painter)) {
        const QRect area(first + pixels.topLeft() * k, pixels.size() * k);
        const qsizetype stride = target->bytesPerLine();
        uchar* const bits = target->bits();
        for (const QRect& clip : painter.paintEngine()->systemClip()) {
            const QRect part = clip & area & target->rect();
            // Each image row once, into the first device row that shows it; the others that show
            // it are copies of that one.
            for (int y = part.top(); y <= part.bottom();) {
                const int row = (y - first.y()) / k;
                const int rows = std::min(part.bottom() + 1, first.y() + (row + 1) * k) - y;
                auto* const to = reinterpret_cast<QRgb*>(bits + y * stride) + part.left();
                WidenRow(reinterpret_cast<const QRgb*>(image.constScanLine(row)),
                         part.left() - first.x(), part.width(), k, to);
                for (int copy = 1; copy < rows; ++copy) {
                    std::memcpy(reinterpret_cast<QRgb*>(bits + (y + copy) * stride) + part.left(),
                                to, part.width() * sizeof(QRgb));
                }
                y += rows;
            }
        }
        return;
    }
    // Elsewhere (a render into a picture) each band of image rows is enlarged into a small image,
    // a pixel row once and then copied k - 1 times, and copied to the device one to one.
    painter.setWorldTransform(QTransform::fromTranslate(start.x(), start.y()) * device.inverted());
    constexpr int kBandRows = 32;
    QImage band(pixels.width() * k, std::min(kBandRows, pixels.height()) * k, image.format());
    for (int top = pixels.top(); top <= pixels.bottom(); top += kBandRows) {
        const int rows = std::min(kBandRows, pixels.bottom() + 1 - top);
        for (int row = 0; row < rows; ++row) {
            const auto* from =
                reinterpret_cast<const QRgb*>(image.constScanLine(top + row)) + pixels.left();
            auto* to = reinterpret_cast<QRgb*>(band.scanLine(row * k));
            switch (k) {
                case 2:
                    Widen<2>(from, pixels.width(), to);
                    break;
                case 3:
                    Widen<3>(from, pixels.width(), to);
                    break;
                case 4:
                    Widen<4>(from, pixels.width(), to);
                    break;
                default:
                    for (int x = 0; x < pixels.width(); ++x) {
                        to = std::fill_n(to, k, from[x]);
                    }
            }
            for (int copy = 1; copy < k; ++copy) {
                std::memcpy(band.scanLine(row * k + copy), band.constScanLine(row * k),
                            band.width() * sizeof(QRgb));
            }
        }
        painter.drawImage(QPoint(pixels.left() * k, top * k), band,
                          QRect(0, 0, band.width(), rows * k));
    }
}

// Draws the cue's dashes over an image drawn by DrawSharp from the same painter, placed the same
// way: each image pixel of a dash is a k x k block of device pixels.
void DrawCue(QPainter& painter, const QRect& square, const QColor& colour, int k) {
    const QTransform device = painter.deviceTransform();
    const QPointF start = ImageStart(device.map(QPointF(0, 0)));
    painter.setWorldTransform(QTransform::fromScale(k, k) *
                              QTransform::fromTranslate(start.x(), start.y()) * device.inverted());
    // Each side is a band two pixels thick; a dash is drawn as one run along it.
    const auto side = [&](int length, const auto& band) {
        for (int from = 0; from < length;) {
            if (!TPaintBox::CueDash(from)) {
                ++from;
                continue;
            }
            int to = from;
            while (to < length && TPaintBox::CueDash(to)) {
                ++to;
            }
            band(from, to - from);
            from = to;
        }
    };
    side(square.width(), [&](int from, int run) {
        painter.fillRect(QRect(square.left() + from, square.top(), run, 2), colour);
        painter.fillRect(QRect(square.left() + from, square.bottom() - 1, run, 2), colour);
    });
    side(square.height(), [&](int from, int run) {
        painter.fillRect(QRect(square.left(), square.top() + from, 2, run), colour);
        painter.fillRect(QRect(square.right() - 1, square.top() + from, 2, run), colour);
    });
}

// Qt hands a widget the point of a mouse event rounded to whole logical pixels, which at a
// fractional ratio can be a device pixel off; the point in the window keeps its fraction. An event
// made up in code carries the widget's own point there instead, far from that.
QPointF ExactPoint(const QWidget& widget, const QMouseEvent& event) {
    const QPointF inWindow = event.scenePosition() - widget.mapTo(widget.window(), QPointF(0, 0));
    const QPointF off = inWindow - event.position();
    return std::abs(off.x()) < 1 && std::abs(off.y()) < 1 ? inWindow : event.position();
}

}  // namespace

namespace platform {

// The rest of the window (texts, margins) grows by the ratio itself. The whole number nearest to
// it keeps the image as close to that growth as whole pixels allow; a ratio half-way between two
// (150 %) takes the larger, which leaves the image 4/3 of that size rather than 2/3. A fraction
// of a device pixel per image pixel would make some grid lines one device pixel wide and others
// two, and cells of unequal size.
int PixelsPerImagePixel(qreal ratio) {
    return std::max(1, static_cast<int>(std::floor(ratio + 0.5)));
}

QSize ScreenSize(const QSize& image, qreal ratio, int zoom) {
    const int k = zoom * PixelsPerImagePixel(ratio);
    // At a whole ratio every logical pixel starts on a device pixel; otherwise the image may
    // start up to one device pixel inside the area.
    const qreal lead = ratio == std::floor(ratio) ? 0 : 1;
    return {Ceil((image.width() * k + lead) / ratio), Ceil((image.height() * k + lead) / ratio)};
}

void PaintZoomed(QWidget& widget, const QRegion& exposed, int zoom, const QColor& background,
                 const std::function<void(QPainter& painter, const QRect& area)>& paint) {
    const qreal ratio = widget.devicePixelRatio();
    const QSize size = widget.size() / zoom;
    QImage picture(Ceil(size.width() * ratio), Ceil(size.height() * ratio), QImage::Format_RGB32);
    picture.setDevicePixelRatio(ratio);
    picture.fill(background);
    {
        QPainter painter(&picture);
        paint(painter, QRect(QPoint(0, 0), size));
    }
    picture.setDevicePixelRatio(1);
    QPainter painter(&widget);
    DrawSharp(painter, exposed, picture, QColor(), zoom);
}

}  // namespace platform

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
    Show(AreaShowing(area));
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

int TPaintBox::Factor() const {
    return FZoom * platform::PixelsPerImagePixel(devicePixelRatio());
}

QRect TPaintBox::AreaShowing(const QRect& pixels) const {
    const qreal ratio = devicePixelRatio();
    const int k = Factor();
    const QPointF origin = mapTo(window(), QPointF(0, 0)) * ratio;
    const QPointF start = ImageStart(origin) - origin;
    const QPointF from = (start + QPointF(pixels.topLeft()) * k) / ratio;
    const QPointF to =
        (start + QPointF(pixels.left() + pixels.width(), pixels.top() + pixels.height()) * k) /
        ratio;
    return QRect(QPoint(Floor(from.x()), Floor(from.y())),
                 QPoint(Ceil(to.x()) - 1, Ceil(to.y()) - 1));
}

QPoint TPaintBox::ImagePixelAt(const QPointF& at) const {
    const qreal ratio = devicePixelRatio();
    const int k = Factor();
    const QPointF origin = mapTo(window(), QPointF(0, 0)) * ratio;
    const QPointF device = at * ratio - (ImageStart(origin) - origin);
    return {Floor(device.x() / k), Floor(device.y() / k)};
}

QSize TPaintBox::SizeFor(const QSize& image) const {
    return platform::ScreenSize(image, devicePixelRatio(), FZoom);
}

void TPaintBox::SetZoom(int zoom) {
    if (zoom != FZoom) {
        FZoom = zoom;
        update();
    }
}

void TPaintBox::SetColor(const QColor& color) {
    FColor = color;
    update();
}

void TPaintBox::SetCue(const QRect& square, const QColor& color) {
    if (square == FCue && color == FCueColor) {
        return;
    }
    QRegion changed;
    if (!FCue.isEmpty()) {
        changed += AreaShowing(FCue);
    }
    if (!square.isEmpty()) {
        changed += AreaShowing(square);
    }
    FCue = square;
    FCueColor = color;
    update(changed);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const int k = FactorOf(painter, FZoom);
    DrawSharp(painter, event->region(), FSnapshot, FColor, k);
    if (!FCue.isEmpty()) {
        painter.resetTransform();
        DrawCue(painter, FCue, FCueColor, k);
    }
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    const QPoint at = ImagePixelAt(ExactPoint(*this, *event));
    emit MouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = ImagePixelAt(ExactPoint(*this, *event));
    emit MouseUp(event->button(), event->modifiers(), at.x(), at.y());
}

TImage::TImage(QWidget* parent) : QLabel(parent) {
    // On a screen of another scale the picture takes the size it needs there.
    platform::WatchScale(*this, [this] { Fit(); });
}

void TImage::SetPicture(const QPixmap& picture) {
    setPixmap(picture);
    FPicture = picture.toImage();
    Fit();
}

void TImage::Fit() {
    if (!FPicture.isNull()) {
        resize(platform::ScreenSize(FPicture.size(), devicePixelRatio()));
    }
}

void TImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    DrawSharp(painter, event->region(), FPicture, QColor(), FactorOf(painter, 1));
}
