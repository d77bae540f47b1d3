/*
 * A push button painted by hand from a face colour and a highlight colour. It can end its modal
 * dialog with a result code and can answer Esc as a cancel button. Each click runs Clicked, which
 * emits Click and then closes a modal dialog when a modal result is set. The setters store a
 * colour or flag and repaint.
 */
#include "platform/RzButton.h"

#include <QDialog>
#include <QPainter>
#include <QShortcut>
#include <QStyle>

#include "platform/RzColors.h"

namespace {
constexpr QSize kDefaultSize(75, 25);
constexpr int kFocusInset = 4;  // the focus rectangle within the edges

// mrOk and mrCancel become Qt's Accepted and Rejected. Any other result passes through unchanged
// as the dialog's result code.
int DialogCode(int modalResult) {
    switch (modalResult) {
        case mrOk:
            return QDialog::Accepted;
        case mrCancel:
            return QDialog::Rejected;
        default:
            return modalResult;
    }
}

// Blends each channel linearly: a bShare of 0.35, with a face red of 1.0 and a highlight red of
// 0.0, gives a red of 0.65. The result is opaque.
QColor Mix(const QColor& a, const QColor& b, double bShare) {
    return QColor::fromRgbF(float(a.redF() * (1 - bShare) + b.redF() * bShare),
                            float(a.greenF() * (1 - bShare) + b.greenF() * bShare),
                            float(a.blueF() * (1 - bShare) + b.blueF() * bShare));
}
}  // namespace

TRzButton::TRzButton(QWidget* parent) : TRzButton(QString(), parent) {}

TRzButton::TRzButton(const QString& caption, QWidget* parent)
    : TRzHotTracking(caption, parent),
      FColor(rz::kButtonFace),
      FHighlightColor(rz::kButtonHighlight) {
    resize(kDefaultSize);
    connect(this, &QAbstractButton::clicked, this, &TRzButton::Clicked);
}

// A caption stays inside the focus rectangle, which stands 4 pixels inside the edges, and keeps
// 2 pixels more to its sides.
QSize TRzButton::sizeHint() const {
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    // A caption of 50 by 13 pixels needs 62 by 21, so the 75 by 25 default stands. A caption 90
    // pixels wide widens the button to 102.
    return kDefaultSize.expandedTo(caption + QSize(2 * (kFocusInset + 2), 2 * kFocusInset));
}

void TRzButton::SetColor(const QColor& color) {
    FColor = color;
    update();
}

void TRzButton::SetHighlightColor(const QColor& color) {
    FHighlightColor = color;
    update();
}

void TRzButton::SetShowFocusRect(bool show) {
    FShowFocusRect = show;
    update();
}

void TRzButton::SetCancel(bool on) {
    if (on == Cancel()) {
        return;
    }
    if (on) {
        // The button is the shortcut's parent. WindowShortcut lets Esc act wherever the focus lies
        // in the button's window.
        FCancelShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        FCancelShortcut->setContext(Qt::WindowShortcut);
        // Only a button that could take the focus answers Esc.
        connect(FCancelShortcut, &QShortcut::activated, this, [this] {
            if (isVisible() && isEnabled()) {
                click();
            }
        });
    } else {
        delete FCancelShortcut;
        FCancelShortcut = nullptr;
    }
}

void TRzButton::Clicked() {
    emit Click();
    // Click is emitted first, so its handlers run while the dialog is still open.
    if (FModalResult == mrNone) {
        return;
    }
    // Like a form shown modally: a modeless dialog stays open.
    if (auto* dialog = qobject_cast<QDialog*>(window()); dialog && dialog->isModal()) {
        dialog->done(DialogCode(FModalResult));
    }
}

void TRzButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect outer = rect();
    // A checked button is drawn as pressed, with the face mixed toward the highlight.
    const bool pressed = isDown() || isChecked();
    painter.fillRect(outer, pressed ? Mix(FColor, FHighlightColor, 0.35) : FColor);

    // The border is the face darkened by a factor of 170 (130 when disabled).
    painter.setPen(isEnabled() ? FColor.darker(170) : FColor.darker(130));
    painter.drawRect(outer.adjusted(0, 0, -1, -1));

    // A one-pixel pen's drawRect covers one pixel past the width, hence -1 on the outer rectangle
    // and -2 here to stay inside the widget.
    const QRect inner = outer.adjusted(1, 1, -2, -2);
    if (IsHot()) {
        painter.setPen(HotTrackColor());
        painter.drawRect(inner);
        // A two-pixel band along the inner bottom edge marks the hot state.
        painter.fillRect(QRect(inner.left(), inner.bottom() - 1, inner.width() + 1, 2),
                         HotTrackColor());
    } else if (isEnabled() && (isDefault() || hasFocus() || pressed)) {
        painter.setPen(FHighlightColor);
        painter.drawRect(inner);
    }

    // While pressed, the caption shifts one pixel right and down.
    const QRect textArea = pressed ? outer.translated(1, 1) : outer;
    style()->drawItemText(&painter, textArea, Qt::AlignCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), QPalette::ButtonText);

    if (FShowFocusRect && hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(
            outer.adjusted(kFocusInset, kFocusInset, -kFocusInset - 1, -kFocusInset - 1));
    }
}
