#include "platform/LockFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Descriptor.h"
#endif

namespace platform {

LockFile::LockFile(const QString& path) : FPath(path) {}

LockFile::~LockFile() {
    Unlock();
}

LockFile::TState LockFile::Fail(TFailure failure, const QString& reason) {
    FFailure = failure;
    FReason = reason;
    return TState::Failed;
}

#ifdef Q_OS_UNIX

namespace {

// Another start may replace a file between two looks at it; a few rounds settle every such race.
constexpr int kRounds = 8;

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes the folder and every missing one above it; 0, or why one could not be made.
int MakeFolder(const QString& folder) {
    const QByteArray name = QFile::encodeName(folder);
    if (mkdir(name.constData(), 0700) == 0) {
        return 0;
    }
    int error = errno;
    if (error == ENOENT) {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder) {
            return error;
        }
        error = MakeFolder(parent);
        if (error != 0) {
            return error;
        }
        error = mkdir(name.constData(), 0700) == 0 ? 0 : errno;
    }
    struct stat st {};
    if (error == EEXIST) {
        error = stat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    }
    return error;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A lock of ours is a regular file of this user; anything else in its place is named here.
QString Foreign(const struct stat& st) {
    const char* what = nullptr;
    if (S_ISLNK(st.st_mode)) {
        what = QT_TRANSLATE_NOOP("LockFile", "a symbolic link");
    } else if (S_ISDIR(st.st_mode)) {
        what = QT_TRANSLATE_NOOP("LockFile", "a folder");
    } else if (S_ISFIFO(st.st_mode)) {
        what = QT_TRANSLATE_NOOP("LockFile", "a FIFO");
    } else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) {
        what = QT_TRANSLATE_NOOP("LockFile", "a device");
    } else if (S_ISSOCK(st.st_mode)) {
        what = QT_TRANSLATE_NOOP("LockFile", "a socket");
    } else if (!S_ISREG(st.st_mode)) {
        what = QT_TRANSLATE_NOOP("LockFile", "not a regular file");
    } else if (st.st_uid != geteuid()) {
        what = QT_TRANSLATE_NOOP("LockFile", "a file of another user");
    } else {
        return {};
    }
    return QCoreApplication::translate("LockFile", what);
}

}  // namespace

LockFile::TState LockFile::TryLock() {
    if (FLocked) {
        return TState::Locked;
    }
    Unlock();
    FFailure = TFailure::None;
    FReason.clear();
    if (const int error = MakeFolder(QFileInfo(FPath).path()); error != 0) {
        return Fail(TFailure::CannotMake, SystemReason(error));
    }
    const QByteArray name = QFile::encodeName(FPath);
    for (int round = 0; round < kRounds; ++round) {
        struct stat there {};
        if (lstat(name.constData(), &there) == 0) {
            const QString foreign = Foreign(there);
            if (!foreign.isEmpty()) {
                const bool removed = S_ISDIR(there.st_mode) ? rmdir(name.constData()) == 0
                                                            : unlink(name.constData()) == 0;
                if (!removed && errno != ENOENT) {
                    return Fail(TFailure::CannotReplace,
                                foreign + QStringLiteral(": ") + SystemReason(errno));
                }
                continue;
            }
        }
        // O_NOFOLLOW and O_NONBLOCK: whatever was put there since the look above can neither
        // lead elsewhere nor make the open wait. Nothing is read or written through it.
        TDescriptor handle(open(name.constData(),
                                O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY,
                                0600));
        if (handle.Get() < 0) {
            if (errno == ELOOP || errno == EISDIR || errno == ENXIO || errno == ENOENT) {
                continue;  // replaced meanwhile: look again
            }
            return Fail(TFailure::CannotMake, SystemReason(errno));
        }
        struct stat opened {};
        if (fstat(handle.Get(), &opened) != 0 || !Foreign(opened).isEmpty()) {
            continue;
        }
        if (flock(handle.Get(), LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK) {
                return TState::Held;
            }
            return Fail(TFailure::CannotMake, SystemReason(error));
        }
        // The file may have been removed or replaced between the open and the lock (by a game
        // that ended, or by another start replacing something foreign): only a lock on the file
        // that bears the name counts.
        struct stat now {};
        if (lstat(name.constData(), &now) != 0 || !SameFile(now, opened)) {
            continue;
        }
        FHandle = handle.Release();
        FLocked = true;
        return TState::Locked;
    }
    return Fail(TFailure::CannotMake,
                QCoreApplication::translate("LockFile",
                                            "it changes all the time; another program "
                                            "keeps replacing it"));
}

void LockFile::Unlock() {
    if (FHandle < 0) {
        return;
    }
    if (FLocked) {
        // Removed while still locked, and only if it is still ours: a start that opened it
        // meanwhile finds its name gone once it holds the lock, and looks again.
        const QByteArray name = QFile::encodeName(FPath);
        struct stat there {};
        struct stat held {};
        if (lstat(name.constData(), &there) == 0 && fstat(FHandle, &held) == 0 &&
            SameFile(there, held)) {
            unlink(name.constData());
        }
    }
    close(FHandle);
    FHandle = -1;
    FLocked = false;
}

#else

// Elsewhere Qt's lock file stands in: a lock whose holder has gone is taken over.
LockFile::TState LockFile::TryLock() {
    if (FLocked) {
        return TState::Locked;
    }
    QDir().mkpath(QFileInfo(FPath).path());
    if (!FLock) {
        FLock = std::make_unique<QLockFile>(FPath);
        FLock->setStaleLockTime(0);
    }
    if (FLock->tryLock(0)) {
        FLocked = true;
        return TState::Locked;
    }
    if (FLock->error() == QLockFile::LockFailedError) {
        return TState::Held;
    }
    return Fail(TFailure::CannotMake,
                QCoreApplication::translate("LockFile", "the file cannot be written"));
}

void LockFile::Unlock() {
    if (FLocked) {
        FLock->unlock();
        FLocked = false;
    }
}

#endif

}  // namespace platform
