#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>
#endif

namespace platform {
namespace {

// The lock and the socket live in the runtime directory (private to the user, local to the
// machine, emptied at logout), named after the settings file they guard.
QString RuntimeName(const QString& settingsFile) {
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (directory.isEmpty()) {
        return {};
    }
    // The registry (no file) is one per user.
    const QString key = settingsFile.isEmpty() ? QStringLiteral("registry")
                                               : QFileInfo(settingsFile).absoluteFilePath();
    const QByteArray hash =
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return directory + QStringLiteral("/tumbix-") + QLatin1StringView(hash);
}

#ifdef Q_OS_UNIX

// The socket's address, or nothing when the path is too long for one.
std::optional<sockaddr_un> AddressOf(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return address;
}

bool FromThisUser(int connection) {
#ifdef SO_PEERCRED
    ucred peer{};
    socklen_t size = sizeof peer;
    return getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == getuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return getpeereid(connection, &uid, &gid) == 0 && uid == getuid();
#endif
}

#endif

}  // namespace

struct SingleInstance::Data {
    explicit Data(const QString& name) : lock(name + QStringLiteral(".lock")) {}

    QLockFile lock;
    bool first = true;
#ifdef Q_OS_UNIX
    QByteArray socketPath;
    int listener = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    std::function<void()> onRequest;

    void Listen() {
        const std::optional<sockaddr_un> address = AddressOf(socketPath);
        if (!address) {
            return;
        }
        // Whoever held the lock before may have left its socket behind.
        unlink(socketPath.constData());
        listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (listener < 0) {
            return;
        }
        if (bind(listener, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0 ||
            listen(listener, 4) != 0) {
            close(listener);
            listener = -1;
        }
    }

    // Needs the application object; requests made before wait in the socket's queue.
    void Watch(std::function<void()> handler) {
        onRequest = std::move(handler);
        if (listener < 0 || notifier) {
            return;
        }
        notifier = std::make_unique<QSocketNotifier>(listener, QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(),
                         [this] { Accept(); });
    }

    // Each connection is one request; there is nothing to read.
    void Accept() {
        int connection = -1;
        while ((connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0) {
            const bool trusted = FromThisUser(connection);
            close(connection);
            if (trusted && onRequest) {
                onRequest();
            }
        }
    }

    ~Data() {
        if (listener >= 0) {
            notifier.reset();
            close(listener);
            unlink(socketPath.constData());
        }
    }
#endif
};

SingleInstance::SingleInstance(const QString& settingsFile) {
    const QString name = RuntimeName(settingsFile);
    if (name.isEmpty()) {
        return;  // nowhere to meet: every start plays
    }
    FData = std::make_unique<Data>(name);
    // Never stale by age, only when its holder is gone.
    FData->lock.setStaleLockTime(0);
    // Only a lock held by another game stops this one; a lock that cannot be made at all does not
    // keep the player from playing.
    FData->first = FData->lock.tryLock(0) || FData->lock.error() != QLockFile::LockFailedError;
#ifdef Q_OS_UNIX
    FData->socketPath = QFile::encodeName(name + QStringLiteral(".socket"));
    if (FData->first && FData->lock.isLocked()) {
        FData->Listen();
    }
#endif
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::IsFirst() const {
    return !FData || FData->first;
}

void SingleInstance::OnRequest(std::function<void()> onRequest) {
#ifdef Q_OS_UNIX
    if (FData) {
        FData->Watch(std::move(onRequest));
    }
#else
    Q_UNUSED(onRequest);
#endif
}

bool SingleInstance::AskFirst() const {
#ifdef Q_OS_UNIX
    if (!FData) {
        return false;
    }
    const std::optional<sockaddr_un> address = AddressOf(FData->socketPath);
    if (!address) {
        return false;
    }
    // The first game listens a moment after it took the lock: give it that moment.
    for (int attempt = 0; attempt < 40; ++attempt) {
        const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (connection < 0) {
            return false;
        }
        const bool reached = ::connect(connection, reinterpret_cast<const sockaddr*>(&*address),
                                       sizeof *address) == 0;
        const int error = errno;
        close(connection);
        if (reached) {
            return true;
        }
        if (error != ENOENT && error != ECONNREFUSED) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
#endif
    return false;
}

}  // namespace platform
