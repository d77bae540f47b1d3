#include "CommandLine.h"

#include <algorithm>
#include <array>

#include "uAbout.h"

namespace {

// Qt's standard options of an application with widgets, as QGuiApplication and QApplication take
// them (with one dash or two), and whether a value follows.
struct TQtOption {
    const char* name;
    bool takesValue;
};
constexpr std::array kQtOptions = {
    TQtOption{"platform", true},        TQtOption{"platformpluginpath", true},
    TQtOption{"platformtheme", true},   TQtOption{"plugin", true},
    TQtOption{"display", true},         TQtOption{"geometry", true},
    TQtOption{"qwindowgeometry", true}, TQtOption{"qwindowicon", true},
    TQtOption{"qwindowtitle", true},    TQtOption{"session", true},
    TQtOption{"style", true},           TQtOption{"stylesheet", true},
    TQtOption{"reverse", false},        TQtOption{"widgetcount", false},
};
// Those that Qt also takes with the value after an equals sign.
constexpr std::array kJoinedOptions = {"style", "stylesheet", "qmljsdebugger"};

// What the command line and a start without a display say comes before the desktop's language
// is known (no application object exists yet, or it is the one failing): it stays English, as
// the answers of command-line programs often do.
QString Untranslated(const char* text) {
    return QString::fromUtf8(text);
}

TCommandLine Refuse(const QString& line) {
    return {TCommandLine::TAction::Refuse, line};
}

// Whether a value of -platform names a window system: Qt tries each name of a list separated by
// ";", each with options after ":", and fails when there is none.
bool NamesAWindowSystem(const QString& platforms) {
    const QStringList each = platforms.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return std::any_of(each.cbegin(), each.cend(), [](const QString& platform) {
        return !platform.section(QLatin1Char(':'), 0, 0).isEmpty();
    });
}

}  // namespace

TCommandLine ReadCommandLine(const QStringList& arguments) {
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--help")) {
            return {TCommandLine::TAction::Help, {}};
        }
        if (argument == QLatin1String("--version")) {
            return {TCommandLine::TAction::Version, {}};
        }
        // Qt reads "--platform" as "-platform".
        QString name = argument;
        if (name.startsWith(QLatin1String("--"))) {
            name.remove(0, 1);
        }
        bool known = false;
        if (name.startsWith(QLatin1Char('-'))) {
            const QString bare = name.mid(1);
            for (const char* joined : kJoinedOptions) {
                known = known || bare.startsWith(QLatin1String(joined) + QLatin1Char('='));
            }
            for (const TQtOption& option : kQtOptions) {
                if (bare != QLatin1String(option.name)) {
                    continue;
                }
                if (option.takesValue && ++i >= arguments.size()) {
                    return Refuse(
                        Untranslated("tumbix: the option %1 needs a value").arg(argument));
                }
                // Qt would fail to open any window, and the failure would blame the display.
                if (bare == QLatin1String("platform") && !NamesAWindowSystem(arguments[i])) {
                    return Refuse(
                        Untranslated("tumbix: the option %1 names no window system: \"%2\"")
                            .arg(argument, arguments[i]));
                }
                known = true;
            }
        }
        if (!known) {
            return Refuse(argument.startsWith(QLatin1Char('-'))
                              ? Untranslated("tumbix: unknown option \"%1\"").arg(argument)
                              : Untranslated("tumbix: unexpected argument \"%1\"").arg(argument));
        }
    }
    return {};
}

QString UsageText() {
    return Untranslated(
        "Usage: tumbix [--help | --version] [QT-OPTION...]\n"
        "Try \"tumbix --help\" or \"man tumbix\" for more.\n");
}

QString HelpText() {
    return Untranslated(
        "Usage: tumbix [--help | --version] [QT-OPTION...]\n"
        "Tumbix!, a puzzle for one player: move balls of one colour into lines.\n"
        "With no arguments it opens its window; every choice is made there.\n"
        "\n"
        "  --help           show this help and end\n"
        "  --version        show the version and end\n"
        "\n"
        "Qt's standard options choose where the window opens, among them:\n"
        "  -platform NAME   the window system: xcb (X11) or wayland\n"
        "  -display NAME    the X display, such as :0\n"
        "\n"
        "One game runs at a time for each settings file: another start brings it to the front.\n"
        "See \"man tumbix\" for the rules, the keys and the files.\n");
}

QString VersionText() {
    return QStringLiteral("Tumbix! %1 (%2)\n").arg(kVersion, QStringLiteral(TUMBIX_VERSION));
}
