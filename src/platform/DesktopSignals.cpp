#include "platform/DesktopSignals.h"

#include <QtGlobal>

#ifdef Q_OS_UNIX

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <array>
#include <cerrno>
#include <csignal>

namespace platform {
namespace {
constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP};

// A signal handler can reach nothing but globals; this is the write end of the pipe it uses.
volatile sig_atomic_t gWriteEnd = -1;

extern "C" void OnSignal(int signal) {
    const int savedErrno = errno;
    const char byte = static_cast<char>(signal);
    // A full pipe already holds a wake-up, so a failed write loses nothing.
    [[maybe_unused]] const ssize_t written = write(gWriteEnd, &byte, 1);
    errno = savedErrno;
}

void MakeNonBlocking(int fd) {
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, fcntl(fd, F_GETFD) | FD_CLOEXEC);
}

// Closes the stack of open modal dialogs and menus from the top, each as its close button would:
// the options dialog cancels, a question takes its escape answer, the name of a new high score is
// taken as typed. One that refuses to close stays, and ending the main loop ends its loop too.
void CloseEach(QWidget* (*top)()) {
    while (QWidget* widget = top()) {
        if (!widget->close() || widget->isVisible()) {
            return;
        }
    }
}
}  // namespace

struct DesktopSignals::Watch final : QObject {
    explicit Watch(QWidget& mainWindow) : window(mainWindow) {
        if (pipe(ends.data()) != 0) {
            return;
        }
        window.installEventFilter(this);
        for (const int end : ends) {
            MakeNonBlocking(end);
        }
        gWriteEnd = ends[1];
        notifier = std::make_unique<QSocketNotifier>(ends[0], QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(),
                         [this] { CloseMainWindow(); });

        struct sigaction action {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            sigaction(kSignals[i], nullptr, &previous[i]);
            if (previous[i].sa_handler != SIG_IGN) {
                sigaction(kSignals[i], &action, nullptr);
            }
        }
    }

    ~Watch() override {
        if (!notifier) {
            return;
        }
        window.removeEventFilter(this);
        if (!ignoredUntilExit) {
            for (std::size_t i = 0; i < kSignals.size(); ++i) {
                sigaction(kSignals[i], &previous[i], nullptr);
            }
        }
        notifier.reset();
        gWriteEnd = -1;
        for (const int end : ends) {
            close(end);
        }
    }

    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // The window's close, whatever asked for it, is where the program starts to end.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window && event->type() == QEvent::Close) {
            closing = true;
        }
        return false;
    }

    void IgnoreUntilExit() {
        if (!notifier) {
            return;
        }
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        for (const int signal : kSignals) {
            sigaction(signal, &ignore, nullptr);
        }
        ignoredUntilExit = true;
    }

    void CloseMainWindow() {
        char bytes[16];
        while (read(ends[0], bytes, sizeof bytes) > 0) {
        }
        if (closing) {
            return;
        }
        closing = true;
        CloseEach(&QApplication::activePopupWidget);
        CloseEach(&QApplication::activeModalWidget);
        window.close();
    }

    QWidget& window;
    std::array<int, 2> ends{-1, -1};
    std::array<struct sigaction, kSignals.size()> previous{};
    std::unique_ptr<QSocketNotifier> notifier;
    bool closing = false;
    bool ignoredUntilExit = false;
};

DesktopSignals::DesktopSignals(QWidget& mainWindow) : FWatch(std::make_unique<Watch>(mainWindow)) {}

void DesktopSignals::IgnoreUntilExit() {
    FWatch->IgnoreUntilExit();
}

}  // namespace platform

#else

namespace platform {

struct DesktopSignals::Watch {};

DesktopSignals::DesktopSignals(QWidget&) {}

void DesktopSignals::IgnoreUntilExit() {}

}  // namespace platform

#endif

namespace platform {

DesktopSignals::~DesktopSignals() = default;

}  // namespace platform
