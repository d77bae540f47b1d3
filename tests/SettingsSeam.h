#pragma once

// Points the settings store at a temporary directory for the lifetime of the object and restores
// the location that was in force before it (the suite's own directory, never the user's settings).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include "platform/RegIniFile.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/resource.h>
#endif

class TemporarySettings {
public:
    TemporarySettings() : FPrevious(CurrentLocation()) {
        EXPECT_TRUE(FDirectory.isValid());
        platform::SetSettingsLocation(FDirectory.path());
    }
    ~TemporarySettings() { platform::SetSettingsLocation(FPrevious); }
    TemporarySettings(const TemporarySettings&) = delete;
    TemporarySettings& operator=(const TemporarySettings&) = delete;

    QString Directory() const { return FDirectory.path(); }
    QString FilePath() const { return FDirectory.path() + "/Zendrel/Tumbix.conf"; }

    QByteArray ReadFile() const {
        QFile file(FilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Replaces the file as an outside editor would.
    void WriteFile(const QByteArray& bytes) const {
        EXPECT_TRUE(QDir().mkpath(QFileInfo(FilePath()).path()));
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
        ASSERT_TRUE(file.flush());
        NewTime(file);
    }

    // Makes the next store object read the file from disk instead of Qt's copy in memory.
    void Touch() const {
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        NewTime(file);
    }

private:
    // The directory that holds Zendrel/Tumbix.conf now; empty for the Windows registry.
    static QString CurrentLocation() {
        const QString file = TRegIniFile::FileName();
        const QString subPath = QStringLiteral("/Zendrel/Tumbix.conf");
        return file.endsWith(subPath) ? file.chopped(subPath.size()) : QString();
    }

    // Qt keeps a parsed copy of each file per process and reads the file again only when its size
    // or modification time changed. Two writes within one tick of the clock with the same size
    // would look unchanged, so every write gets a time of its own, which no clock gives.
    static void NewTime(QFile& file) {
        static qint64 writes = 0;
        const QDateTime time = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).addSecs(++writes);
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    const QString FPrevious;
    QTemporaryDir FDirectory;
};

// Bytes of every value in an order of their own, the same in every run of the same seed: the
// content of a damaged settings file.
inline QByteArray Garbage(int size, quint32 seed) {
    QByteArray bytes;
    quint32 state = seed;
    for (int i = 0; i < size; ++i) {
        state = state * 1664525u + 1013904223u;
        bytes += char(state >> 24);
    }
    return bytes;
}

#ifdef Q_OS_UNIX
// While it lives, files of this process cannot grow beyond the limit, as on a full disk: saving
// fails while every file stays readable. Writing beyond the limit fails instead of ending the
// process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &FPrevious), 0);
        FPreviousHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit limited = FPrevious;
        limited.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &FPrevious);
        signal(SIGXFSZ, FPreviousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit FPrevious{};
    void (*FPreviousHandler)(int) = SIG_DFL;
};
#endif
