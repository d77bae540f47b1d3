#pragma once

#include <QColor>
#include <QPushButton>

#include "platform/RzHotTracking.h"

class QShortcut;

// Modal results of a button, as the forms name them. A button with a result other than mrNone
// ends the modal dialog it stands in: mrOk as QDialog::Accepted, mrCancel as QDialog::Rejected,
// any other value as itself.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

// The dialogs' push button: 75 x 25, an off-white face with a blue highlight for the default,
// focused and pressed states, and an amber frame while the mouse is over it.
//
// Handlers connect to Click(), not to clicked(): Click() comes first, and only then does the
// modal result end the dialog, so a handler still sees its dialog open.
class TRzButton : public TRzHotTracking<QPushButton> {
    Q_OBJECT
public:
    explicit TRzButton(QWidget* parent = nullptr);
    TRzButton(const QString& caption, QWidget* parent = nullptr);

    // 75 x 25, or larger for a caption that needs more room (in another language).
    QSize sizeHint() const override;

    QColor Color() const { return FColor; }
    void SetColor(const QColor& color);
    QColor HighlightColor() const { return FHighlightColor; }
    void SetHighlightColor(const QColor& color);
    bool ShowFocusRect() const { return FShowFocusRect; }
    void SetShowFocusRect(bool show);

    int ModalResult() const { return FModalResult; }
    void SetModalResult(int result) { FModalResult = result; }

    // Enter in the dialog presses the default button.
    bool Default() const { return isDefault(); }
    void SetDefault(bool on) { setDefault(on); }
    // Esc anywhere in the button's window presses a cancel button.
    bool Cancel() const { return FCancelShortcut != nullptr; }
    void SetCancel(bool on);

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Clicked();

    QColor FColor;
    QColor FHighlightColor;
    bool FShowFocusRect = false;
    int FModalResult = mrNone;
    QShortcut* FCancelShortcut = nullptr;
};
