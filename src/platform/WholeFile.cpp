#include "platform/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

bool WriteWholeFile(const QString& fileName, const QByteArray& bytes) {
    if (!QDir().mkpath(QFileInfo(fileName).path())) {
        return false;
    }
    QSaveFile file(fileName);
    // A short write (a full disk, a size limit) is reported by the size, not always by write().
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        file.size() != bytes.size()) {
        return false;
    }
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0) {
        return false;
    }
#endif
    return file.commit();
}

}  // namespace platform
