#pragma once

#include <QColor>
#include <QEnterEvent>
#include <QHideEvent>

#include "platform/RzColors.h"

// The hot tracking of the dialogs' buttons and check boxes: the control is hot while the mouse is
// over it and it is enabled, and repaints whenever that changes; its own paintEvent draws the hot
// look in HotTrackColor.
template <class Base>
class TRzHotTracking : public Base {
public:
    using Base::Base;

    QColor HotTrackColor() const { return FHotTrackColor; }
    void SetHotTrackColor(const QColor& color) {
        FHotTrackColor = color;
        this->update();
    }

    // Whether the mouse is over the enabled control now.
    bool IsHot() const { return FHot && this->isEnabled(); }

protected:
    void enterEvent(QEnterEvent* event) override {
        SetHot(true);
        Base::enterEvent(event);
    }

    void leaveEvent(QEvent* event) override {
        SetHot(false);
        Base::leaveEvent(event);
    }

    // A window hidden under the mouse gets no leave event; shown again it must not look hot.
    void hideEvent(QHideEvent* event) override {
        SetHot(false);
        Base::hideEvent(event);
    }

private:
    void SetHot(bool hot) {
        if (hot != FHot) {
            FHot = hot;
            this->update();
        }
    }

    QColor FHotTrackColor = rz::kHotTrack;
    bool FHot = false;
};
