/*
 * Tests for TImageList, a list of pictures that all share one fixed size, each paired with a mask
 * in which black marks the opaque pixels. Add checks each picture and mask against that size, and
 * FromStrip cuts a strip image and its mask file into pictures of that size. Draw copies only the
 * opaque pixels of one picture onto a canvas, clipped to the canvas. IsOpaque reads the mask at a
 * pixel, and ToArgb turns the mask into alpha. Pictures are addressed by the index they were added
 * at.
 */
#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "platform/Exception.h"
#include "platform/ImageList.h"

namespace {
// A 4 x 3 picture of one colour whose mask is opaque on the left half only.
void AddHalfOpaque(TImageList& list, QColor colour) {
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(colour);
    QImage mask(4, 3, QImage::Format_RGB32);
    mask.fill(Qt::white);
    // Columns 0 and 1 become black, so they are opaque; columns 2 and 3 stay white and
    // transparent.
    for (int y = 0; y < 3; ++y) {
        mask.setPixelColor(0, y, Qt::black);
        mask.setPixelColor(1, y, Qt::black);
    }
    list.Add(picture, mask);
}

QImage Canvas() {
    QImage canvas(6, 5, QImage::Format_RGB32);
    canvas.fill(Qt::yellow);
    return canvas;
}
}  // namespace

TEST(ImageList, DrawsOnlyTheOpaquePixels) {
    TImageList list(4, 3);
    AddHalfOpaque(list, Qt::red);
    AddHalfOpaque(list, Qt::blue);
    QImage canvas = Canvas();
    // The last argument picks the picture, here the blue one at index 1. At (1, 1) its opaque
    // columns 0 and 1 land on canvas columns 1 and 2, and its rows 0 to 2 land on rows 1 to 3.
    list.Draw(canvas, 1, 1, 1);

    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 6; ++x) {
            const bool drawn = (x == 1 || x == 2) && y >= 1 && y <= 3;
            EXPECT_EQ(canvas.pixelColor(x, y), drawn ? QColor(Qt::blue) : QColor(Qt::yellow))
                << x << "," << y;
        }
    }
    // IsOpaque takes the index, then x, then y. Column 1 lies in the opaque half and column 2 does
    // not.
    EXPECT_TRUE(list.IsOpaque(0, 1, 2));
    EXPECT_FALSE(list.IsOpaque(0, 2, 2));
    EXPECT_EQ(list.ToArgb(0).pixelColor(0, 0), QColor(Qt::red));
    // A transparent pixel keeps no colour worth testing in ToArgb; only its alpha of 0 is checked.
    EXPECT_EQ(list.ToArgb(0).pixelColor(3, 0).alpha(), 0);
}

TEST(ImageList, DrawingIsClippedToTheCanvas) {
    TImageList list(4, 3);
    AddHalfOpaque(list, Qt::red);
    // The first two positions lie partly off the top left and bottom right corners; the last two
    // lie wholly off the canvas.
    for (const QPoint at : {QPoint(-1, -2), QPoint(5, 4), QPoint(-10, 0), QPoint(0, 50)}) {
        QImage canvas = Canvas();
        list.Draw(canvas, at.x(), at.y(), 0);
        int red = 0;
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 6; ++x) {
                red += canvas.pixelColor(x, y) == QColor(Qt::red);
            }
        }
        // Only the opaque pixels that fall on the canvas change.
        int expected = 0;
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 2; ++x) {
                // At (-1, -2) only the picture pixel (1, 2) lands on the canvas, at (0, 0), so one
                // red pixel is expected. At (-10, 0) and (0, 50) none is.
                expected += at.x() + x >= 0 && at.x() + x < 6 && at.y() + y >= 0 && at.y() + y < 5;
            }
        }
        EXPECT_EQ(red, expected) << at.x() << "," << at.y();
    }
}

TEST(ImageList, LoadsAStripOfPictures) {
    QTemporaryDir dir;
    QImage strip(12, 3, QImage::Format_RGB32);
    QImage mask(12, 3, QImage::Format_Mono);
    mask.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    // Index 0 is white in the colour table, so the whole mask starts transparent.
    mask.fill(0);
    for (int i = 0; i < 3; ++i) {
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                strip.setPixel(4 * i + x, y, qRgb(10 * i, 20, 30));
            }
        }
        // Picture i covers columns 4i to 4i+3, so 4i+i is its own column i. Index 1 is black,
        // which makes that pixel opaque.
        mask.setPixel(4 * i + i, 0, 1);  // picture i is opaque at (i, 0) only
    }
    ASSERT_TRUE(strip.save(dir.filePath("strip.png")));
    ASSERT_TRUE(mask.save(dir.filePath("mask.png")));

    const TImageList list =
        TImageList::FromStrip(4, 3, dir.filePath("strip.png"), dir.filePath("mask.png"));
    ASSERT_EQ(list.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list.Picture(i).pixel(0, 0), qRgb(10 * i, 20, 30));
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(list.IsOpaque(i, x, 0), x == i) << i << "," << x;
        }
    }
}

TEST(ImageList, RefusesPicturesThatDoNotFit) {
    TImageList list(4, 3);
    const QImage small(3, 3, QImage::Format_RGB32);
    const QImage right(4, 3, QImage::Format_RGB32);
    EXPECT_THROW(list.Add(small, small), Exception);
    EXPECT_THROW(list.Add(right, small), Exception);
    // A strip that cannot be loaded throws in the same way as a picture of the wrong size.
    EXPECT_THROW(TImageList::FromStrip(4, 3, ":/no/such.png", ":/no/such-mask.png"), Exception);
    // Neither refused Add leaves a picture behind in the list.
    EXPECT_EQ(list.Count(), 0);
}
