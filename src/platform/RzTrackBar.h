#pragma once

#include <QColor>
#include <QSlider>

// A track bar with a box-shaped thumb and no focus rectangle. Vertical by default, with Min at
// the bottom and Max at the top. Changed() follows every change of the position, also one made
// by code.
class TRzTrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TRzTrackBar(QWidget* parent = nullptr);

    int Min() const { return minimum(); }
    void SetMin(int min) { setMinimum(min); }
    int Max() const { return maximum(); }
    void SetMax(int max) { setMaximum(max); }
    int Position() const { return value(); }
    void SetPosition(int position) { setValue(position); }

    // Where the thumb is drawn, and where a press grabs it.
    QRect ThumbRect() const;

signals:
    void Changed();

protected:
    void paintEvent(QPaintEvent* event) override;
};
