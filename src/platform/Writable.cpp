#include "platform/Writable.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/RealPath.h"

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif

namespace platform {

QString WhyNotWritable(const QString& fileName) {
#ifdef Q_OS_UNIX
    if (fileName.isEmpty()) {
        return {};
    }
    const QString real = RealPath(fileName);
    QString folder = QFileInfo(real).path();
    int denied = 0;
    // As the program itself would write: with its effective user and capabilities.
    const auto allowed = [](const QString& path, int mode) {
        return faccessat(AT_FDCWD, QFile::encodeName(path).constData(), mode, AT_EACCESS) == 0;
    };
    if (QFileInfo::exists(real) && !allowed(real, W_OK)) {
        denied = errno;
    } else {
        // A missing folder is made in the nearest one that exists.
        while (!QFileInfo::exists(folder) && folder != QDir::rootPath()) {
            folder = QFileInfo(folder).path();
        }
        if (!allowed(folder, W_OK | X_OK)) {
            denied = errno;
        }
    }
    return denied == 0 ? QString() : QString::fromLocal8Bit(std::strerror(denied));
#else
    Q_UNUSED(fileName);
    return {};
#endif
}

QString UnwritableSettingsMessage(const QString& fileName, const QString& reason) {
    //: %2 is the system's reason, such as "Read-only file system".
    return QCoreApplication::translate("Settings",
                                       "Tumbix cannot write its settings file %1: %2.\n\rYou can "
                                       "play, but the options and high scores of this session "
                                       "will not be kept.")
        .arg(QDir::toNativeSeparators(RealPath(fileName)), reason);
}

}  // namespace platform
