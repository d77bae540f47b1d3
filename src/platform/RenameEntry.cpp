/*
 * Renames without replacing whatever stands at the target. On Unix it uses renameat2 with
 * RENAME_NOREPLACE where the headers offer it, and otherwise an lstat check followed by rename. On
 * other platforms it uses QDir::rename.
 */
#include "platform/RenameEntry.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#endif

namespace platform {

bool RenameEntry(const QString& from, const QString& to) {
#ifdef Q_OS_UNIX
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
        return true;
    }
    // Only a file system or kernel without the guard gets the fallback below.
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
#endif
    struct stat existing {};
    // lstat rather than stat, so a dangling link at the target counts as standing there. Any error
    // other than ENOENT also refuses the rename.
    if (::lstat(target.constData(), &existing) == 0 || errno != ENOENT) {
        return false;
    }
    return ::rename(source.constData(), target.constData()) == 0;
#else
    return QDir().rename(from, to);
#endif
}

}  // namespace platform
