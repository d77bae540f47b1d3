/*
 * Gives a group box's caption its own colour and weight without changing the children's font and
 * palette. initStyleOption puts the caption font's metrics and the caption colour into the style
 * option, and paintEvent sets the caption font on the painter before the style draws the box. When
 * the weight changes, a font-change event is sent so that the box recomputes its frame for the new
 * caption size.
 */
#include "platform/RzGroupBox.h"

#include <QEvent>
#include <QStyleOptionGroupBox>
#include <QStylePainter>

TRzGroupBox::TRzGroupBox(QWidget* parent) : TRzGroupBox(QString(), parent) {}

TRzGroupBox::TRzGroupBox(const QString& caption, QWidget* parent) : QGroupBox(caption, parent) {}

QColor TRzGroupBox::CaptionColor() const {
    // While no colour is set, the caption follows the current palette.
    return FCaptionColor.value_or(palette().color(QPalette::WindowText));
}

void TRzGroupBox::SetCaptionColor(const QColor& color) {
    FCaptionColor = color;
    update();
}

void TRzGroupBox::SetCaptionBold(bool bold) {
    FCaptionBold = bold;
    CaptionChanged();
}

QFont TRzGroupBox::CaptionFont() const {
    QFont caption = font();
    caption.setBold(FCaptionBold);
    return caption;
}

int TRzGroupBox::CaptionWidth() const {
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // Wide enough that the style places the caption without cutting it.
    option.rect.setWidth(QWIDGETSIZE_MAX / 2);
    const QRect caption =
        style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    // The right edge plus the left offset repeats the caption's leading room after it. Example: a
    // caption spanning 8 to 57 gives 58 + 8 = 66.
    return caption.right() + 1 + caption.left();
}

// The caption's size decides where the frame and the contents go.
void TRzGroupBox::CaptionChanged() {
    QEvent fontChange(QEvent::FontChange);
    // A synthetic FontChange makes QGroupBox recompute its frame, and it reads the bold metrics
    // through the overridden initStyleOption.
    changeEvent(&fontChange);
}

void TRzGroupBox::initStyleOption(QStyleOptionGroupBox* option) const {
    QGroupBox::initStyleOption(option);
    option->fontMetrics = QFontMetrics(CaptionFont());
    // Sets both the palette role and textColor, so the caption colour is present in either field
    // of the option.
    option->palette.setColor(QPalette::WindowText, CaptionColor());
    option->textColor = CaptionColor();
}

void TRzGroupBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setFont(CaptionFont());
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}
