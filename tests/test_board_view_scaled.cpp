// The board at every desktop scale and zoom: the layout, the pixels of the board, the strip and
// the dialogs' pictures each a block of whole device pixels, and presses on every device pixel.
// Qt reads its scale factor once per process, so each scale runs in a child process of this
// binary.

#include <gmock/gmock.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalSpy>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BoardPixels.h"
#include "GameFixture.h"
#include "platform/PaintBox.h"
#include "platform/RzLabel.h"
#include "platform/RzPanel.h"
#include "uAbout.h"
#include "uNewHighScore.h"

using boardpixels::Enlarged;
using boardpixels::FirstDifference;
using game::Game;

namespace {

// The pixels a window's backing store holds: what its next flush puts on the screen, partial
// repaints included.
QImage BackingStore(QWidget& window) {
    const auto* image = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    return image ? image->convertToFormat(QImage::Format_RGB32) : QImage();
}

// The first device pixel where the window does not show the image as k x k blocks from the
// first whole device pixel of the area, or "same".
std::string FirstMisshown(const QImage& window, const QWidget& area, const QImage& image,
                          qreal ratio, int k) {
    const QPointF origin = area.mapTo(area.window(), QPointF(0, 0)) * ratio;
    const int left = static_cast<int>(std::ceil(origin.x()));
    const int top = static_cast<int>(std::ceil(origin.y()));
    if (left + image.width() * k > window.width() || top + image.height() * k > window.height()) {
        return "not shown whole";
    }
    for (int y = 0; y < image.height() * k; ++y) {
        const auto* shown = reinterpret_cast<const QRgb*>(window.constScanLine(top + y)) + left;
        const auto* own = reinterpret_cast<const QRgb*>(image.constScanLine(y / k));
        for (int x = 0; x < image.width() * k; ++x) {
            if (shown[x] != own[x / k]) {
                return "differ at device pixel " + std::to_string(left + x) + "," +
                       std::to_string(top + y);
            }
        }
    }
    return "same";
}

// The device pixels of the window's client area in a picture of the window.
QImage ClientArea(const TfrmMain& frm, const QImage& window) {
    const qreal ratio = frm.devicePixelRatio();
    const QRect client = frm.centralWidget()->geometry();
    return window.copy(QRect(client.topLeft() * ratio, client.size() * ratio));
}

// A press at the centre of a device pixel of the window, as Qt delivers a real one: the widget's
// point rounded to whole logical pixels, the window's point exact. Returns the point reported.
QPoint PressAtDevicePixel(TPaintBox& box, qreal ratio, int x, int y) {
    QSignalSpy down(&box, &TPaintBox::MouseDown);
    const QPointF inWindow = QPointF(x + 0.5, y + 0.5) / ratio;
    const QPointF local = box.mapFrom(box.window(), inWindow.toPoint());
    QMouseEvent press(QEvent::MouseButtonPress, local, inWindow, box.mapToGlobal(local),
                      Qt::RightButton, Qt::RightButton, {});
    QCoreApplication::sendEvent(&box, &press);
    return down.count() == 1 ? QPoint(down[0][2].toInt(), down[0][3].toInt()) : QPoint(-9, -9);
}

TEST(BoardViewScaled, DISABLED_LayoutPixelsAndPresses) {
    Game g(9, game::Options{.sound = false});
    TfrmMain& frm = g.frm;
    const qreal ratio = frm.devicePixelRatio();
    ASSERT_EQ(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    const int k = platform::PixelsPerImagePixel(ratio);

    // The board at (8, 8) with its margins, the bottom row below it: the score at the left, the
    // panel holding the strip at the right, the marks 7 pixels left of the panel.
    const QSize board = frm.pbGrid->size();
    const QSize strip = frm.pbTopBalls->size();
    const QSize client = frm.centralWidget()->size();
    EXPECT_GE(board.width() * ratio, 244 * k);
    EXPECT_GE(strip.width() * ratio, 72 * k);
    EXPECT_GE(strip.height() * ratio, 26 * k);
    EXPECT_EQ(frm.pbGrid->pos(), QPoint(8, 8));
    // As wide as the board with its margins, or the bottom row where that is wider.
    EXPECT_EQ(client, QSize(std::max(board.width() + 17, 8 + 89 + 7 + 57 + 7 + strip.width() + 21),
                            board.height() + 15 + strip.height() + 11));
    EXPECT_EQ(frm.RzPanel1->geometry(), QRect(QPoint(client.width() - 8 - strip.width() - 13,
                                                     client.height() - 3 - strip.height() - 11),
                                              strip + QSize(13, 11)));
    EXPECT_EQ(frm.pbTopBalls->pos(), QPoint(6, 5));
    EXPECT_EQ(frm.RzPanel1->y(), frm.pbGrid->geometry().bottom() + 5);
    EXPECT_EQ(frm.RzLabel1->geometry(), QRect(8, client.height() - 36, 89, 33));
    EXPECT_EQ(frm.lblNumberFinishedLines->geometry().right() + 8, frm.RzPanel1->x());
    EXPECT_GT(frm.lblNumberFinishedLines->x(), frm.RzLabel1->geometry().right());

    // The window shown, then changed by partial copies only: balls, a frame, the strip.
    frm.show();
    QCoreApplication::processEvents();
    g.Place({"0", "", "..1", "", "....M", "", "", "", "........6"});
    frm.ToggleMarker(g.At(2, 2));
    frm.FBoard.FNextBalls = {2, 3, 7};
    frm.DrawPreview();
    const QImage window = BackingStore(frm);
    ASSERT_FALSE(window.isNull());
    EXPECT_EQ(FirstMisshown(window, *frm.pbGrid, frm.FBoardBitmap, ratio, k), "same");
    EXPECT_EQ(FirstMisshown(window, *frm.pbTopBalls, frm.FPreviewBitmap, ratio, k), "same");

    // The balls with their symbols, switched on as OK in the options does, then a move: the
    // walking ball, the thrown ones and the strip are as sharp.
    frm.FBallSymbols = true;
    frm.RedrawBalls();
    g.Click(g.At(0, 0));
    g.Click(g.At(1, 0));
    EXPECT_THAT(g.Pauses(), testing::Contains(50));
    EXPECT_EQ(g.Shows(frm.FBoardBitmap), g.Cells());
    const QImage withSymbols = BackingStore(frm);
    EXPECT_EQ(FirstMisshown(withSymbols, *frm.pbGrid, frm.FBoardBitmap, ratio, k), "same");
    EXPECT_EQ(FirstMisshown(withSymbols, *frm.pbTopBalls, frm.FPreviewBitmap, ratio, k), "same");

    // At zooms 2 and 3 as at 1 (the screen has room for them: big.json), with zoom x k device
    // pixels per board pixel: every control zoom times as far from its corner and as large, the
    // board and the strip each pixel a block of that side, and where the ratio is whole, the
    // whole client area the picture at zoom 1 enlarged; back at zoom 1, exactly that picture.
    const QImage atOne = ClientArea(frm, BackingStore(frm));
    const QSize clientAtOne = frm.centralWidget()->size();
    for (const int zoom : {2, 3, 1}) {
        SCOPED_TRACE("zoom " + std::to_string(zoom));
        frm.SetZoom(zoom);
        ASSERT_EQ(frm.ZoomShown(), zoom);
        QCoreApplication::processEvents();
        const int f = zoom * k;
        const QSize client = frm.centralWidget()->size();
        EXPECT_EQ(frm.pbGrid->size(), platform::ScreenSize({244, 244}, ratio, zoom));
        EXPECT_EQ(frm.pbGrid->pos(), QPoint(8, 8) * zoom);
        EXPECT_EQ(frm.pbTopBalls->pos(), QPoint(6, 5) * zoom);
        EXPECT_EQ(frm.RzLabel1->geometry(),
                  QRect(8 * zoom, client.height() - 36 * zoom, 89 * zoom, 33 * zoom));
        EXPECT_EQ(frm.lblNumberFinishedLines->geometry().right() + 1 + 7 * zoom, frm.RzPanel1->x());
        EXPECT_EQ(frm.RzPanel1->geometry().bottom(), client.height() - 1 - 3 * zoom);
        EXPECT_EQ(frm.RzPanel1->size(), frm.pbTopBalls->size() + QSize(13, 11) * zoom);
        const QImage zoomed = BackingStore(frm);
        EXPECT_EQ(FirstMisshown(zoomed, *frm.pbGrid, frm.FBoardBitmap, ratio, f), "same");
        EXPECT_EQ(FirstMisshown(zoomed, *frm.pbTopBalls, frm.FPreviewBitmap, ratio, f), "same");
        if (ratio == k) {
            EXPECT_EQ(client, clientAtOne * zoom);
            EXPECT_EQ(FirstDifference(ClientArea(frm, zoomed), Enlarged(atOne, zoom)), "same");
        }
    }

    // A press on a device pixel names the board pixel shown there: across the row through the
    // middle of the cells of row 4 and down the column through the middle of column 4, from
    // before the board's first pixel to past its closing line; at zoom 1 every device pixel, at
    // zooms 2 and 3 the first two, the middle and the last two of every cell.
    for (const int zoom : {1, 2, 3}) {
        SCOPED_TRACE("presses at zoom " + std::to_string(zoom));
        frm.SetZoom(zoom);
        const int f = zoom * k;
        const QPointF origin = frm.pbGrid->mapTo(&frm, QPointF(0, 0)) * ratio;
        const int left = static_cast<int>(std::ceil(origin.x()));
        const int top = static_cast<int>(std::ceil(origin.y()));
        const int middle = (27 * 4 + 13) * f;
        const auto pixel = [f](int device) {
            return static_cast<int>(std::floor(static_cast<double>(device) / f));
        };
        std::vector<int> along = {-1};
        for (int d = 0; d < 245 * f; ++d) {
            const int inCell = d % (27 * f);
            if (zoom == 1 || inCell < 2 || inCell == 27 * f / 2 || inCell >= 27 * f - 2 ||
                d >= 27 * 9 * f) {
                along.push_back(d);
            }
        }
        for (const int d : along) {
            ASSERT_EQ(PressAtDevicePixel(*frm.pbGrid, ratio, left + d, top + middle),
                      QPoint(pixel(d), 27 * 4 + 13))
                << "device column " << left + d;
            ASSERT_EQ(PressAtDevicePixel(*frm.pbGrid, ratio, left + middle, top + d),
                      QPoint(27 * 4 + 13, pixel(d)))
                << "device row " << top + d;
        }
    }
    frm.SetZoom(1);

    // The dialogs' pictures, each pixel k x k device pixels too.
    TAboutBox about;
    about.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(FirstMisshown(BackingStore(about), *about.ProgramIcon,
                            QImage(QStringLiteral(":/assets/ProgramIcon.png"))
                                .convertToFormat(QImage::Format_RGB32),
                            ratio, k),
              "same");
    TfrmHighScore dialog(&frm);
    dialog.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(
        FirstMisshown(
            BackingStore(dialog), *dialog.Image1,
            QImage(QStringLiteral(":/assets/Image1.png")).convertToFormat(QImage::Format_RGB32),
            ratio, k),
        "same");
}

class BoardViewAtScale : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(Scales, BoardViewAtScale,
                         testing::Values("1", "1.25", "1.5", "1.75", "2", "3"));

TEST_P(BoardViewAtScale, LayoutPixelsAndPressesFollowTheWholeNumberOfDevicePixels) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(GetParam()));
    // A screen with room for the window at zoom 3 at every scale.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=" TUMBIX_SCREENS_DIR "/big.json"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=BoardViewScaled.DISABLED_LayoutPixelsAndPresses")});
    const bool finished = child.waitForFinished(120000);
    const std::string output = QString::fromLocal8Bit(child.readAll()).toStdString();
    if (!finished) {
        child.kill();
        child.waitForFinished();
    }
    EXPECT_TRUE(finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        << output;
    EXPECT_THAT(output, testing::HasSubstr("[  PASSED  ] 1 test"));
}

}  // namespace
