/*
 * Builds lists of equally sized pictures with masks and draws them by copying only their opaque
 * pixels. A list made from a strip checks only the files' declared sizes at first and decodes the
 * pixels on the first call that reaches Pictures(), which is why FPending and FPictures are
 * mutable. Add also forces that decoding, so added pictures come after the strip's. Each entry
 * keeps RGB32 colour, a Grayscale8 mask and the runs of opaque pixels in each row, which Draw
 * copies directly.
 */
#include "platform/ImageList.h"

#include <QImageReader>
#include <algorithm>
#include <utility>

#include "platform/Exception.h"

namespace {
// A missing or undecodable file raises Exception naming it.
QImage LoadImage(const QString& file) {
    QImage image(file);
    if (image.isNull()) {
        throw Exception(QStringLiteral("Cannot read picture %1").arg(file));
    }
    return image;
}

// The size a picture file declares, read from its header alone.
QSize DeclaredSize(const QString& file) {
    // QImageReader reads only the header here, so no pixels are decoded.
    const QSize size = QImageReader(file).size();
    if (!size.isValid()) {
        throw Exception(QStringLiteral("Cannot read picture %1").arg(file));
    }
    return size;
}
}  // namespace

TImageList::TImageList(int width, int height) : FWidth(width), FHeight(height) {}

TImageList TImageList::FromStrip(int width, int height, const QString& colourFile,
                                 const QString& maskFile) {
    TImageList list(width, height);
    list.CheckStrip(colourFile, DeclaredSize(colourFile), DeclaredSize(maskFile));
    list.FPending = Strip{colourFile, maskFile};
    return list;
}

void TImageList::CheckStrip(const QString& colourFile, const QSize& colour,
                            const QSize& mask) const {
    // The mask must match the colour strip exactly: a list of 16-pixel pictures takes a 64 by 16
    // strip as four pictures, while a strip 70 wide fails, since 70 % 16 is 6.
    if (mask != colour || colour.height() != FHeight || colour.width() % FWidth != 0) {
        throw Exception(QStringLiteral("Picture strip %1 does not fit its list").arg(colourFile));
    }
}

const std::vector<TImageList::Entry>& TImageList::Pictures() const {
    if (FPending) {
        // FPending is cleared before LoadStrip runs, so a strip is decoded at most once.
        LoadStrip(*std::exchange(FPending, std::nullopt));
    }
    return FPictures;
}

void TImageList::LoadStrip(const Strip& strip) const {
    // Each strip converted once, not each picture: the pictures' copies then keep the formats.
    const QImage colour = LoadImage(strip.colourFile).convertToFormat(QImage::Format_RGB32);
    const QImage mask = LoadImage(strip.maskFile).convertToFormat(QImage::Format_RGB32);
    // The decoded sizes are checked as well as the declared ones.
    CheckStrip(strip.colourFile, colour.size(), mask.size());
    // One picture per FWidth columns, left to right; index 0 is the leftmost.
    for (int x = 0; x < colour.width(); x += FWidth) {
        FPictures.push_back(
            MakeEntry(colour.copy(x, 0, FWidth, FHeight), mask.copy(x, 0, FWidth, FHeight)));
    }
}

void TImageList::Add(const QImage& colour, const QImage& mask) {
    if (colour.size() != QSize(FWidth, FHeight) || mask.size() != colour.size()) {
        throw Exception(QStringLiteral("Picture does not fit its list"));
    }
    // Decodes any pending strip first, so the new picture's index follows the strip's pictures.
    Pictures();
    FPictures.push_back(MakeEntry(colour, mask));
}

TImageList::Entry TImageList::MakeEntry(const QImage& colour, const QImage& mask) const {
    Entry entry{colour.convertToFormat(QImage::Format_RGB32),
                QImage(FWidth, FHeight, QImage::Format_Grayscale8),
                {}};
    // Dark mask pixels are opaque, as in a drawn mask: black on white. Read as RGB, which a mask
    // of black and white converts to without the colour management of a grey image.
    const QImage shades = mask.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < FHeight; ++y) {
        const auto* shade = reinterpret_cast<const QRgb*>(shades.constScanLine(y));
        uchar* line = entry.mask.scanLine(y);
        for (int x = 0; x < FWidth; ++x) {
            // The threshold is half grey: a pixel of grey 100 is opaque and one of 200
            // transparent.
            line[x] = qGray(shade[x]) < 128 ? 255 : 0;
        }
        // Splits the row into runs by finding the next opaque pixel, then the next transparent
        // one: the mask 0 255 255 0 255 gives the spans [1,3) and [4,5).
        for (int x = 0; x < FWidth;) {
            const int first = int(std::find(line + x, line + FWidth, 255) - line);
            const int last = int(std::find(line + first, line + FWidth, 0) - line);
            if (first < last) {
                entry.spans.push_back({y, first, last});
            }
            x = last;
        }
    }
    return entry;
}

bool TImageList::IsOpaque(int index, int x, int y) const {
    // at() checks only the index; x and y must lie inside the picture.
    return Pictures().at(index).mask.constScanLine(y)[x] != 0;
}

QImage TImageList::ToArgb(int index) const {
    const Entry& entry = Pictures().at(index);
    QImage argb = entry.colour.convertToFormat(QImage::Format_ARGB32);
    // The grey mask becomes alpha: 255 opaque, 0 transparent.
    argb.setAlphaChannel(entry.mask);
    return argb;
}

void TImageList::Draw(QImage& canvas, int x, int y, int index) const {
    const Entry& entry = Pictures().at(index);
    // Any other canvas format is converted to RGB32 first, because spans are copied as 32-bit
    // pixels.
    if (canvas.format() != QImage::Format_RGB32 && canvas.format() != QImage::Format_ARGB32) {
        canvas.convertTo(QImage::Format_RGB32);
    }
    // Whole runs of opaque pixels at a time: a ball has one or two a row.
    for (const Span& span : entry.spans) {
        const int row = y + span.row;
        // Clips each span at both ends: a span from 2 to 6 drawn at x = -4 covers canvas columns 0
        // to 2, taken from picture columns 4 to 6.
        const int first = std::max(x + span.first, 0);
        const int last = std::min(x + span.last, canvas.width());
        if (row < 0 || row >= canvas.height() || first >= last) {
            continue;
        }
        const auto* colour = reinterpret_cast<const QRgb*>(entry.colour.constScanLine(span.row));
        auto* out = reinterpret_cast<QRgb*>(canvas.scanLine(row));
        std::copy(colour + (first - x), colour + (last - x), out + first);
    }
}
