#pragma once

// The program's command line: --help, --version and Qt's own standard options, which choose where
// the window opens (-platform, -display, ...) and which the application object takes. Anything
// else is refused before a window system is touched.

#include <QString>
#include <QStringList>

struct TCommandLine {
    enum class TAction { Play, Help, Version, Refuse };
    TAction Action = TAction::Play;
    QString Refusal;  // for Refuse: one line that says what is wrong
};

// Reads the arguments that follow the program's name.
TCommandLine ReadCommandLine(const QStringList& arguments);

// The texts printed: the usage (after a refusal, on stderr), the help and the version (on stdout).
QString UsageText();
QString HelpText();
QString VersionText();
