/*
 * Sizes and places form controls so that only a translated text changes the design's geometry.
 */
#include "platform/Translated.h"

#include <QCoreApplication>
#include <QLabel>

namespace platform {

bool IsTranslated(const char* context, const char* source) {
    // A text without a translation comes back unchanged, so equal means untranslated.
    return QCoreApplication::translate(context, source) != QString::fromUtf8(source);
}

QSize FittedSize(const QWidget& control, const QSize& design, const char* context,
                 const char* source) {
    return IsTranslated(context, source) ? design.expandedTo(control.sizeHint()) : design;
}

void PlaceAligned(QWidget& control, const QRect& design, const QSize& size,
                  Qt::Alignment alignment) {
    int left = design.left();
    if (alignment & Qt::AlignHCenter) {
        // Centred: with a design 100 wide and a size of 80, left moves by 10; a size of 120 moves
        // it by -10.
        left += (design.width() - size.width()) / 2;
    } else if (alignment & Qt::AlignRight) {
        left += design.width() - size.width();
    }
    control.setGeometry(left, design.top(), size.width(), size.height());
}

void PlaceAligned(QLabel& label, const QRect& design, const QSize& size) {
    PlaceAligned(label, design, size, label.alignment());
}

}  // namespace platform
