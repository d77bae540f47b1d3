#pragma once

#include <QColor>
#include <QFrame>

// A panel with a coloured face and a border of one pixel rings in the palette's light and dark.
class TRzPanel : public QFrame {
    Q_OBJECT
public:
    // Lowered and raised are one ring; groove is a lowered ring around a raised one, bump the
    // reverse.
    enum class TFrameStyle { None, Flat, Lowered, Raised, Groove, Bump };

    explicit TRzPanel(QWidget* parent = nullptr);

    TFrameStyle BorderOuter() const { return FBorderOuter; }
    void SetBorderOuter(TFrameStyle style);

    QColor Color() const { return palette().color(QPalette::Window); }
    void SetColor(const QColor& color);

    // Shows the panel's face and border `zoom` times larger than at zoom 1, pixel for pixel: the
    // form gives it a size `zoom` times its own. Its controls zoom by themselves.
    int Zoom() const { return FZoom; }
    void SetZoom(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TFrameStyle FBorderOuter = TFrameStyle::Raised;
    int FZoom = 1;
};

// A panel with two bevels, an outer and an inner ring, each lowered, raised or absent.
class TPanel : public QFrame {
    Q_OBJECT
public:
    enum class TBevelCut { None, Lowered, Raised };

    explicit TPanel(QWidget* parent = nullptr);

    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut cut);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut cut);

    QColor Color() const { return palette().color(QPalette::Window); }
    void SetColor(const QColor& color);

private:
    void ApplyBevels();

    TBevelCut FBevelOuter = TBevelCut::Raised;
    TBevelCut FBevelInner = TBevelCut::None;
};
