#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes the file through a temporary one beside it, which takes the file's name only when it
// holds the whole text and is on the disk: a full disk or a crash at any point leaves the previous
// file as it was. Makes the folder when it is missing. False when the file could not be replaced.
bool WriteWholeFile(const QString& fileName, const QByteArray& bytes);

}  // namespace platform
