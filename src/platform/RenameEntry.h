#pragma once

#include <QString>

namespace platform {

// Gives whatever stands at `from` (a file, a symbolic link itself, a directory, a pipe) the name
// `to` on the same file system, in one step, and never over something that stands at `to`
// already. Nothing is opened or copied. False when it could not be renamed.
bool RenameEntry(const QString& from, const QString& to);

}  // namespace platform
