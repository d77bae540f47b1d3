// The command line of the program: --help and --version, Qt's standard options passed on, and
// anything else refused with one line; and the message for a display that cannot be opened.

#include <gmock/gmock.h>

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "platform/NoDisplay.h"

namespace {

using TAction = TCommandLine::TAction;
using ::testing::HasSubstr;

// The table pairs each argument list with the action ReadCommandLine must choose and the exact
// refusal line, where an empty string means nothing is refused. The cases show the rules: Qt's
// options take their value as the next argument, so "-platform=xcb" is an unknown option; a
// refusal wins over a later --help; a platform value such as ";xcb:" plays while "" and ";:x" are
// refused; and a bare word is an unexpected argument.
TEST(CommandLineTest, EachArgumentIsHelpVersionAQtOptionOrRefused) {
    const struct {
        QStringList arguments;
        TAction action;
        const char* refusal;
    } cases[] = {
        {{}, TAction::Play, ""},
        {{"--help"}, TAction::Help, ""},
        {{"--version"}, TAction::Version, ""},
        {{"-platform", "xcb"}, TAction::Play, ""},
        {{"--platform", "wayland"}, TAction::Play, ""},
        {{"-platform", "xcb", "-display", ":1"}, TAction::Play, ""},
        {{"-style=Fusion", "-reverse", "-qwindowtitle", "Balls"}, TAction::Play, ""},
        {{"-platform", "offscreen", "--help"}, TAction::Help, ""},
        {{"-platform"}, TAction::Refuse, "tumbix: the option -platform needs a value"},
        // Qt opens no window with these, and would leave the working display to take the blame.
        {{"-platform", ""},
         TAction::Refuse,
         "tumbix: the option -platform names no window system: \"\""},
        {{"--platform", ";:x"},
         TAction::Refuse,
         "tumbix: the option --platform names no window system: \";:x\""},
        {{"-platform", ";xcb:"}, TAction::Play, ""},
        {{"--bogus"}, TAction::Refuse, "tumbix: unknown option \"--bogus\""},
        {{"-h"}, TAction::Refuse, "tumbix: unknown option \"-h\""},
        {{"-platform=xcb"}, TAction::Refuse, "tumbix: unknown option \"-platform=xcb\""},
        {{"game.sav"}, TAction::Refuse, "tumbix: unexpected argument \"game.sav\""},
        {{"--bogus", "--help"}, TAction::Refuse, "tumbix: unknown option \"--bogus\""},
    };
    // The trace names the arguments of a failing case, because the loop shares one test.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const TCommandLine read = ReadCommandLine(c.arguments);
        EXPECT_EQ(read.Action, c.action);
        EXPECT_EQ(read.Refusal.toStdString(), c.refusal);
    }
}

// Usage must open with the short form, help must mention each listed option and the manual page,
// and the version text is the fixed name and number with the build's TUMBIX_VERSION in brackets
// and a closing newline.
TEST(CommandLineTest, TheTextsNameTheOptionsAndTheVersion) {
    EXPECT_TRUE(UsageText().startsWith(QStringLiteral("Usage: tumbix [--help | --version]")));
    for (const char* named : {"--help", "--version", "-platform", "-display", "man tumbix"}) {
        EXPECT_THAT(HelpText().toStdString(), HasSubstr(named));
    }
    EXPECT_EQ(VersionText(), QStringLiteral("Tumbix! v1.25 (%1)\n").arg(TUMBIX_VERSION));
}

// Sets environment variables for its lifetime; an empty optional unsets one.
class Environment {
public:
    // Each variable's earlier state is recorded before it is changed, as a value when it was set
    // and as an empty optional when it was not, so that the destructor can put it back.
    explicit Environment(std::vector<std::pair<const char*, std::optional<QByteArray>>> values) {
        for (const auto& [name, value] : values) {
            FSaved.emplace_back(name, qEnvironmentVariableIsSet(name)
                                          ? std::optional<QByteArray>(qgetenv(name))
                                          : std::nullopt);
            Set(name, value);
        }
    }
    // Puts back every variable in the order it was given, unsetting those that were not set
    // before.
    ~Environment() {
        for (const auto& [name, value] : FSaved) {
            Set(name, value);
        }
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    static void Set(const char* name, const std::optional<QByteArray>& value) {
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }
    // Each name paired with the state it had before the constructor changed it.
    std::vector<std::pair<const char*, std::optional<QByteArray>>> FSaved;
};

// Each case fixes all four variables, unsetting any marked none, so that the machine running the
// tests cannot change what the message says. The first line names the display tried, the second
// must suggest "-platform xcb -display :0", and the empty third line means the message ends with a
// newline.
TEST(NoDisplayTest, TheMessageNamesTheDisplayTriedAndHowToChooseOne) {
    const auto none = std::nullopt;
    const struct {
        const char* what;
        std::optional<QByteArray> platform, display, wayland, session;
        QStringList arguments;
        const char* tried;
    } cases[] = {
        {"DISPLAY unset", none, none, none, none, {}, "tried X11, but DISPLAY is not set."},
        {"DISPLAY nowhere", none, ":99", none, none, {}, "tried the X display \":99\"."},
        {"the option first",
         none,
         ":99",
         none,
         none,
         {"-display", "x:1"},
         "tried the X display \"x:1\"."},
        {"Wayland chosen",
         "wayland",
         ":0",
         none,
         none,
         {},
         "tried the Wayland display \"wayland-0\"."},
        {"Wayland with its display",
         "wayland:scale=2",
         none,
         "w-9",
         none,
         {},
         "tried the Wayland display \"w-9\"."},
        {"a Wayland session",
         none,
         ":5",
         none,
         "wayland",
         {},
         "tried the Wayland display \"wayland-0\", then the X display \":5\"."},
        {"the option over the variable",
         "wayland",
         ":7",
         none,
         none,
         {"--platform", "xcb"},
         "tried the X display \":7\"."},
        {"another window system",
         none,
         none,
         none,
         none,
         {"-platform", "vnc"},
         "tried the window system \"vnc\"."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made inside the loop, so each case's variables are put back before the next case sets
        // its own.
        const Environment environment({{"QT_QPA_PLATFORM", c.platform},
                                       {"DISPLAY", c.display},
                                       {"WAYLAND_DISPLAY", c.wayland},
                                       {"XDG_SESSION_TYPE", c.session}});
        const QStringList lines = platform::NoDisplayMessage(c.arguments).split(QLatin1Char('\n'));
        // Exactly three parts after splitting on newlines: two lines of text and the empty piece
        // after the final newline.
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[0].toStdString(), std::string("tumbix: cannot open a window: ") + c.tried);
        EXPECT_THAT(lines[1].toStdString(), HasSubstr("-platform xcb -display :0"));
        EXPECT_TRUE(lines[2].isEmpty());
    }
}

}  // namespace
