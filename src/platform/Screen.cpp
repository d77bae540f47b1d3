#include "platform/Screen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect frame = window.frameGeometry();
        window.move(screen->availableGeometry().center() -
                    QPoint(frame.width() / 2, frame.height() / 2));
    }
}

}  // namespace platform
