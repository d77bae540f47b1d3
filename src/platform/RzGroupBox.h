#pragma once

#include <QColor>
#include <QFont>
#include <QGroupBox>
#include <optional>

// A group box whose caption has a colour and a weight of its own; the controls inside keep the
// box's font and palette.
class TRzGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit TRzGroupBox(QWidget* parent = nullptr);
    TRzGroupBox(const QString& caption, QWidget* parent = nullptr);

    // Defaults to the palette's window text.
    QColor CaptionColor() const;
    void SetCaptionColor(const QColor& color);
    bool CaptionBold() const { return FCaptionBold; }
    void SetCaptionBold(bool bold);
    // The box's font with the caption's weight.
    QFont CaptionFont() const;
    // The width that shows the whole caption, with as much room after it as before it.
    int CaptionWidth() const;

protected:
    void initStyleOption(QStyleOptionGroupBox* option) const override;
    void paintEvent(QPaintEvent* event) override;

private:
    void CaptionChanged();

    std::optional<QColor> FCaptionColor;
    bool FCaptionBold = false;
};
