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

inline void SetTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    widget.setPalette(palette);
}

}  // namespace platform
