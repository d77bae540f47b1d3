#include "platform/ImageList.h"

#include "platform/Exception.h"

namespace {
QImage LoadImage(const QString& file) {
    QImage image(file);
    if (image.isNull()) {
        throw Exception(QStringLiteral("Cannot read picture %1").arg(file));
    }
    return image;
}
}  // namespace

TImageList::TImageList(int width, int height) : FWidth(width), FHeight(height) {}

TImageList TImageList::FromStrip(int width, int height, const QString& colourFile,
                                 const QString& maskFile) {
    const QImage colour = LoadImage(colourFile);
    const QImage mask = LoadImage(maskFile);
    if (colour.size() != mask.size() || colour.height() != height || colour.width() % width != 0) {
        throw Exception(QStringLiteral("Picture strip %1 does not fit its list").arg(colourFile));
    }
    TImageList list(width, height);
    for (int x = 0; x < colour.width(); x += width) {
        list.Add(colour.copy(x, 0, width, height), mask.copy(x, 0, width, height));
    }
    return list;
}

void TImageList::Add(const QImage& colour, const QImage& mask) {
    if (colour.size() != QSize(FWidth, FHeight) || mask.size() != colour.size()) {
        throw Exception(QStringLiteral("Picture does not fit its list"));
    }
    // Dark mask pixels are opaque, as in a drawn mask: black on white.
    QImage opaque = mask.convertToFormat(QImage::Format_Grayscale8);
    for (int y = 0; y < FHeight; ++y) {
        uchar* line = opaque.scanLine(y);
        for (int x = 0; x < FWidth; ++x) {
            line[x] = line[x] < 128 ? 255 : 0;
        }
    }
    FPictures.push_back({colour.convertToFormat(QImage::Format_RGB32), std::move(opaque)});
}

bool TImageList::IsOpaque(int index, int x, int y) const {
    return FPictures.at(index).mask.constScanLine(y)[x] != 0;
}

QImage TImageList::ToArgb(int index) const {
    const Entry& entry = FPictures.at(index);
    QImage argb = entry.colour.convertToFormat(QImage::Format_ARGB32);
    argb.setAlphaChannel(entry.mask);
    return argb;
}

void TImageList::Draw(QImage& canvas, int x, int y, int index) const {
    const Entry& entry = FPictures.at(index);
    if (canvas.format() != QImage::Format_RGB32 && canvas.format() != QImage::Format_ARGB32) {
        canvas.convertTo(QImage::Format_RGB32);
    }
    for (int row = qMax(0, -y); row < FHeight && y + row < canvas.height(); ++row) {
        const auto* colour = reinterpret_cast<const QRgb*>(entry.colour.constScanLine(row));
        const uchar* mask = entry.mask.constScanLine(row);
        auto* out = reinterpret_cast<QRgb*>(canvas.scanLine(y + row));
        for (int col = qMax(0, -x); col < FWidth && x + col < canvas.width(); ++col) {
            if (mask[col]) {
                out[x + col] = colour[col];
            }
        }
    }
}
