#include "platform/NoDisplay.h"

#include <QtGlobal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {
namespace {

// What the command line and a start without a display say comes before the desktop's language
// is known (no application object exists yet, or it is the one failing): it stays English, as
// the answers of command-line programs often do.
QString Untranslated(const char* text) {
    return QString::fromUtf8(text);
}

// The value that follows a Qt option (-name or --name), or nothing.
QString OptionValue(const QStringList& arguments, const QString& name) {
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1Char('-') + name || arguments[i] == QLatin1String("--") + name) {
            return arguments[i + 1];
        }
    }
    return {};
}

// The window systems Qt tries, in its order: the option, else QT_QPA_PLATFORM, else Wayland and
// then X11 in a Wayland session, else X11. Each may carry ":options" after its name.
QStringList TriedPlatforms(const QStringList& arguments) {
    QString chosen = OptionValue(arguments, QStringLiteral("platform"));
    if (chosen.isEmpty()) {
        chosen = qEnvironmentVariable("QT_QPA_PLATFORM");
    }
    if (chosen.isEmpty()) {
        const bool wayland = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
                             !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        chosen = wayland ? QStringLiteral("wayland;xcb") : QStringLiteral("xcb");
    }
    QStringList platforms;
    for (const QString& platform : chosen.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        platforms += platform.section(QLatin1Char(':'), 0, 0);
    }
    return platforms;
}

QString Tried(const QStringList& arguments, const QString& platform) {
    if (platform == QLatin1String("xcb")) {
        QString display = OptionValue(arguments, QStringLiteral("display"));
        if (display.isEmpty()) {
            display = qEnvironmentVariable("DISPLAY");
        }
        return display.isEmpty() ? Untranslated("X11, but DISPLAY is not set")
                                 : Untranslated("the X display \"%1\"").arg(display);
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        const QString display =
            qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0"));
        return Untranslated("the Wayland display \"%1\"").arg(display);
    }
    return Untranslated("the window system \"%1\"").arg(platform);
}

struct THeld {
    QtMsgType type;
    std::string category;
    QString message;
};

struct TState {
    QStringList arguments;
    std::vector<THeld> held;
    QtMessageHandler previous = nullptr;
};

// Qt's message handler is a plain function: what it needs lives here while a NoDisplayExit does.
std::optional<TState>& State() {
    static std::optional<TState> state;
    return state;
}

void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    std::optional<TState>& state = State();
    if (type != QtFatalMsg) {
        state->held.push_back({type, context.category ? context.category : "", message});
        return;
    }
    const QByteArray text = NoDisplayMessage(state->arguments).toLocal8Bit();
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stderr);
    std::fflush(stderr);
    // No abort, no core, and none of the exit's clean-up of a half-made application object.
    _exit(1);
}

}  // namespace

NoDisplayExit::NoDisplayExit(const QStringList& arguments) {
    State().emplace(TState{arguments, {}, nullptr});
    State()->previous = qInstallMessageHandler(OnMessage);
}

NoDisplayExit::~NoDisplayExit() {
    qInstallMessageHandler(State()->previous);
    const std::vector<THeld> held = std::move(State()->held);
    State().reset();
    for (const THeld& one : held) {
        const QMessageLogger logger(nullptr, 0, nullptr, one.category.c_str());
        const QByteArray text = one.message.toUtf8();
        switch (one.type) {
            case QtDebugMsg:
                logger.debug("%s", text.constData());
                break;
            case QtInfoMsg:
                logger.info("%s", text.constData());
                break;
            case QtWarningMsg:
                logger.warning("%s", text.constData());
                break;
            default:
                logger.critical("%s", text.constData());
                break;
        }
    }
}

QString NoDisplayMessage(const QStringList& arguments) {
    QStringList tried;
    for (const QString& platform : TriedPlatforms(arguments)) {
        tried += Tried(arguments, platform);
    }
    return Untranslated(
               "tumbix: cannot open a window: tried %1.\n"
               "Start Tumbix in a desktop session, or choose a display: DISPLAY=:0 (X11) or "
               "WAYLAND_DISPLAY=wayland-0 (Wayland) in the environment, or the options "
               "-platform xcb -display :0 or -platform wayland.\n")
        .arg(tried.join(Untranslated(", then ")));
}

}  // namespace platform
