#pragma once

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QWidget>
#include <functional>

class QPainter;

namespace platform {

// How many device pixels, across and down, show one pixel of an image on a device of this pixel
// ratio: always a whole number, so that every pixel of the image looks the same.
int PixelsPerImagePixel(qreal ratio);

// The size in logical pixels that an area needs to show an image of this size whole, at `zoom`
// times PixelsPerImagePixel(ratio) device pixels per image pixel, wherever in its window the area
// starts.
QSize ScreenSize(const QSize& image, qreal ratio, int zoom = 1);

// Paints a widget's picture as it is at zoom 1, `zoom` times larger: `paint` draws it on an image
// of the widget's size divided by the zoom (`area`), at the widget's device pixel ratio, over
// `background`, and each device pixel of that picture covers zoom x zoom device pixels of the
// widget. So a text or a frame grows exactly as the board does, pixel for pixel.
void PaintZoomed(QWidget& widget, const QRegion& exposed, int zoom, const QColor& background,
                 const std::function<void(QPainter& painter, const QRect& area)>& paint);

}  // namespace platform

// A plain area that shows the image last copied to it, at its top-left corner, and reports
// presses and releases of any mouse button in the image's pixel coordinates.
//
// At any device pixel ratio each image pixel covers k x k device pixels (the zoom times
// PixelsPerImagePixel), never smoothed. The image starts at the first whole device pixel of the
// area, which lies less than one device pixel inside it; a press on a device pixel names the image
// pixel shown there.
class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // Copies the image to the screen now, even while the thread then sleeps: the area shows
    // exactly this picture (an implicitly shared snapshot) until the next copy.
    void CopyImage(const QImage& image);
    // The same for an image that differs from the last one copied only inside `changed`: only
    // that part is copied and repainted, and the snapshot stops sharing the caller's pixels, so
    // that the caller's next change does not copy the whole image.
    void CopyImage(const QImage& image, const QRect& changed);
    // What the area shows: the last image copied to it.
    const QImage& Snapshot() const { return FSnapshot; }

    // How many times larger than at zoom 1 the image is shown (1 or more). The cue, SizeFor,
    // ImagePixelAt and AreaShowing follow it.
    int Zoom() const { return FZoom; }
    void SetZoom(int zoom);

    // The colour of the area outside the image.
    void SetColor(const QColor& color);
    QColor Color() const { return FColor; }

    // A focus cue over the image: a dashed ring two image pixels wide just inside `square` (image
    // pixels), drawn on the screen only, scaled with the image. The snapshot never holds it. An
    // empty square hides it.
    void SetCue(const QRect& square, const QColor& color);
    QRect Cue() const { return FCue; }
    // Whether the pixel at this offset along a side of the cue's ring is part of a dash: dashes
    // of three pixels with gaps of four, a dash in each corner.
    static bool CueDash(int along) { return along % 7 < 3; }

    // The logical size that shows an image of this size whole on the area's screen at its zoom.
    QSize SizeFor(const QSize& image) const;
    // The image pixel shown at a point of the area (logical coordinates, fractions included).
    QPoint ImagePixelAt(const QPointF& at) const;
    // The logical pixels that show these image pixels, rounded out to whole logical pixels.
    QRect AreaShowing(const QRect& pixels) const;

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Show(const QRect& area);
    // Device pixels per image pixel, across and down, on the area's screen.
    int Factor() const;

    QImage FSnapshot;
    int FZoom = 1;
    QColor FColor = Qt::white;
    QRect FCue;
    QColor FCueColor;
};

// A dialog's picture: a label that shows its pixmap at its top-left corner the way a paint box
// shows its image, k device pixels per pixel, and takes the size that needs.
class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    void SetPicture(const QPixmap& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Takes the size that shows the picture whole on the label's screen.
    void Fit();

    QImage FPicture;
};
