// The program's entry: the application, the main window, the event loop.

#include <QIcon>
#include <QPointer>
#include <QStringList>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "CommandLine.h"
#include "SavedGame.h"
#include "platform/Application.h"
#include "platform/DesktopSignals.h"
#include "platform/FontConfiguration.h"
#include "platform/MessageDlg.h"
#include "platform/NoDisplay.h"
#include "platform/RegIniFile.h"
#include "platform/Screen.h"
#include "platform/SingleInstance.h"
#include "platform/Translations.h"
#include "platform/Writable.h"
#include "uMain.h"

namespace {
// The game, from its main window's creation to its destruction, which saves the tables and the
// options: saved tells whether it wrote them. `window` points at the main window while it lives.
void Play(platform::SingleInstance& instance, QPointer<TfrmMain>& window, bool& saved) {
    TfrmMain frmMain;
    window = &frmMain;
    QObject::connect(&frmMain, &TfrmMain::Saved, [&saved](bool whole) { saved = whole; });
    // A logout, kill or Ctrl+C ends the program as Exit does, saving the tables and options.
    platform::DesktopSignals desktopSignals(frmMain);

    frmMain.show();
    TApplication::exec();
    // Whatever asked the program to end, no later signal cuts off the save of the window's
    // destruction or anything after it, and every later start waits for the end.
    desktopSignals.IgnoreUntilExit();
    instance.Closing();
}

// What a later start gets while the game runs: the game to the front. Before the main window is
// made, a box of the start-up (settings that cannot be read or written, a damaged saved game)
// comes to the front, and the window comes up in front of the others once it is made. A window
// that has closed is never shown again: the start that asks waits for the end.
bool RaiseTheGame(const QPointer<TfrmMain>& window) {
    if (!window) {
        if (QWidget* modal = TApplication::activeModalWidget()) {
            platform::BringToFront(*modal);
        }
        return true;
    }
    if (!window->isVisible()) {
        return false;
    }
    platform::BringToFront(*window);
    return true;
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}
}  // namespace

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // Under a file-size limit (ulimit -f) a write past it fails, and the game says so in its box,
    // instead of ending at once without a word and losing what it had not saved yet.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // --help, --version and wrong arguments are answered before any window system is touched.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments += QString::fromLocal8Bit(argv[i]);
    }
    switch (const TCommandLine command = ReadCommandLine(arguments); command.Action) {
        case TCommandLine::TAction::Help:
            Print(stdout, HelpText());
            return 0;
        case TCommandLine::TAction::Version:
            Print(stdout, VersionText());
            return 0;
        case TCommandLine::TAction::Refuse:
            Print(stderr, command.Refusal + QLatin1Char('\n') + UsageText());
            return 2;
        case TCommandLine::TAction::Play:
            break;
    }

    platform::FontConfigurationLoader fontConfiguration;
    // Without a display the program ends here with a plain message, before it has made anything.
    const std::unique_ptr<TApplication> application = [&] {
        const platform::NoDisplayExit noDisplayExit(arguments);
        return std::make_unique<TApplication>(argc, argv);
    }();
    // The player's language, before the first box or window takes its texts.
    const platform::Translations translations;

    // A second start brings the running game to the front instead of playing beside it (and
    // writing over its tables at exit). It ends before it opens a window, and always says why.
    // The guard lives until the end, after the last write of the settings. Where the settings
    // cannot be written, the lock goes beside the game in progress, which still can be.
    const QString settingsFile = TRegIniFile::FileName();
    platform::SingleInstance instance(settingsFile, SavedGameFileName() + QStringLiteral(".lock"));
    switch (instance.Start()) {
        case platform::SingleInstance::TStart::Play:
            break;
        case platform::SingleInstance::TStart::Raised:
            return 0;
        default:
            platform::MessageDlg(instance.Message(), platform::TMsgDlgType::mtError,
                                 platform::mbOK);
            return 1;
    }
    QPointer<TfrmMain> window;
    instance.OnRequest([&window] { return RaiseTheGame(window); });

    TApplication::setApplicationName(QStringLiteral("Tumbix!"));
    TApplication::setApplicationVersion(QStringLiteral(TUMBIX_VERSION));
    TApplication::setOrganizationName(QStringLiteral("Zendrel"));
    TApplication::setWindowIcon(QIcon(QStringLiteral(":/assets/MAINICON.png")));
    // The player may play, and learns before the first move what will not be kept.
    if (const QString reason = platform::WhyNotWritable(settingsFile); !reason.isEmpty()) {
        platform::MessageDlg(platform::UnwritableSettingsMessage(settingsFile, reason),
                             platform::TMsgDlgType::mtError, platform::mbOK);
    }

    // Which signal asked the program to end does not matter: it ended as asked.
    bool saved = false;
    fontConfiguration.Wait();
    Play(instance, window, saved);
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
