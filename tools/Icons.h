#pragma once

// The program's icons: the main icon, a 32 x 32 yellow ball in the standard 16 colours, as an
// icon file and as a picture with alpha; and the desktop's icons of the same ball in full colour.

#include <QByteArray>
#include <QImage>
#include <array>

namespace assets {

constexpr int kIconSize = 32;

// Indexes into the standard 16 colours, -1 for a transparent pixel.
using IconPixels = std::array<std::array<int, kIconSize>, kIconSize>;

IconPixels MainIconPixels();
QByteArray MainIconFile(const IconPixels& pixels);
QImage MainIconPicture(const IconPixels& pixels);

// The sizes of the desktop's icon theme that we draw.
constexpr std::array<int, 6> kDesktopIconSizes = {16, 32, 48, 64, 128, 256};

// Drawn afresh at each size, so that small sizes keep a sharp rim and highlight instead of being a
// blurred copy of a big picture.
QImage DesktopIcon(int size);

}  // namespace assets
