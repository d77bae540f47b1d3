/*
 * Sets up a spin box ranging 0 to 100 in steps of 1, 65 pixels wide at the style's height, and
 * passes each valueChanged on as Changed.
 */
#include "platform/RzSpinner.h"

namespace {
constexpr int kWidth = 65;
}  // namespace

TRzSpinner::TRzSpinner(QWidget* parent) : QSpinBox(parent) {
    setRange(0, 100);
    setSingleStep(1);
    resize(sizeHint());
    connect(this, &QSpinBox::valueChanged, this, &TRzSpinner::Changed);
}

QSize TRzSpinner::sizeHint() const {
    return {kWidth, QSpinBox::sizeHint().height()};
}
