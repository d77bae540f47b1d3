#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <optional>
#include <vector>

#include "platform/LockFile.h"
#include "platform/RealPath.h"

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QRandomGenerator>
#include <QSocketNotifier>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <thread>
#include <utility>

#include "platform/Descriptor.h"
#endif

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

// The one name of the file that the game guards.
QString GuardedName(const QString& settingsFile) {
    // The registry, no file, is one per user.
    return settingsFile.isEmpty() ? QStringLiteral("registry") : RealPath(settingsFile);
}

#ifdef Q_OS_LINUX

// What the game answers a later start: it came to the front, or it is closing (and the
// connection then stays open until its end).
constexpr char kRaised = 'R';
constexpr char kClosing = 'C';
// The pause between two tries while the lock is held and nobody answers yet.
constexpr int kRetryMs = 50;
// The names of the game's sockets: the prefix and 32 hex digits, of a hash or of random bits.
constexpr char kNamePrefix[] = "tumbix-";
constexpr qsizetype kNameDigits = 32;

// What asking the game at its address came to.
enum class TAnswer {
    Raised,      // it came to the front
    Ended,       // it has ended (or was closing and has ended now)
    Closing,     // it was still closing when the time was up
    NoAnswer,    // it took the request but did not answer in time
    NoListener,  // nobody of this user listens there, or nobody can be queued now
};

// An abstract address (Linux): a name in the kernel, not in the file system, gone with its
// socket; 107 bytes at most, and ours are 40.
struct Address {
    sockaddr_un address{};
    socklen_t size = 0;
};

Address Named(const QByteArray& name) {
    Address result;
    result.address.sun_family = AF_UNIX;
    std::memcpy(result.address.sun_path + 1, name.constData(), std::size_t(name.size()));
    result.size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::size_t(name.size()));
    return result;
}

// Where every start of the file looks first.
Address AddressOf(const QString& guarded) {
    const QByteArray key = guarded.toUtf8() + '\n' + QByteArray::number(getuid());
    return Named(
        kNamePrefix +
        QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(kNameDigits));
}

// A name that nobody can take before the game does.
QByteArray RandomName() {
    std::array<quint32, kNameDigits / 8> bits{};
    QRandomGenerator::system()->fillRange(bits.data(), bits.size());
    return kNamePrefix +
           QByteArray(reinterpret_cast<const char*>(bits.data()), qsizetype(sizeof bits)).toHex();
}

// The name that a game left in its lock file, if the note is one.
std::optional<Address> NotedAddress(const QByteArray& note) {
    const QByteArray name = note.endsWith('\n') ? note.chopped(1) : QByteArray();
    const QByteArray digits = name.mid(qsizetype(sizeof kNamePrefix) - 1);
    if (!name.startsWith(kNamePrefix) || digits.size() != kNameDigits ||
        !std::all_of(digits.cbegin(), digits.cend(),
                     [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); })) {
        return std::nullopt;
    }
    return Named(name);
}

bool SameUser(int connection) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == getuid();
}

int MsUntil(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return int(std::clamp<long long>(left, 0, 60000));
}

// Waits for the socket to be ready for `events`, at most until the deadline.
bool WaitFor(int handle, short events, Clock::time_point deadline) {
    pollfd one{handle, events, 0};
    for (;;) {
        const int ready = poll(&one, 1, MsUntil(deadline));
        if (ready >= 0 || errno != EINTR) {
            return ready > 0;
        }
    }
}

// Asks the game listening at the address to come to the front; never past the deadline.
TAnswer Ask(const Address& at, Clock::time_point deadline) {
    TDescriptor connection(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (connection.Get() < 0) {
        return TAnswer::NoListener;
    }
    // Never blocks: a game that takes no more requests (its queue is full) gives EAGAIN at once.
    if (connect(connection.Get(), reinterpret_cast<const sockaddr*>(&at.address), at.size) != 0) {
        int error = errno;
        if (error == EINPROGRESS && WaitFor(connection.Get(), POLLOUT, deadline)) {
            socklen_t size = sizeof error;
            getsockopt(connection.Get(), SOL_SOCKET, SO_ERROR, &error, &size);
        }
        if (error != 0 && error != EISCONN) {
            return TAnswer::NoListener;
        }
    }
    if (!SameUser(connection.Get())) {
        return TAnswer::NoListener;
    }
    bool closing = false;
    for (;;) {
        if (!WaitFor(connection.Get(), POLLIN, deadline)) {
            return closing ? TAnswer::Closing : TAnswer::NoAnswer;
        }
        char answer = 0;
        const ssize_t got = recv(connection.Get(), &answer, 1, 0);
        if (got == 1) {
            if (answer == kRaised) {
                return TAnswer::Raised;
            }
            closing = closing || answer == kClosing;
        } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
            return TAnswer::Ended;  // the game's end closed the connection
        }
    }
}

#endif

}  // namespace

struct SingleInstance::Data {
    Data(const QString& settingsFile, const QString& fallbackLock)
        : guarded(GuardedName(settingsFile)),
          lock(std::make_unique<LockFile>(LockPath(settingsFile))),
          fallback(fallbackLock) {}

    // Takes the lock, at the fallback place when the settings file's folder cannot be written.
    LockFile::TState TryLock() {
        const LockFile::TState state = lock->TryLock();
        if (state != LockFile::TState::Failed || lock->Failure() != LockFile::TFailure::ReadOnly ||
            fallback.isEmpty() || lock->Path() == fallback) {
            return state;
        }
        lock = std::make_unique<LockFile>(fallback);
        return lock->TryLock();
    }

    QString guarded;
    std::unique_ptr<LockFile> lock;
    QString fallback;
    TStart result = TStart::NoLock;
#ifdef Q_OS_LINUX
    Address address = AddressOf(guarded);
    TDescriptor listener{-1};
    std::unique_ptr<QSocketNotifier> notifier;
    std::function<bool()> raise;
    std::vector<TDescriptor> waiting;  // later starts that wait for this game's end
    // Once the event loop has ended, a thread of its own answers the later starts, until the
    // write end of its pipe closes.
    std::thread closing;
    TDescriptor stopRead{-1};
    TDescriptor stopWrite{-1};

    // False when the address is taken.
    bool Listen(const Address& at) {
        TDescriptor made(socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (made.Get() < 0 ||
            bind(made.Get(), reinterpret_cast<const sockaddr*>(&at.address), at.size) != 0 ||
            listen(made.Get(), SOMAXCONN) != 0) {
            return false;
        }
        listener = std::move(made);
        return true;
    }

    // Another user's program sits on the address: the game listens on a name of chance instead,
    // which its lock file tells the later starts. Without a note there, it plays unreachable.
    void ListenElsewhere() {
        const QByteArray name = RandomName();
        if (Listen(Named(name))) {
            lock->SetNote(name + '\n');
        }
    }

    // Asks the game of the file at its address, then at the one its lock file names, if nobody
    // of this user listens at the first.
    TAnswer AskTheGame(Clock::time_point deadline) const {
        const TAnswer answer = Ask(address, deadline);
        if (answer != TAnswer::NoListener) {
            return answer;
        }
        const std::optional<Address> noted = NotedAddress(lock->Note());
        return noted ? Ask(*noted, deadline) : answer;
    }

    void Watch(std::function<bool()> handler) {
        raise = std::move(handler);
        if (listener.Get() < 0 || notifier) {
            return;
        }
        notifier = std::make_unique<QSocketNotifier>(listener.Get(), QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(),
                         [this] { Accept(); });
    }

    // Answers every start that waits in the queue: raised, or closing once `raise` says so or the
    // event loop has ended.
    void Accept() {
        int handle = -1;
        while ((handle = accept4(listener.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >=
               0) {
            TDescriptor connection(handle);
            pollfd state{handle, POLLIN, 0};
            // Another user's request, or one whose start has given up waiting: nothing to do.
            if (!SameUser(handle) || (poll(&state, 1, 0) > 0 && (state.revents & POLLHUP))) {
                continue;
            }
            const bool raised = raise && raise();
            const char answer = raised ? kRaised : kClosing;
            if (send(handle, &answer, 1, MSG_NOSIGNAL) == 1 && !raised) {
                waiting.push_back(std::move(connection));
            }
        }
    }

    void AnswerWhileClosing() {
        std::array<pollfd, 2> watched{pollfd{listener.Get(), POLLIN, 0},
                                      pollfd{stopRead.Get(), POLLIN, 0}};
        for (;;) {
            if (poll(watched.data(), watched.size(), -1) < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return;
            }
            if (watched[1].revents != 0) {
                return;
            }
            Accept();
        }
    }

    void Closing() {
        notifier.reset();
        raise = nullptr;
        if (listener.Get() < 0 || closing.joinable()) {
            return;
        }
        std::array<int, 2> ends{};
        if (pipe2(ends.data(), O_CLOEXEC) != 0) {
            return;
        }
        stopRead = TDescriptor(ends[0]);
        stopWrite = TDescriptor(ends[1]);
        closing = std::thread([this] { AnswerWhileClosing(); });
    }

    // The listener first, so that no start finds a game that has let go of its lock; then the
    // lock, so that a start that waits for this end finds it free at once; then the waiting
    // starts' connections, which tell them of the end.
    ~Data() {
        if (closing.joinable()) {
            stopWrite = TDescriptor(-1);
            closing.join();
        }
        notifier.reset();
        listener = TDescriptor(-1);
        lock->Unlock();
        waiting.clear();
    }
#endif
};

SingleInstance::SingleInstance(const QString& settingsFile, const QString& fallbackLock)
    : FData(std::make_unique<Data>(settingsFile, fallbackLock)) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::LockPath(const QString& settingsFile) {
    return settingsFile.isEmpty() ? QDir::temp().filePath(QStringLiteral("Tumbix.lock"))
                                  : RealPath(settingsFile) + QStringLiteral(".lock");
}

QString SingleInstance::LockPath() const {
    return FData->lock->Path();
}

SingleInstance::TStart SingleInstance::Start(std::chrono::milliseconds limit) {
    TStart& result = FData->result;
    const Clock::time_point deadline = Clock::now() + limit;
    for (;;) {
        const LockFile::TState state = FData->TryLock();
        if (state == LockFile::TState::Failed) {
            return result = TStart::NoLock;
        }
        if (state == LockFile::TState::HeldByAnotherUser) {
            return result = TStart::OtherUser;
        }
#ifdef Q_OS_LINUX
        const bool locked = state == LockFile::TState::Locked;
        if (locked && FData->Listen(FData->address)) {
            return result = TStart::Play;
        }
        // Held by another game, or the lock is ours and yet the address is taken: by a game whose
        // lock file was removed by hand, or by another user's program.
        const TAnswer answer = FData->AskTheGame(deadline);
        if (answer == TAnswer::Raised) {
            FData->lock->Unlock();
            return result = TStart::Raised;
        }
        if (answer == TAnswer::Closing) {
            FData->lock->Unlock();
            return result = TStart::StillClosing;
        }
        // With the lock ours, whatever sits on the address is no game of this file.
        if (locked && answer != TAnswer::Ended) {
            FData->ListenElsewhere();
            return result = TStart::Play;
        }
        if (MsUntil(deadline) == 0) {
            return result = TStart::NotResponding;
        }
        // Nobody answers yet: the game may be between taking the lock and listening.
        if (answer != TAnswer::Ended) {
            poll(nullptr, 0, std::min(kRetryMs, MsUntil(deadline)));
        }
#else
        // Without a socket to ask through, a held lock is all a start learns.
        return result = state == LockFile::TState::Locked ? TStart::Play : TStart::NotResponding;
#endif
    }
}

QString SingleInstance::Message() const {
    const QString file = QDir::toNativeSeparators(FData->guarded);
    const LockFile& lock = *FData->lock;
    const QString lockPath = QDir::toNativeSeparators(lock.Path());
    switch (FData->result) {
        case TStart::NotResponding:
            return QCoreApplication::translate(
                       "SingleInstance",
                       "Tumbix is already running with the settings file %1, but it does not "
                       "respond.\n\rEnd that game, or wait until it responds, and start Tumbix "
                       "again.")
                .arg(file);
        case TStart::StillClosing:
            return QCoreApplication::translate(
                       "SingleInstance",
                       "Tumbix is still closing with the settings file %1.\n\rStart it again once "
                       "it has closed.")
                .arg(file);
        case TStart::OtherUser:
            return QCoreApplication::translate(
                       "SingleInstance",
                       "Another user's Tumbix is running with the settings file %1.\n\rStart "
                       "Tumbix again once that game has ended.")
                .arg(file);
        case TStart::NoLock:
            if (lock.Failure() == LockFile::TFailure::CannotReplace) {
                //: %2 names what stands there, such as "a folder"; %3 is the system's reason.
                return QCoreApplication::translate(
                           "SingleInstance",
                           "Tumbix cannot use its lock file %1: %2 stands in its place, which it "
                           "cannot replace (%3).\n\rRemove it, then start Tumbix again.")
                    .arg(lockPath, lock.Standing(), lock.Reason());
            }
            return QCoreApplication::translate(
                       "SingleInstance",
                       "Tumbix cannot make its lock file %1: %2.\n\rThe lock keeps two games from "
                       "writing over each other's settings, and no game starts without it. Make "
                       "that folder writable, then start Tumbix again.")
                .arg(lockPath, lock.Reason());
        case TStart::Play:
        case TStart::Raised:
            break;
    }
    return {};
}

void SingleInstance::OnRequest(std::function<bool()> raise) {
#ifdef Q_OS_LINUX
    FData->Watch(std::move(raise));
#else
    Q_UNUSED(raise);
#endif
}

void SingleInstance::Closing() {
#ifdef Q_OS_LINUX
    FData->Closing();
#endif
}

}  // namespace platform
