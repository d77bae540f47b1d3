#pragma once

#include <QCheckBox>
#include <QColor>

#include "platform/RzHotTracking.h"

// A check box drawn in its own colours: the box's frame, the tick, and an amber ring while the
// mouse is over it. The caption is in the palette's window text.
class TRzCheckBox : public TRzHotTracking<QCheckBox> {
    Q_OBJECT
public:
    explicit TRzCheckBox(QWidget* parent = nullptr);
    TRzCheckBox(const QString& caption, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    QColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(const QColor& color);
    QColor HighlightColor() const { return FHighlightColor; }
    void SetHighlightColor(const QColor& color);
    // Where the box is drawn.
    QRect BoxRect() const;

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    QColor FFrameColor;
    QColor FHighlightColor;
};
