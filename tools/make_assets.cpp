// Draws every picture and synthesises every sound of assets/. Every run writes the same bytes (see
// ExactMath.h), which the assets_regenerate test compares with the committed files.
//
// Usage: make_assets <outdir>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>

#include <cstdio>
#include <optional>
#include <string_view>

#include "BallSprites.h"
#include "Icons.h"
#include "MenuGlyphs.h"
#include "Sounds.h"

namespace {

using namespace assets;

// The base name of each desktop icon file.
constexpr std::string_view kAppId = "com.zendrel.Tumbix";

bool WriteBytes(const QDir& dir, const char* name, const QByteArray& bytes) {
    QFile file(dir.filePath(name));
    // A short write fails too, not only a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(file.fileName()));
        return false;
    }
    return true;
}

bool WriteImage(const QDir& dir, const QString& name, const QImage& image) {
    if (!image.save(dir.filePath(name), "PNG")) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", qPrintable(dir.filePath(name)));
        return false;
    }
    return true;
}

// Each strip becomes two PNGs, the colours in <name>.png and the mask in <name>-mask.png, and the
// mask is skipped if the colours fail.
bool WriteStrip(const QDir& dir, const QString& name, const Strip& strip) {
    return WriteImage(dir, name + ".png", strip.colour) &&
           WriteImage(dir, name + "-mask.png", strip.mask);
}

bool WriteBalls(const QDir& dir) {
    // If DrawBallStrip yields nothing, neither strip is written and the run fails.
    const std::optional<Strip> balls = DrawBallStrip();
    return balls && WriteStrip(dir, "imgDots", *balls) &&
           WriteStrip(dir, "imgDotsSymbols", DrawSymbolStrip());
}

bool WriteDialogPictures(const QDir& dir) {
    return WriteImage(dir, "ProgramIcon.png", DrawDialogBall(kVioletBall, 16)) &&
           WriteImage(dir, "Image1.png", DrawDialogBall(kSeaGreenBall, 256));
}

bool WriteMainIcon(const QDir& dir) {
    const IconPixels pixels = MainIconPixels();
    return WriteBytes(dir, "MAINICON.ico", MainIconFile(pixels)) &&
           WriteImage(dir, "MAINICON.png", MainIconPicture(pixels));
}

// Laid out as the desktop's icon theme wants them: icons/hicolor/<size>x<size>/apps/<app id>.png
bool WriteDesktopIcons(const QDir& dir) {
    for (const int size : kDesktopIconSizes) {
        const QString folder = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        // mkpath also creates the missing parents and succeeds when the folder already exists, so
        // a rerun into the same outdir works.
        if (!dir.mkpath(folder)) {
            std::fprintf(stderr, "make_assets: cannot create %s\n",
                         qPrintable(dir.filePath(folder)));
            return false;
        }
        const QString name = folder + '/' + QLatin1String(kAppId.data(), kAppId.size()) + ".png";
        if (!WriteImage(dir, name, DesktopIcon(size))) {
            return false;
        }
    }
    return true;
}

bool WriteSounds(const QDir& dir) {
    return WriteBytes(dir, "Lowbatt.wav", LowBatteryFile()) &&
           WriteBytes(dir, "WHOOSH.WAV", WhooshFile()) && WriteBytes(dir, "CLAP.WAV", ClapFile());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets <outdir>\n");
        // Exit code 2 marks a usage error, and 1 marks a folder or file that could not be written.
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    // Creates outdir and its parents, and an existing folder is fine.
    if (!QDir().mkpath(dir.path())) {
        std::fprintf(stderr, "make_assets: cannot create %s\n", argv[1]);
        return 1;
    }
    // The writers run in this order, and && stops at the first failure, so the assets after it are
    // not written. Each writer has already printed its own error.
    const bool written = WriteBalls(dir) && WriteStrip(dir, "imgMenuItems", DrawMenuGlyphs()) &&
                         WriteDialogPictures(dir) && WriteMainIcon(dir) && WriteDesktopIcons(dir) &&
                         WriteSounds(dir);
    return written ? 0 : 1;
}
