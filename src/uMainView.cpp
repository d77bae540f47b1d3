// Drawing the board, the balls, the frames, the strip of next balls and the score. The board and
// the strip live in off-screen images; the screen shows them only through explicit copies. A copy
// of the board takes only what changed since the last one: a step of a ball is two cells of work,
// not the whole board.

#include "BoardAccessible.h"
#include "platform/PaintBox.h"
#include "platform/RzLabel.h"
#include "platform/RzPanel.h"
#include "uMain.h"

namespace {
constexpr int kPitch = 27;     // pixels from one cell to the next
constexpr int kInterior = 26;  // the cell without its grid lines
constexpr int kBallSide = 24;  // the ball square, 2 pixels inside the cell
constexpr int kSpriteSide = 25;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kYellow = 0xFFFFFF00;  // transparent in balls drawn on the board
// The keyboard's cue: far from white, from the red of the frames, from the black grid and from
// the mean colour of every ball.
constexpr QRgb kCueColour = 0xFFFF00FF;

// The image's pixel row y, from pixels that bits() gave once: scanLine() checks for sharing at
// every call, which a full board's grid and balls make thousands of.
QRgb* Row(uchar* bits, qsizetype bytesPerLine, int y) {
    return reinterpret_cast<QRgb*>(bits + bytesPerLine * y);
}

void FillRect(QImage& image, int left, int top, int width, int height, QRgb colour) {
    uchar* const bits = image.bits();
    for (int y = top; y < top + height; ++y) {
        QRgb* const line = Row(bits, image.bytesPerLine(), y);
        std::fill(line + left, line + left + width, colour);
    }
}

bool IsAllWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(line, line + image.width(), [](QRgb pixel) { return pixel != kWhite; })) {
            return false;
        }
    }
    return true;
}
}  // namespace

QImage TfrmMain::SpriteOnWhite(qint8 value) const {
    QImage sprite(kSpriteSide, kSpriteSide, QImage::Format_RGB32);
    sprite.fill(kWhite);
    BallSprites().Draw(sprite, 0, 0, value);
    return sprite;
}

QSize TfrmMain::ClientSizeAt(int zoom) const {
    // The board area and the strip take what their images need on this screen (zoom x k device
    // pixels per image pixel); the client area is laid out around them, its margins `zoom` times
    // their own. Where k equals the ratio, as at 100 % and 200 %, that is zoom times
    // (27n + 18) x (27n + 53). Where the board is shown smaller than the texts around it (at
    // 125 %), the bottom row needs more width than the board.
    const qreal ratio = devicePixelRatio();
    const QSize board = platform::ScreenSize(FBoardBitmap.size(), ratio, zoom);
    const QSize strip = platform::ScreenSize(FPreviewBitmap.size(), ratio, zoom);
    return {
        std::max(board.width() + 17 * zoom, (8 + 89 + 7 + 57 + 7 + 13 + 8) * zoom + strip.width()),
        board.height() + (15 + 11) * zoom + strip.height()};
}

void TfrmMain::LayOut() {
    FLaidOutRatio = devicePixelRatio();
    const int zoom = ZoomToShow();
    FZoomShown = zoom;
    pbGrid->SetZoom(zoom);
    pbTopBalls->SetZoom(zoom);
    RzLabel1->SetZoom(zoom);
    lblNumberFinishedLines->SetZoom(zoom);
    RzPanel1->SetZoom(zoom);
    pbGrid->move(8 * zoom, 8 * zoom);
    pbGrid->setFixedSize(pbGrid->SizeFor(FBoardBitmap.size()));
    pbTopBalls->move(6 * zoom, 5 * zoom);
    pbTopBalls->setFixedSize(pbTopBalls->SizeFor(FPreviewBitmap.size()));
    SetClientSize(ClientSizeAt(zoom), zoom);
    // At zoom 1 a larger board keeps the window's top-left corner, as it always did.
    if (zoom > 1) {
        KeepInside();
    }
}

void TfrmMain::FollowScale() {
    if (devicePixelRatio() == FLaidOutRatio && ZoomToShow() == FZoomShown) {
        return;
    }
    // The images keep their pixels; only how many device pixels show each of them changes.
    LayOut();
    pbGrid->update();
    pbTopBalls->update();
}

void TfrmMain::SetBoardSize(int n) {
    const int side = n * kPitch + 1;
    // Like a bitmap given a new size, the board keeps its pixels where the new one overlaps them.
    if (FBoardBitmap.size() != QSize(side, side)) {
        QImage board(side, side, QImage::Format_RGB32);
        board.fill(kWhite);
        for (int y = 0; y < std::min(side, FBoardBitmap.height()); ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(FBoardBitmap.constScanLine(y));
            std::copy(from, from + std::min(side, FBoardBitmap.width()),
                      reinterpret_cast<QRgb*>(board.scanLine(y)));
        }
        // Moved, not shared: the drawing below would copy a shared image whole first.
        FBoardBitmap = std::move(board);
    }
    LayOut();
    FCols = n;
    FRows = n;
    FCellCount = FCols * FRows;
    FBoardPixels = FCols * kPitch;
    FBoard.FCells.resize(FCellCount);
    FDistance.resize(FCellCount);
    FSearchQueue.resize(FCellCount);
    switch (n) {
        case 9:
            FLineLength = 5;
            break;
        case 11:
            FLineLength = 6;
            break;
        case 15:
            FLineLength = 8;
            break;
        default:
            break;
    }
    ResetGame();
    ClearBoardImage();
    // The cue keeps its cell where the new board has it.
    if (FCueCell.x() >= n || FCueCell.y() >= n) {
        FCueCell = {n / 2, n / 2};
    }
    ShowCue();
}

void TfrmMain::ClearBoardImage() {
    FillRect(FBoardBitmap, 0, 0, FBoardPixels, FBoardPixels, kWhite);
    DrawGrid();
}

void TfrmMain::DrawGrid() {
    for (int i = 0; i <= FCols; ++i) {
        FillRect(FBoardBitmap, 0, kPitch * i, FBoardPixels, 1, kBlack);
        FillRect(FBoardBitmap, kPitch * i, 0, 1, FBoardPixels, kBlack);
    }
    FBoardChanged = FBoardBitmap.rect();
}

void TfrmMain::EraseCell(int cell) {
    const QPoint at = CellCoords(cell);
    const QRect interior(kPitch * at.x() + 1, kPitch * at.y() + 1, kInterior, kInterior);
    FillRect(FBoardBitmap, interior.left(), interior.top(), kInterior, kInterior, kWhite);
    FBoardChanged |= interior;
}

void TfrmMain::DrawBall(int cell) {
    PaintBall(cell);
    ShowBoard();
}

// DrawBall without the copy to the screen.
void TfrmMain::PaintBall(int cell) {
    // The sprite as drawn on white, straight from the list: a resumed Expert board draws some
    // 170 balls before the window is first shown.
    const qint8 value = FBoard.FCells[cell];
    const QImage& colour = BallSprites().Picture(value);
    const QImage& mask = BallSprites().Mask(value);
    const QPoint at = CellCoords(cell);
    const int left = kPitch * at.x() + 2;
    const int top = kPitch * at.y() + 2;
    uchar* const bits = FBoardBitmap.bits();
    for (int y = 0; y < kBallSide; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(colour.constScanLine(y));
        const uchar* opaque = mask.constScanLine(y);
        QRgb* const to = Row(bits, FBoardBitmap.bytesPerLine(), top + y) + left;
        for (int x = 0; x < kBallSide; ++x) {
            const QRgb pixel = opaque[x] ? from[x] : kWhite;
            if (pixel != kYellow) {
                to[x] = pixel;
            }
        }
    }
    FBoardChanged |= QRect(left, top, kBallSide, kBallSide);
}

void TfrmMain::ToggleMarker(int cell) {
    const QPoint at = CellCoords(cell);
    const int left = kPitch * at.x() + 1;
    const int top = kPitch * at.y() + 1;
    const int last = kInterior - 1;
    const auto invert = [this](int x, int y) {
        const QRgb pixel = FBoardBitmap.pixel(x, y);
        FBoardBitmap.setPixel(x, y, qRgb(qRed(pixel), 255 - qGreen(pixel), 255 - qBlue(pixel)));
    };
    for (int i = 0; i <= last; ++i) {
        invert(left + i, top);
        invert(left + i, top + last);
    }
    for (int i = 1; i < last; ++i) {
        invert(left, top + i);
        invert(left + last, top + i);
    }
    FBoardChanged |= QRect(left, top, kInterior, kInterior);
    if (FBoard.FCells[cell] >= 0) {
        DrawBall(cell);
    }
    ShowBoard();
}

void TfrmMain::DrawPreviewBall(qint8 colour, qint8 slot) {
    // Nearest-neighbour shrinking keeps the sprite's own colours, so white stays exactly white.
    const QImage small = SpriteOnWhite(colour).scaled(kBallSide, kBallSide, Qt::IgnoreAspectRatio,
                                                      Qt::FastTransformation);
    const int left = kBallSide * slot;
    for (int y = 0; y < kBallSide; ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(small.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(FPreviewBitmap.scanLine(y)) + left;
        for (int x = 0; x < kBallSide; ++x) {
            if (from[x] != kWhite) {
                to[x] = from[x];
            }
        }
    }
    if (colour == kMagic) {
        FStripMagic |= quint8(1 << slot);
    }
    // Only this slot differs from what the strip shows.
    pbTopBalls->CopyImage(FPreviewBitmap, QRect(left, 0, kBallSide, kBallSide));
}

void TfrmMain::DrawPreview() {
    for (qint8 slot = 0; slot < 3; ++slot) {
        DrawPreviewBall(FBoard.FNextBalls[slot], slot);
    }
    const auto& next = FBoard.FNextBalls;
    //: Read by screen readers: the colours of the three next balls.
    pbTopBalls->setAccessibleName(
        tr("Next balls: %1, %2, %3").arg(BallName(next[0]), BallName(next[1]), BallName(next[2])));
}

void TfrmMain::ShowScore() {
    RzLabel1->setText(QString::number(FBoard.FScore));
    //: Read by screen readers: the score.
    RzLabel1->setAccessibleName(tr("Score %1").arg(RzLabel1->text()));
}

void TfrmMain::ShowLinesInRow() {
    lblNumberFinishedLines->setText(QString(FLinesInRow, u'o'));
    //: Read by screen readers for the marks of lines in a row (one "o" per line completed without
    //: new balls between them).
    lblNumberFinishedLines->setAccessibleName(
        FLinesInRow > 0 ? tr("Lines in a row: %n", nullptr, FLinesInRow) : QString());
}

void TfrmMain::RefreshStatus() {
    ShowScore();
    DrawPreview();
    ShowBoard();
}

void TfrmMain::RedrawBoard() {
    ClearBoardImage();
    ThrowBalls(5);
    RefreshStatus();
}

void TfrmMain::DrawBalls() {
    ClearBoardImage();
    PaintBalls();
    ShowBoard();
}

void TfrmMain::PaintBalls() {
    for (int cell = 0; cell < FCellCount; ++cell) {
        if (FBoard.FCells[cell] >= 0) {
            PaintBall(cell);
        }
    }
}

void TfrmMain::ShowBoard() {
    pbGrid->CopyImage(FBoardBitmap, FBoardChanged);
    FBoardChanged = {};
}

void TfrmMain::FormPaint(QObject*) {
    pbGrid->CopyImage(FBoardBitmap);
    FBoardChanged = {};
    pbTopBalls->CopyImage(FPreviewBitmap);
}

const TImageList& TfrmMain::BallSprites() const {
    return FBallSymbols ? imgDotsSymbols : imgDots;
}

void TfrmMain::RedrawBalls() {
    PaintBalls();
    ShowBoard();
    // Both lists share their masks, so a slot drawn again over itself covers exactly what the
    // last ball there covered. A slot still blank stays blank.
    for (qint8 slot = 0; slot < 3; ++slot) {
        if (!IsAllWhite(FPreviewBitmap.copy(kBallSide * slot, 0, kBallSide, kBallSide))) {
            DrawPreviewBall(FBoard.FNextBalls[slot], slot);
        }
    }
}

void TfrmMain::ShowCue() {
    const QRect square = FCueShown ? QRect(kPitch * FCueCell.x() + 2, kPitch * FCueCell.y() + 2,
                                           kBallSide, kBallSide)
                                   : QRect();
    pbGrid->SetCue(square, QColor::fromRgb(kCueColour));
}

int TfrmMain::CueCell() const {
    return FCueShown ? CellIndex(FCueCell.x(), FCueCell.y()) : -1;
}

void TfrmMain::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    FormPaint(this);
}
