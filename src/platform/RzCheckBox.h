#pragma once

#include <QCheckBox>
#include <QColor>

// A check box drawn in its own colours: the box's frame, the tick, and an amber ring while the
// mouse is over it. The caption is in the palette's window text.
class TRzCheckBox : public QCheckBox {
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
    QColor HotTrackColor() const { return FHotTrackColor; }
    void SetHotTrackColor(const QColor& color);

    // Whether the mouse is over the enabled check box now.
    bool IsHot() const { return FHot && isEnabled(); }
    // Where the box is drawn.
    QRect BoxRect() const;

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetHot(bool hot);

    QColor FFrameColor;
    QColor FHighlightColor;
    QColor FHotTrackColor;
    bool FHot = false;
};
