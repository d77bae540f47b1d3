#include "platform/UserFolders.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace platform {

QString HomeFolder() {
#ifdef Q_OS_UNIX
    if (qEnvironmentVariableIsEmpty("HOME")) {
        if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir) {
            return QFile::decodeName(user->pw_dir);
        }
    }
#endif
    return QDir::homePath();
}

QString XdgFolder(const char* variable, const QString& belowHome) {
    // A relative path is no folder of the user's: the base directories' rules ignore it.
    const QString set = qEnvironmentVariable(variable);
    return QDir::cleanPath(QDir::isAbsolutePath(set) ? set
                                                     : HomeFolder() + QLatin1Char('/') + belowHome);
}

}  // namespace platform
