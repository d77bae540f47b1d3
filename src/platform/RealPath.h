#pragma once

#include <QString>

namespace platform {

// The one name of a file, whichever way it is reached: the absolute path with every symbolic link
// and every "." and ".." resolved, as far as the path exists; the part that does not exist yet (a
// settings file before the first save, say) is kept as written below the resolved part. So two
// paths to one file give one name, and the name stays the same once the file is made.
QString RealPath(const QString& path);

}  // namespace platform
