#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Qt ends a program whose application object finds no display with an abort (and a core file)
// and a message that blames the installation. While this object lives (around the making of the
// application object, before anything else is made) that failure ends the program instead with
// NoDisplayMessage on stderr and exit status 1. Qt's own messages meanwhile are held back, and
// passed on as usual once the display has opened.
class NoDisplayExit {
public:
    // The program's arguments (after its name) and environment tell which display is tried.
    explicit NoDisplayExit(const QStringList& arguments);
    ~NoDisplayExit();
    NoDisplayExit(const NoDisplayExit&) = delete;
    NoDisplayExit& operator=(const NoDisplayExit&) = delete;
};

// What the player reads when no display could be opened: which one was tried, and how to choose
// one. `arguments` as above; the environment is read as it stands.
QString NoDisplayMessage(const QStringList& arguments);

}  // namespace platform
