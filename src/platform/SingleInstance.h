#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <memory>

namespace platform {

// One running game per settings file. Each game reads the file at start and writes it whole at
// exit, so a second one that closed last would write over what the first had just entered.
//
// The game holds a LockFile beside the settings file's real location (every link resolved, a link
// that leads nowhere yet too), so that every start of that file finds it, whatever path or
// environment it was started with, and the kernel lets go of it when the game ends, however it
// ends. Where that folder cannot be written, nor can the settings file: the lock goes to the
// fallback place given, so that the game still plays, one at a time. On Linux the game also
// listens on an abstract socket named after that location and the user: nothing is left behind in
// the file system, and any length of path works. Only the same user is answered, and only the
// same user's answer counts; when another user's program sits on that name, the game listens on a
// name nobody can guess instead and leaves it in the lock file for later starts.
//
// A later start of the same file ends within one limit, always with an answer: the game is
// raised; or it is closing, and the start waits for its end and becomes the game itself; or it
// does not answer, or it is still closing when the limit is up, or it is another user's, or no
// lock can be had at all, and Message() says so for a message box.
class SingleInstance {
public:
    // The whole time a start may take to find out what to do.
    static constexpr std::chrono::milliseconds kLimit{5000};

    enum class TStart {
        Play,           // this start is the game for the file
        Raised,         // the game that runs was asked to the front and said yes
        NotResponding,  // a game runs for the file but did not answer in time
        StillClosing,   // the game that runs was still closing when the limit was up
        OtherUser,      // another user's game holds the lock of the file
        NoLock,         // no lock can be had: no game may run without one
    };

    // `fallbackLock`: where the lock goes when the settings file's folder cannot be written.
    explicit SingleInstance(const QString& settingsFile, const QString& fallbackLock = {});
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Becomes the game for the settings file, or asks the game that runs. Never longer than the
    // limit; Message() tells the player about every result but Play and Raised.
    TStart Start(std::chrono::milliseconds limit = kLimit);
    QString Message() const;

    // For the game, once the application object exists: in the event loop, for each later start
    // (those made before this call included), `raise` brings the game to the front and returns
    // true, or returns false while the game is closing: that start then waits for the game's end.
    void OnRequest(std::function<bool()> raise);
    // For the game, once its event loop has ended: from now on every later start is told at once
    // that the game is closing, and waits for its end, while the game saves, shows its last boxes
    // and ends. The handler given to OnRequest is never called again.
    void Closing();

    // Where the lock of a settings file is (the registry, no file, has one in the temporary
    // folder), unless its folder cannot be written.
    static QString LockPath(const QString& settingsFile);
    // Where the lock of this start is.
    QString LockPath() const;

private:
    struct Data;
    std::unique_ptr<Data> FData;
};

}  // namespace platform
