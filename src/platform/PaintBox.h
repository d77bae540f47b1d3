#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// A plain area that shows the image last copied to it, at its top-left corner, and reports
// presses and releases of any mouse button in its own pixel coordinates.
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

    // The colour of the area outside the image.
    void SetColor(const QColor& color);
    QColor Color() const { return FColor; }

signals:
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Show(const QRect& area);

    QImage FSnapshot;
    QColor FColor = Qt::white;
};
