#pragma once

#include <QImage>
#include <QString>
#include <vector>

// A list of equally sized pictures, each with a one-bit mask, drawn transparently: only the
// pixels that the mask marks opaque reach the canvas.
class TImageList {
public:
    TImageList(int width, int height);

    // Loads a horizontal strip of pictures and its mask strip (black opaque, white transparent),
    // for example ":/assets/imgDots.png" and ":/assets/imgDots-mask.png". Raises Exception when
    // either cannot be read or their sizes do not fit the list.
    static TImageList FromStrip(int width, int height, const QString& colourFile,
                                const QString& maskFile);

    int Count() const { return static_cast<int>(FPictures.size()); }

    // Adds one picture; both images must have the list's size.
    void Add(const QImage& colour, const QImage& mask);

    // The picture's colour pixels (RGB32), transparent ones included.
    const QImage& Picture(int index) const { return FPictures.at(index).colour; }
    bool IsOpaque(int index, int x, int y) const;
    // The picture with its mask as alpha (for icons and menus).
    QImage ToArgb(int index) const;

    // Draws picture index with its top-left corner at (x, y), clipped to the canvas.
    void Draw(QImage& canvas, int x, int y, int index) const;

private:
    struct Entry {
        QImage colour;  // RGB32
        QImage mask;    // Grayscale8: 255 opaque, 0 transparent
    };

    int FWidth;
    int FHeight;
    std::vector<Entry> FPictures;
};
