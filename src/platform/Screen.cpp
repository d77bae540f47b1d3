/*
 * Positions and raises top-level windows, and tells a widget's code when its device pixel ratio
 * may have changed. WatchScale attaches a ScaleWatch to the widget as its Qt child. The watch
 * filters the widget's screen-change events and connects queued handlers to the current screen's
 * dots-per-inch and geometry signals, moving those connections whenever the screen changes.
 */
#include "platform/Screen.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <utility>

namespace platform {
namespace {

class ScaleWatch final : public QObject {
public:
    ScaleWatch(QWidget& widget, std::function<void()> changed)
        : QObject(&widget), FWidget(widget), FChanged(std::move(changed)) {
        widget.installEventFilter(this);
        WatchScreen();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &FWidget && event->type() == QEvent::ScreenChangeInternal) {
            WatchScreen();
            FChanged();
        }
        // False lets the widget itself still handle every event.
        return false;
    }

private:
    void WatchScreen() {
        QScreen* screen = FWidget.screen();
        // Same screen: its connections already stand, and connecting again would run the callback
        // twice for each change.
        if (screen == FScreen) {
            return;
        }
        if (FScreen) {
            FScreen->disconnect(this);
        }
        FScreen = screen;
        if (!screen) {
            return;
        }
        for (const auto signal :
             {&QScreen::logicalDotsPerInchChanged, &QScreen::physicalDotsPerInchChanged}) {
            connect(
                screen, signal, this, [this] { FChanged(); }, Qt::QueuedConnection);
        }
        connect(
            screen, &QScreen::geometryChanged, this, [this] { FChanged(); }, Qt::QueuedConnection);
    }

    QWidget& FWidget;
    std::function<void()> FChanged;
    // Turns null when the screen is destroyed, so a deleted screen is never disconnected.
    QPointer<QScreen> FScreen;
};

}  // namespace

void CentreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect frame = window.frameGeometry();
        window.move(screen->availableGeometry().center() -
                    QPoint(frame.width() / 2, frame.height() / 2));
    }
}

void BringToFront(QWidget& window) {
    window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

void WatchScale(QWidget& widget, std::function<void()> changed) {
    // The widget is the watch's parent and deletes it along with itself.
    new ScaleWatch(widget, std::move(changed));
}

}  // namespace platform
