#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/Descriptor.h"
#endif

namespace platform {

namespace {

#ifdef Q_OS_UNIX
// The new name of a replaced file reaches the disk only with its folder.
void SyncFolder(const QString& fileName) {
    const TDescriptor folder(::open(QFile::encodeName(QFileInfo(fileName).path()).constData(),
                                    O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.Get() >= 0) {
        ::fsync(folder.Get());
    }
}

TReadFile ReadOpened(int fd, qsizetype maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > maxBytes) {
        return {TReadFile::TState::Unreadable, {}};
    }
    // The size is only a hint: a file may grow while it is read, and some report none at all.
    QByteArray bytes(std::min<qsizetype>(qsizetype(info.st_size), maxBytes) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxBytes) {
                return {TReadFile::TState::Unreadable, {}};
            }
            bytes.resize(std::min(2 * filled, maxBytes + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return {TReadFile::TState::Unreadable, {}};
        }
        if (got == 0) {
            break;
        }
        filled += got;
    }
    if (filled > maxBytes) {
        return {TReadFile::TState::Unreadable, {}};
    }
    bytes.truncate(filled);
    return {TReadFile::TState::Read, bytes};
}
#endif

}  // namespace

bool WriteWholeFile(const QString& fileName, const QByteArray& bytes) {
    return WriteWholeFile(fileName, {QByteArrayView(bytes)});
}

bool WriteWholeFile(const QString& fileName, std::initializer_list<QByteArrayView> parts) {
    if (!QDir().mkpath(QFileInfo(fileName).path())) {
        return false;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    qint64 size = 0;
    for (const QByteArrayView part : parts) {
        if (file.write(part.data(), part.size()) != part.size()) {
            return false;
        }
        size += part.size();
    }
    // A short write (a full disk, a size limit) is reported by the size, not always by write().
    if (!file.flush() || file.size() != size) {
        return false;
    }
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0) {
        return false;
    }
    if (!file.commit()) {
        return false;
    }
    // The file is replaced now, the old or the new one whole at any crash: the folder's flush only
    // keeps the new one over a power loss, and failing it takes nothing back.
    SyncFolder(fileName);
    return true;
#else
    return file.commit();
#endif
}

TReadFile ReadWholeFile(const QString& fileName, qsizetype maxBytes) {
#ifdef Q_OS_UNIX
    // Opening a pipe without a writer would wait for one, and a terminal could become ours.
    const TDescriptor file(::open(QFile::encodeName(fileName).constData(),
                                  O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.Get() < 0) {
        return {errno == ENOENT || errno == ENOTDIR ? TReadFile::TState::Missing
                                                    : TReadFile::TState::Unreadable,
                {}};
    }
    return ReadOpened(file.Get(), maxBytes);
#else
    const QFileInfo info(fileName);
    if (!info.exists()) {
        return {};
    }
    QFile file(fileName);
    if (!info.isFile() || info.size() > maxBytes || !file.open(QIODevice::ReadOnly)) {
        return {TReadFile::TState::Unreadable, {}};
    }
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxBytes) {
        return {TReadFile::TState::Unreadable, {}};
    }
    return {TReadFile::TState::Read, bytes};
#endif
}

}  // namespace platform
