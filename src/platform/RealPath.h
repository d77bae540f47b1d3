#pragma once

#include <QString>

namespace platform {

// The one name of a file, whichever way it is reached: the absolute path with every symbolic link
// and every "." and ".." resolved, as the system resolves them. A link that leads nowhere yet is
// followed all the same, to where the file will be made (a settings file linked by a dotfile
// manager before the first save, say), and the part that does not exist yet is kept as written
// below the resolved part. So two paths to one file give one name, before and after the file is
// made, and the name stays the same once it is made. A loop of links gives the path as written,
// made absolute and cleaned.
QString RealPath(const QString& path);

}  // namespace platform
