#pragma once

#include <QString>

namespace platform {

// Why the file cannot be written whole where it really is (every link followed), as WriteWholeFile
// writes it: a new file in its folder that takes its name. The system's reason when the folder,
// or the nearest folder above it that exists, cannot be written (its permissions, a read-only
// file system), or when the file is there and cannot be written; empty when it can, and for the
// registry (no file).
QString WhyNotWritable(const QString& fileName);

// What the player is told at start-up when the settings file cannot be written, for the reason
// that WhyNotWritable gave: the game plays, but its options and tables will not be kept.
QString UnwritableSettingsMessage(const QString& fileName, const QString& reason);

}  // namespace platform
