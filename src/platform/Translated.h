#pragma once

#include <QRect>
#include <QSize>
#include <Qt>

class QLabel;
class QWidget;

namespace platform {

// Whether the catalogue installed for the context gives the source text a text of its own. A
// control that a form lays out for its English text grows only for such a translation, so that
// English keeps every size of the form's design.
bool IsTranslated(const char* context, const char* source);

// The size of a control that the form's design gives for its English source text: the design
// size, and for a translation that needs more room (the control's size hint), that room.
QSize FittedSize(const QWidget& control, const QSize& design, const char* context,
                 const char* source);

// Puts a control of the design's place at the given size: it keeps the side the alignment names,
// or its middle for a centred one, and its top.
void PlaceAligned(QWidget& control, const QRect& design, const QSize& size,
                  Qt::Alignment alignment);

// The same for a label, which keeps the side its text is aligned to.
void PlaceAligned(QLabel& label, const QRect& design, const QSize& size);

}  // namespace platform
