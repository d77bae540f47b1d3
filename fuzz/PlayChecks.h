#pragma once

// What the fuzz targets share: checks that abort on failure (so libFuzzer keeps the input), the
// keys as their reports show them, and the player's checks before any output, reached through the
// sound seam so that no device is opened.

#include <QByteArray>
#include <QString>
#include <vector>

namespace fuzz {

// Aborts with the message (and the detail, when given) when the condition does not hold.
void Require(bool condition, const char* what, const QString& detail = {});

// The key with every code unit outside printable ASCII as \uXXXX, for a report.
QString Described(const QString& key);

// Parses the image as the player does before it opens the output and, when it is playable,
// converts it as for devices that do not take its own format, checking what comes out. Returns
// whether the player would play it.
bool CheckPlayable(const QByteArray& image);

// While it lives, every play request goes to CheckPlayable instead of the sound output; the
// request succeeds when the image is playable.
class PlayChecker {
public:
    struct Request {
        QByteArray image;
        unsigned flags;
        bool playable;
    };

    PlayChecker();
    ~PlayChecker();
    PlayChecker(const PlayChecker&) = delete;
    PlayChecker& operator=(const PlayChecker&) = delete;

    std::vector<Request> requests;
};

}  // namespace fuzz
