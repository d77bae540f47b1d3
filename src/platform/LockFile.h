#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#ifndef Q_OS_UNIX
#include <QLockFile>
#include <memory>
#endif

namespace platform {

// A lock on a file of its own that the kernel holds for this process and lets go of when the
// process ends, however it ends (flock() where there is one). Whether it is held is the kernel's
// answer alone: nothing in the file can make it look held, stale or foreign. The holder may leave
// a short note in it for later starts (where it answers them), which they read as a hint only.
//
// The file is opened without following a link and without blocking. Something else in its place
// (a link, a FIFO, a device, a folder) is no lock of ours and is replaced by a fresh file. Another
// user's file is a lock only while a process holds it: then it stays as it is and TryLock says
// so; once nobody holds it, it is replaced like the rest. When nothing can be replaced, or no file
// can be made at all, TryLock says why. The folder is made when it is missing. The file can be
// opened by other users (never written), so that their starts can tell whether it is held. While
// locked, the object removes the file when it goes.
class LockFile {
public:
    enum class TState {
        Locked,             // this process holds it
        Held,               // another open of the file holds it
        HeldByAnotherUser,  // the file is another user's, and a process holds it
        Failed,             // no lock can be had here: see Failure()
    };
    enum class TFailure {
        None,
        CannotMake,     // no file can be made or locked there
        ReadOnly,       // no file can be made there: the folder cannot be written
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

    // For the holder: leaves the note in the file in place of any earlier one. False when it
    // cannot be written (a file that is not writable, a file-size limit).
    bool SetNote(const QByteArray& note);
    // The note in the file at the path, whoever holds it: at most a few hundred bytes, and empty
    // when there is none or something other than a regular file stands there.
    QByteArray Note() const;

    const QString& Path() const { return FPath; }
    TFailure Failure() const { return FFailure; }
    // For CannotReplace: what stands there ("a folder").
    const QString& Standing() const { return FStanding; }
    // For a failure: the system's reason.
    const QString& Reason() const { return FReason; }

private:
    TState Fail(TFailure failure, const QString& reason, const QString& standing = {});
#ifdef Q_OS_UNIX
    // For another user's file: Held when a process holds it; else removed, and nothing.
    std::optional<TState> JudgeAnotherUsers(const QByteArray& name);
#endif

    QString FPath;
#ifdef Q_OS_UNIX
    int FHandle = -1;
#else
    std::unique_ptr<QLockFile> FLock;
#endif
    bool FLocked = false;
    TFailure FFailure = TFailure::None;
    QString FStanding;
    QString FReason;
};

}  // namespace platform
