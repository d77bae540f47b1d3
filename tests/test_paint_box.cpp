#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <string>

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

TEST(PaintBoxScale, EachImagePixelIsAWholeNumberOfDevicePixelsNearestTheRatio) {
    const struct {
        qreal ratio;
        int k;
    } cases[] = {{0.5, 1},  {1, 1}, {1.25, 1}, {1.49, 1}, {1.5, 2},
                 {1.75, 2}, {2, 2}, {2.5, 3},  {3, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(platform::PixelsPerImagePixel(c.ratio), c.k) << "ratio " << c.ratio;
    }
}

// Where the ratio is whole, the area is the image's logical size; otherwise it has room for the
// image starting up to one device pixel inside it.
TEST(PaintBoxScale, TheAreaHoldsTheWholeImageAtEveryRatio) {
    const struct {
        qreal ratio;
        QSize board;
        QSize strip;
    } cases[] = {
        {1, {244, 244}, {72, 26}},    {1.25, {196, 196}, {59, 22}}, {1.5, {326, 326}, {97, 36}},
        {1.75, {280, 280}, {83, 31}}, {2, {244, 244}, {72, 26}},    {3, {244, 244}, {72, 26}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::ScreenSize({244, 244}, c.ratio), c.board) << "ratio " << c.ratio;
        EXPECT_EQ(platform::ScreenSize({72, 26}, c.ratio), c.strip) << "ratio " << c.ratio;
    }
}

namespace {

// An image whose pixels all differ, so that a pixel shown in the wrong place cannot go unseen.
QImage Distinct(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            image.setPixel(x, y, qRgb(x * 9 % 256, y * 13 % 256, (x + y) % 2 * 255));
        }
    }
    return image;
}

// The first place where a rendering of a widget at `offset` (logical) on a device of `ratio`
// does not show `image` as k x k blocks from the first whole device pixel of the widget, with
// `outside` on the rest of the widget; "none" when it does. Device pixels on the widget's edges,
// which it shares with its neighbours, are left out.
std::string FirstMisplacedPixel(const QImage& shown, const QImage& image, const QPoint& offset,
                                qreal ratio, const QSize& logical, const QColor& outside) {
    const int k = platform::PixelsPerImagePixel(ratio);
    const qreal left = offset.x() * ratio;
    const qreal top = offset.y() * ratio;
    const int startX = static_cast<int>(std::ceil(left));
    const int startY = static_cast<int>(std::ceil(top));
    for (int y = startY; y + 0.5 < top + logical.height() * ratio; ++y) {
        for (int x = startX; x + 0.5 < left + logical.width() * ratio; ++x) {
            const int ix = (x - startX) / k;
            const int iy = (y - startY) / k;
            const QRgb expected =
                image.rect().contains(ix, iy) ? image.pixel(ix, iy) : outside.rgb();
            if (shown.pixel(x, y) != expected) {
                return "device pixel " + std::to_string(x) + "," + std::to_string(y);
            }
        }
    }
    return "none";
}

}  // namespace

// Rendered at a fractional place of a device of each ratio: the image starts on the first whole
// device pixel, each of its pixels k x k device pixels, nothing smoothed, the box's colour
// around it.
TEST(PaintBoxScale, ShowsEachPixelAsABlockFromTheFirstWholeDevicePixel) {
    const QImage image = Distinct(37, 23);
    for (const qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        for (const QPoint offset : {QPoint(0, 0), QPoint(1, 2), QPoint(3, 1)}) {
            SCOPED_TRACE("ratio " + std::to_string(ratio) + " at " + std::to_string(offset.x()) +
                         "," + std::to_string(offset.y()));
            TPaintBox box;
            box.resize(platform::ScreenSize(image.size(), ratio));
            box.CopyImage(image);
            QImage shown(QSize(60, 40) * 3, QImage::Format_RGB32);
            shown.fill(Qt::black);
            shown.setDevicePixelRatio(ratio);
            box.render(&shown, offset);
            EXPECT_EQ(FirstMisplacedPixel(shown, image, offset, ratio, box.size(), Qt::white),
                      "none");
        }
    }
}

TEST(PaintBoxScale, ADialogPictureIsShownTheSameWayAndTakesTheSizeItNeeds) {
    const QImage picture = Distinct(24, 24);
    TImage label;
    label.SetPicture(QPixmap::fromImage(picture));
    EXPECT_EQ(label.size(), QSize(24, 24));
    EXPECT_EQ(label.pixmap().toImage(), picture);
    for (const qreal ratio : {1.25, 1.5, 3.0}) {
        SCOPED_TRACE(ratio);
        label.resize(platform::ScreenSize(picture.size(), ratio));
        QImage shown(QSize(40, 40) * 3, QImage::Format_RGB32);
        shown.fill(Qt::black);
        shown.setDevicePixelRatio(ratio);
        label.render(&shown, QPoint(1, 1), QRegion(), QWidget::DrawChildren);
        EXPECT_EQ(FirstMisplacedPixel(shown, picture, {1, 1}, ratio, label.size(), Qt::black),
                  "none");
    }
}

// Qt gives a widget the point of a real event rounded to whole logical pixels; the window's own
// point keeps the fraction, and the press names the pixel really under the pointer.
TEST(PaintBox, APressNamesThePixelUnderThePointerNotTheRoundedPoint) {
    QWidget window;
    window.resize(100, 100);
    TPaintBox box(&window);
    box.setGeometry(7, 9, 60, 60);
    QSignalSpy down(&box, &TPaintBox::MouseDown);
    const QPointF inWindow(7 + 20.6, 9 + 30.7);
    QMouseEvent real(QEvent::MouseButtonPress, QPointF(21, 31), inWindow,
                     box.mapToGlobal(QPointF(21, 31)), Qt::LeftButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&box, &real);
    // An event made up in code, as by QTest, gives the widget's own point in both places.
    QTest::mousePress(&box, Qt::LeftButton, {}, QPoint(21, 31));
    ASSERT_EQ(down.count(), 2);
    EXPECT_EQ(down[0][2].toInt(), 20);
    EXPECT_EQ(down[0][3].toInt(), 30);
    EXPECT_EQ(down[1][2].toInt(), 21);
    EXPECT_EQ(down[1][3].toInt(), 31);
}
