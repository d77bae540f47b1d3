#include "platform/RealPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace platform {

QString RealPath(const QString& path) {
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    // Walk up to the deepest part that exists, resolve it, and put the rest back below it.
    QString existing = absolute;
    QStringList rest;
    while (!QFileInfo::exists(existing) && existing != QDir::rootPath()) {
        rest.prepend(QFileInfo(existing).fileName());
        existing = QFileInfo(existing).path();
    }
    QString resolved = QFileInfo(existing).canonicalFilePath();
    if (resolved.isEmpty()) {
        // A link that points nowhere, or a part that went away meanwhile: nothing to resolve.
        return absolute;
    }
    for (const QString& part : rest) {
        resolved = QDir(resolved).filePath(part);
    }
    return resolved;
}

}  // namespace platform
