#pragma once

#include <QColor>
#include <QLabel>
#include <QTimer>
#include <optional>

class QPainter;

// A label that can draw its text raised and can blink. The background stays transparent and the
// size is whatever the form gives it.
//
// While blinking, the text alternates between BlinkColor (for BlinkIntervalOn) and the font colour
// (for BlinkIntervalOff), starting with BlinkColor at once. The phases are paced by BlinkTimer(),
// a single-shot timer that runs only while blinking: each of its events ends the current phase.
class TRzLabel : public QLabel {
    Q_OBJECT
public:
    enum class TTextStyle { Normal, Raised };

    explicit TRzLabel(QWidget* parent = nullptr);
    TRzLabel(const QString& caption, QWidget* parent = nullptr);

    // The text colour when not blinking: the palette's window text.
    QColor FontColor() const;
    void SetFontColor(const QColor& color);

    TTextStyle TextStyle() const { return FTextStyle; }
    void SetTextStyle(TTextStyle style);
    // The copies behind raised text: highlight up-left, shadow down-right, one pixel each.
    QColor HighlightColor() const;
    QColor ShadowColor() const;

    bool Blinking() const { return FBlinking; }
    void SetBlinking(bool blinking);
    // Defaults to the colour the form behind the label is painted with (the palette's Window),
    // so that the text vanishes in the blink phase whatever the palette.
    QColor BlinkColor() const;
    void SetBlinkColor(const QColor& color);
    int BlinkIntervalOn() const { return FBlinkIntervalOn; }
    void SetBlinkIntervalOn(int ms) { FBlinkIntervalOn = ms; }
    int BlinkIntervalOff() const { return FBlinkIntervalOff; }
    void SetBlinkIntervalOff(int ms) { FBlinkIntervalOff = ms; }

    // Whether a text wider than the label is drawn in a smaller font, the largest that shows it
    // whole; a text that fits keeps the label's font.
    bool ShrinkToFit() const { return FShrinkToFit; }
    void SetShrinkToFit(bool shrink);
    // The font the text is drawn in now.
    QFont PaintFont() const;

    // The colour the text is drawn in now.
    QColor CurrentTextColor() const;
    // True during a BlinkColor phase.
    bool BlinkPhaseOn() const { return FBlinking && FPhaseOn; }
    // Paces the blink phases; exposed so that tests can inspect it and fire its events.
    QTimer* BlinkTimer() { return FBlinkTimer; }
    const QTimer* BlinkTimer() const { return FBlinkTimer; }

    // Shows the label `zoom` times larger than it draws at zoom 1, pixel for pixel, on the form's
    // colour (the palette's Window): the form gives it a size `zoom` times its own.
    int Zoom() const { return FZoom; }
    void SetZoom(int zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void EndPhase();
    void StartPhase(bool on);
    void PaintText(QPainter& painter, const QRect& area) const;

    TTextStyle FTextStyle = TTextStyle::Normal;
    bool FShrinkToFit = false;
    bool FBlinking = false;
    bool FPhaseOn = false;
    std::optional<QColor> FBlinkColor;
    int FBlinkIntervalOn = 200;
    int FBlinkIntervalOff = 200;
    QTimer* const FBlinkTimer;
    int FZoom = 1;
};
