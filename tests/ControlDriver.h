#pragma once

// Driving the dialogs' controls by hand and reading what they draw.

#include <gmock/gmock.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <cstdlib>
#include <ostream>
#include <utility>
#include <vector>

// Failures show colours as #rrggbb.
inline void PrintTo(const QColor& color, std::ostream* out) {
    *out << color.name().toStdString();
}

namespace controls {

// Ends the current interval of a running timer as if it had elapsed.
inline void Fire(QTimer* timer) {
    ASSERT_TRUE(timer->isActive());
    QTimerEvent elapsed(timer->timerId());
    QCoreApplication::sendEvent(timer, &elapsed);
}

inline void SendEnter(QWidget& widget) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), widget.mapToGlobal(QPointF(2, 2)));
    QCoreApplication::sendEvent(&widget, &enter);
}

inline void SendLeave(QWidget& widget) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &leave);
}

// Shortcuts only reach the active window.
inline void Activate(QWidget& window) {
    window.activateWindow();
    QCoreApplication::processEvents();
}

inline void ShowActive(QWidget& window) {
    window.show();
    Activate(window);
    ASSERT_EQ(QApplication::activeWindow(), &window);
}

inline bool Near(const QColor& a, const QColor& b, int tolerance) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

inline std::vector<QPoint> PixelsNear(const QImage& image, const QColor& color, int tolerance = 0) {
    std::vector<QPoint> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (Near(image.pixelColor(x, y), color, tolerance)) {
                found.emplace_back(x, y);
            }
        }
    }
    return found;
}

inline QPointF Centroid(const std::vector<QPoint>& points) {
    QPointF sum;
    for (const QPoint& p : points) {
        sum += p;
    }
    return points.empty() ? sum : sum / double(points.size());
}

// A background that none of the controls' colours come near.
inline constexpr QColor kBackdrop{0, 140, 70};

// A plain coloured parent, so that transparent children show what they draw and nothing else.
class Backdrop : public QWidget {
public:
    Backdrop() {
        QPalette pal = palette();
        pal.setColor(QPalette::Window, kBackdrop);
        setPalette(pal);
        setAutoFillBackground(true);
    }
};

inline QImage Grab(QWidget& widget) {
    return widget.grab().toImage();
}

// What a control looks like before and after it takes the focus from the keyboard.
inline std::pair<QImage, QImage> FocusLooks(QWidget& control, QWidget& shown) {
    QWidget window;
    auto* other = new QLineEdit(&window);
    control.setParent(&window);
    control.move(0, 30);
    window.resize(320, 200);
    window.show();
    Activate(window);
    other->setFocus();
    const QImage before = Grab(shown);
    QTest::keyClick(other, Qt::Key_Tab);
    EXPECT_TRUE(shown.hasFocus());
    const QImage after = Grab(shown);
    control.setParent(nullptr);
    return {before, after};
}

}  // namespace controls
