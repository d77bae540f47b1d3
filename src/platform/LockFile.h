#pragma once

#include <QString>

#ifndef Q_OS_UNIX
#include <QLockFile>
#include <memory>
#endif

namespace platform {

// A lock on a file of its own that the kernel holds for this process and lets go of when the
// process ends, however it ends (flock() where there is one). Its content is never read or
// written, so nothing in the file can make it look held, stale or foreign: whether it is held is
// the kernel's answer alone.
//
// The file is opened without following a link and without blocking. Something else in its place
// (a link, a FIFO, a device, a folder, another user's file) is no lock of ours and is replaced by
// a fresh file; when that cannot be done, or no file can be made at all, TryLock says why. The
// folder is made when it is missing. While locked, the object removes the file when it goes.
class LockFile {
public:
    enum class TState {
        Locked,  // this process holds it
        Held,    // another open of the file holds it
        Failed,  // no lock can be had here: see Failure()
    };
    enum class TFailure {
        None,
        CannotMake,     // no file can be made or locked there
        CannotReplace,  // something that is no lock stands there and cannot be removed
    };

    explicit LockFile(const QString& path);
    ~LockFile();
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Takes the lock if it is free; never waits. May be called again while not locked.
    TState TryLock();
    // Lets go of the lock and removes the file, if this process holds it.
    void Unlock();

    const QString& Path() const { return FPath; }
    TFailure Failure() const { return FFailure; }
    // For a failure: the system's reason, and for CannotReplace what stands there.
    const QString& Reason() const { return FReason; }

private:
    TState Fail(TFailure failure, const QString& reason);

    QString FPath;
#ifdef Q_OS_UNIX
    int FHandle = -1;
#else
    std::unique_ptr<QLockFile> FLock;
#endif
    bool FLocked = false;
    TFailure FFailure = TFailure::None;
    QString FReason;
};

}  // namespace platform
