#pragma once

#include <QString>
#include <functional>
#include <memory>

namespace platform {

// One running game per settings file. Each game reads the file at start and writes it whole at
// exit, so a second one that closed last would write over what the first had just entered.
//
// The first game to start holds a lock in the user's runtime directory and listens there for
// others; a later start finds the lock held, asks the holder to come to the front and ends. A lock
// whose holder is gone (a crash, a kill) is taken over. Only requests from the same user count.
// Where there are no Unix sockets the request is not sent, and a second start just ends.
class SingleInstance {
public:
    // Tries to become the one game for the settings in `settingsFile`.
    explicit SingleInstance(const QString& settingsFile);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this process holds the lock: it is the game.
    bool IsFirst() const;
    // For the first game, once the application object exists: runs `onRequest` in the event loop
    // for each later start, those made before this call included.
    void OnRequest(std::function<void()> onRequest);
    // For a later start: asks the first game to come to the front. False when it could not be
    // reached, which leaves it as it was.
    bool AskFirst() const;

private:
    struct Data;
    std::unique_ptr<Data> FData;
};

}  // namespace platform
