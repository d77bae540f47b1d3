#pragma once

#include <QString>

namespace platform {

// The user's home folder: $HOME, or without it (a service, a job of cron) the home that the
// password database gives the user, never the root of the file system that Qt would take.
QString HomeFolder();

// A folder of the user's that the XDG base directories name (XDG_CONFIG_HOME with ".config",
// XDG_DATA_HOME with ".local/share"): the variable when it holds an absolute path, else the
// folder below the home folder.
QString XdgFolder(const char* variable, const QString& belowHome);

}  // namespace platform
