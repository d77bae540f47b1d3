#pragma once

// Driving modal dialogs from inside their own event loop, as a player would.

#include <gmock/gmock.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <functional>

// Acts on the modal dialog of class T from inside its own event loop once it is the active
// window. A dialog that never becomes active is closed and fails the test.
template <class T>
void WhenActive(std::function<void(T&)> act, int triesLeft = 1000) {
    QTimer::singleShot(0, [act = std::move(act), triesLeft]() mutable {
        QWidget* const modal = QApplication::activeModalWidget();
        auto* const dialog = qobject_cast<T*>(modal);
        if (dialog != nullptr && dialog->isActiveWindow()) {
            act(*dialog);
        } else if (triesLeft > 0) {
            WhenActive<T>(std::move(act), triesLeft - 1);
        } else {
            ADD_FAILURE() << "no active " << T::staticMetaObject.className();
            if (modal != nullptr) {
                modal->close();
            }
        }
    });
}

// Whether the window stands in the middle of the screen (within rounding).
inline bool CentredOnScreen(const QWidget& window) {
    const QPoint offset = window.frameGeometry().center() -
                          QGuiApplication::primaryScreen()->availableGeometry().center();
    return offset.manhattanLength() <= 2;
}
