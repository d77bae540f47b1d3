#include "platform/RealPath.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace platform {
namespace {

// The system gives up on a path after as many links.
constexpr int kMostLinks = 40;

// An absolute path as its root ("/", or a drive's "C:/") and the names below it.
struct TSplitPath {
    QString root;
    QStringList names;
};

TSplitPath Split(const QString& absolute) {
    const qsizetype slash = absolute.indexOf(QLatin1Char('/'));
    return {absolute.left(slash + 1),
            absolute.mid(slash + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts)};
}

}  // namespace

QString RealPath(const QString& path) {
    // Not cleaned: ".." counts only once the links before it are followed.
    const QString written = QDir::fromNativeSeparators(path);
    const QString absolute =
        QDir::isAbsolutePath(written) ? written : QDir::currentPath() + QLatin1Char('/') + written;
    TSplitPath rest = Split(absolute);
    QString resolved = rest.root;
    int links = 0;
    // One name at a time, as the system walks a path: a link's target takes its place, and ".."
    // goes up from where the links before it have led.
    while (!rest.names.isEmpty()) {
        const QString name = rest.names.takeFirst();
        if (name == QLatin1String(".")) {
            continue;
        }
        if (name == QLatin1String("..")) {
            resolved = QFileInfo(resolved).path();
            continue;
        }
        const QString next = QDir(resolved).filePath(name);
        const QFileInfo there(next);
        if (!there.isSymLink()) {
            resolved = next;
            continue;
        }
        if (++links > kMostLinks) {
            return QDir::cleanPath(absolute);
        }
        // Absolute, whether the link is relative or not, and whether its target exists or not.
        TSplitPath target = Split(there.symLinkTarget());
        target.names += rest.names;
        rest = target;
        resolved = rest.root;
    }
    return resolved;
}

}  // namespace platform
