#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <vector>

// A list of equally sized pictures, each with a one-bit mask, drawn transparently: only the
// pixels that the mask marks opaque reach the canvas.
class TImageList {
public:
    TImageList(int width, int height);

    // A horizontal strip of pictures and its mask strip (black opaque, white transparent), for
    // example ":/assets/imgDots.png" and ":/assets/imgDots-mask.png". Raises Exception when either
    // cannot be found or their sizes do not fit the list. Only their sizes are read now: the
    // pixels are decoded on first use, so that a list the game may never draw costs nothing at
    // start-up.
    static TImageList FromStrip(int width, int height, const QString& colourFile,
                                const QString& maskFile);

    int Count() const { return static_cast<int>(Pictures().size()); }

    // Adds one picture; both images must have the list's size.
    void Add(const QImage& colour, const QImage& mask);

    // The picture's colour pixels (RGB32), transparent ones included.
    const QImage& Picture(int index) const { return Pictures().at(index).colour; }
    bool IsOpaque(int index, int x, int y) const;
    // The picture's mask (Grayscale8): 255 where opaque, 0 where transparent.
    const QImage& Mask(int index) const { return Pictures().at(index).mask; }
    // The picture with its mask as alpha (for icons and menus).
    QImage ToArgb(int index) const;

    // Draws picture index with its top-left corner at (x, y), clipped to the canvas.
    void Draw(QImage& canvas, int x, int y, int index) const;

private:
    // The opaque pixels of one row of a picture, from `first` up to `last` (excluded).
    struct Span {
        int row;
        int first;
        int last;
    };
    struct Entry {
        QImage colour;            // RGB32
        QImage mask;              // Grayscale8: 255 opaque, 0 transparent
        std::vector<Span> spans;  // the opaque pixels, row by row
    };
    struct Strip {
        QString colourFile;
        QString maskFile;
    };

    // Raises Exception unless a strip of these sizes holds pictures of the list's size.
    void CheckStrip(const QString& colourFile, const QSize& colour, const QSize& mask) const;
    const std::vector<Entry>& Pictures() const;
    void LoadStrip(const Strip& strip) const;
    Entry MakeEntry(const QImage& colour, const QImage& mask) const;

    int FWidth;
    int FHeight;
    // A strip named by FromStrip and not decoded yet.
    mutable std::optional<Strip> FPending;
    mutable std::vector<Entry> FPictures;
};
