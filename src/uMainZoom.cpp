// The zoom: the board, the strip and the score row shown a whole number of times larger, as large
// as the window's screen allows, chosen with the keys or in Options.

#include <QKeyEvent>
#include <QScreen>
#include <algorithm>

#include "uMain.h"

int TfrmMain::MaxZoom() const {
    const QScreen* screen = this->screen();
    if (!screen) {
        return 1;
    }
    const QSize room = screen->availableGeometry().size();
    // What the window has around its client area: the menu bar, and the frame once the desktop
    // has framed it. Neither grows with the zoom.
    const QSize around = frameGeometry().size() - centralWidget()->size();
    int zoom = 1;
    for (;;) {
        const QSize window = ClientSizeAt(zoom + 1) + around;
        if (window.width() > room.width() || window.height() > room.height()) {
            return zoom;
        }
        ++zoom;
    }
}

int TfrmMain::ZoomToShow() const {
    return FZoom == 1 ? 1 : std::min(FZoom, MaxZoom());
}

void TfrmMain::SetZoom(int zoom) {
    FZoom = std::max(zoom, 1);
    FollowScale();
}

void TfrmMain::ZoomIn() {
    if (FZoomShown < MaxZoom()) {
        SetZoom(FZoomShown + 1);
    }
}

void TfrmMain::ZoomOut() {
    if (FZoomShown > 1) {
        SetZoom(FZoomShown - 1);
    }
}

void TfrmMain::KeepInside() {
    const QScreen* screen = this->screen();
    if (!screen) {
        return;
    }
    const QRect room = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const auto inside = [](int at, int length, int first, int room) {
        return std::max(first, std::min(at, first + room - length));
    };
    const QPoint at(inside(frame.x(), frame.width(), room.x(), room.width()),
                    inside(frame.y(), frame.height(), room.y(), room.height()));
    if (at != frame.topLeft()) {
        move(at);
    }
}

bool TfrmMain::ZoomKey(const QKeyEvent& event) {
    // Plus is a shifted key on many keyboards, and the number pad has its own Plus and Minus.
    if ((event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) != Qt::ControlModifier) {
        return false;
    }
    switch (event.key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            ZoomIn();
            return true;
        case Qt::Key_Minus:
            ZoomOut();
            return true;
        case Qt::Key_0:
            SetZoom(1);
            return true;
        default:
            return false;
    }
}
