#include <gmock/gmock.h>

#include <QSignalSpy>
#include <QTest>

#include "platform/PaintBox.h"

namespace {
QImage Filled(int w, int h, QColor color) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}
}  // namespace

TEST(PaintBox, ShowsTheLastCopiedImageAtItsTopLeft) {
    TPaintBox box;
    box.resize(30, 20);
    box.show();
    QImage image = Filled(10, 8, Qt::red);
    box.CopyImage(image);
    image.fill(Qt::blue);  // a later change of the source does not reach the screen

    EXPECT_EQ(box.Snapshot().pixelColor(0, 0), QColor(Qt::red));
    const QImage screen = box.grab().toImage();
    EXPECT_EQ(screen.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(9, 7), QColor(Qt::red));
    EXPECT_EQ(screen.pixelColor(10, 7), QColor(Qt::white));  // outside the image: the box's colour
    EXPECT_EQ(screen.pixelColor(9, 8), QColor(Qt::white));

    box.CopyImage(Filled(30, 20, Qt::green));
    EXPECT_EQ(box.grab().toImage().pixelColor(29, 19), QColor(Qt::green));
}

// The board is copied by the part that changed: the screen then shows the whole new image, and
// keeps no share of it, so that the next change to the image does not copy it whole.
TEST(PaintBox, ACopyOfTheChangedPartShowsTheWholeImageAndSharesNothing) {
    TPaintBox box;
    box.resize(30, 20);
    box.show();
    QImage image = Filled(30, 20, Qt::red);
    box.CopyImage(image);
    image.fill(Qt::blue);
    const QRect changed(4, 3, 5, 2);
    QImage expected = Filled(30, 20, Qt::red);
    for (int y = changed.top(); y <= changed.bottom(); ++y) {
        for (int x = changed.left(); x <= changed.right(); ++x) {
            image.setPixelColor(x, y, Qt::green);
            expected.setPixelColor(x, y, Qt::green);
        }
    }
    // Outside the changed part the image may differ: what was shown there stays.
    box.CopyImage(image, changed);
    EXPECT_EQ(box.Snapshot(), expected);
    EXPECT_EQ(box.grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
    EXPECT_NE(box.Snapshot().constBits(), image.constBits());

    box.CopyImage(image, QRect());  // nothing changed: nothing to copy
    EXPECT_EQ(box.Snapshot(), expected);

    // An image of another size is copied whole.
    const QImage smaller = Filled(10, 8, Qt::yellow);
    box.CopyImage(smaller, QRect(0, 0, 1, 1));
    EXPECT_EQ(box.Snapshot(), smaller);
    EXPECT_EQ(box.grab().toImage().pixelColor(9, 7), QColor(Qt::yellow));
    EXPECT_EQ(box.grab().toImage().pixelColor(10, 7), QColor(Qt::white));
}

TEST(PaintBox, ReportsPressAndReleaseOfEveryButtonAtItsPoint) {
    TPaintBox box;
    box.resize(100, 100);
    QSignalSpy down(&box, &TPaintBox::MouseDown);
    QSignalSpy up(&box, &TPaintBox::MouseUp);
    for (const auto button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(&box, button, Qt::ShiftModifier, QPoint(27, 54));
        QTest::mouseRelease(&box, button, {}, QPoint(80, 3));
    }
    ASSERT_EQ(down.count(), 3);
    ASSERT_EQ(up.count(), 3);
    EXPECT_EQ(down[1][0].value<Qt::MouseButton>(), Qt::RightButton);
    EXPECT_EQ(down[2][0].value<Qt::MouseButton>(), Qt::MiddleButton);
    EXPECT_EQ(down[0][1].value<Qt::KeyboardModifiers>(), Qt::ShiftModifier);
    EXPECT_EQ(down[0][2].toInt(), 27);
    EXPECT_EQ(down[0][3].toInt(), 54);
    EXPECT_EQ(up[0][2].toInt(), 80);
    EXPECT_EQ(up[0][3].toInt(), 3);
}
