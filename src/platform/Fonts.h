#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QWidget>

namespace platform {

// A font asked for by name at a height in pixels; where the family is missing, Qt picks the
// nearest one it has.
inline QFont NamedFont(const QString& family, int pixels, bool bold = false) {
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The font of every form: "MS Sans Serif", 11 pixels high.
inline QFont FormFont(bool bold = false) {
    return NamedFont(QStringLiteral("MS Sans Serif"), 11, bold);
}

// Sets one colour of the widget's palette and keeps the others.
inline void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(role, color);
    widget.setPalette(palette);
}

inline void SetTextColor(QWidget& widget, const QColor& color) {
    SetColor(widget, QPalette::WindowText, color);
}

}  // namespace platform
