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

LockFile::TState LockFile::Fail(TFailure failure, const QString& reason, const QString& standing) {
    FFailure = failure;
    FReason = reason;
    FStanding = standing;
    return TState::Failed;
}

#ifdef Q_OS_UNIX

namespace {

// Another start may replace a file between two looks at it; a few rounds settle every such race.
constexpr int kRounds = 8;
// A note is a line or two; anything longer is no note of ours.
constexpr qsizetype kMostNoteBytes = 256;

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// The folder cannot be written: its permissions, or a read-only file system.
bool ReadOnlyError(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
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

// Opens what stands at the name for a look, never following a link, never waiting.
int OpenToLook(const QByteArray& name) {
    return open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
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

// Opens the lock file, making it when it is missing: for writing notes where the file allows it,
// else for the lock alone (a file made read-only, a folder on a read-only file system).
int OpenLock(const QByteArray& name) {
    // O_NOFOLLOW and O_NONBLOCK: whatever was put there since the last look can neither lead
    // elsewhere nor make the open wait.
    constexpr int kFlags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    const int handle = open(name.constData(), O_RDWR | kFlags, 0644);
    if (handle >= 0 || !ReadOnlyError(errno)) {
        return handle;
    }
    return open(name.constData(), O_RDONLY | kFlags, 0644);
}

}  // namespace

std::optional<LockFile::TState> LockFile::JudgeAnotherUsers(const QByteArray& name) {
    const QString standing = QCoreApplication::translate("LockFile", "a file of another user");
    TDescriptor handle(OpenToLook(name));
    if (handle.Get() < 0) {
        if (errno == ENOENT || errno == ELOOP) {
            return std::nullopt;  // replaced meanwhile: look again
        }
        // Nobody can tell whether it is held: it is left to its owner.
        return Fail(TFailure::CannotReplace, SystemReason(errno), standing);
    }
    if (flock(handle.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            return TState::HeldByAnotherUser;
        }
        return Fail(TFailure::CannotReplace, SystemReason(errno), standing);
    }
    // Nobody holds it, and nobody can take it while this look holds it: it is removed, if it is
    // still the file that bears the name.
    struct stat opened {};
    struct stat there {};
    if (fstat(handle.Get(), &opened) != 0 || lstat(name.constData(), &there) != 0 ||
        !SameFile(opened, there)) {
        return std::nullopt;
    }
    if (unlink(name.constData()) != 0 && errno != ENOENT) {
        return Fail(TFailure::CannotReplace, SystemReason(errno), standing);
    }
    return std::nullopt;
}

LockFile::TState LockFile::TryLock() {
    if (FLocked) {
        return TState::Locked;
    }
    Unlock();
    FFailure = TFailure::None;
    FReason.clear();
    FStanding.clear();
    if (const int error = MakeFolder(QFileInfo(FPath).path()); error != 0) {
        return Fail(ReadOnlyError(error) ? TFailure::ReadOnly : TFailure::CannotMake,
                    SystemReason(error));
    }
    const QByteArray name = QFile::encodeName(FPath);
    for (int round = 0; round < kRounds; ++round) {
        struct stat there {};
        if (lstat(name.constData(), &there) == 0) {
            if (S_ISREG(there.st_mode) && there.st_uid != geteuid()) {
                if (const std::optional<TState> judged = JudgeAnotherUsers(name)) {
                    return *judged;
                }
                continue;
            }
            if (const QString foreign = Foreign(there); !foreign.isEmpty()) {
                const bool removed = S_ISDIR(there.st_mode) ? rmdir(name.constData()) == 0
                                                            : unlink(name.constData()) == 0;
                if (!removed && errno != ENOENT) {
                    return Fail(TFailure::CannotReplace, SystemReason(errno), foreign);
                }
                continue;
            }
        }
        TDescriptor handle(OpenLock(name));
        if (handle.Get() < 0) {
            const int error = errno;
            if (error == ELOOP || error == EISDIR || error == ENXIO || error == ENOENT) {
                continue;  // replaced meanwhile: look again
            }
            return Fail(ReadOnlyError(error) ? TFailure::ReadOnly : TFailure::CannotMake,
                        SystemReason(error));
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
        // Whatever the creation mask, other users' starts can open it to see that it is held.
        fchmod(handle.Get(), 0644);
        FHandle = handle.Release();
        FLocked = true;
        return TState::Locked;
    }
    return Fail(TFailure::CannotMake,
                QCoreApplication::translate("LockFile",
                                            "it changes all the time; another program "
                                            "keeps replacing it"));
}

bool LockFile::SetNote(const QByteArray& note) {
    if (!FLocked) {
        return false;
    }
    return ftruncate(FHandle, 0) == 0 &&
           pwrite(FHandle, note.constData(), std::size_t(note.size()), 0) == note.size();
}

QByteArray LockFile::Note() const {
    const TDescriptor handle(OpenToLook(QFile::encodeName(FPath)));
    struct stat st {};
    if (handle.Get() < 0 || fstat(handle.Get(), &st) != 0 || !S_ISREG(st.st_mode)) {
        return {};
    }
    QByteArray note(kMostNoteBytes, Qt::Uninitialized);
    const ssize_t got = pread(handle.Get(), note.data(), std::size_t(note.size()), 0);
    note.truncate(got > 0 ? qsizetype(got) : 0);
    return note;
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

// Qt's lock file holds a content of its own.
bool LockFile::SetNote(const QByteArray&) {
    return false;
}

QByteArray LockFile::Note() const {
    return {};
}

#endif

}  // namespace platform
