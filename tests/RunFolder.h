#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// The template of a folder of a run's own for the settings and the saved game (a QTemporaryDir),
// in memory where the system has such a folder. The game saves itself after every turn, and each
// save waits for the disk (some milliseconds on a disk, nothing in memory): the thousands of
// turns of the suite's seeded games would otherwise take minutes.
inline QString RunFolderTemplate() {
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    const QString parent =
        memory.isDir() && memory.isWritable() ? memory.filePath() : QDir::tempPath();
    return parent + QStringLiteral("/tumbix-run-XXXXXX");
}
