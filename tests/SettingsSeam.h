#pragma once

// Points the settings store and the saved game at a temporary directory for the lifetime of the
// object and restores the location that was in force before it (the suite's own directory, never
// the user's settings).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "platform/RegIniFile.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/resource.h>
#endif

class TemporarySettings {
public:
    TemporarySettings() : FPrevious(platform::SettingsLocation()) {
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

    // Gives the file a modification time of its own, as a program that touches it would; the
    // store reads it afresh all the same.
    void Touch() const {
        QFile file(FilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        NewTime(file);
    }

private:
    // Every write gets a time of its own, which no clock gives: two writes within one tick of the
    // clock must not look the same to a reader that goes by the time.
    static void NewTime(QFile& file) {
        static qint64 writes = 0;
        const QDateTime time = QDateTime(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC).addSecs(++writes);
        ASSERT_TRUE(file.setFileTime(time, QFileDevice::FileModificationTime));
    }

    const QString FPrevious;
    QTemporaryDir FDirectory;
};

// A file that an earlier version of the store wrote (through Qt's INI writer's quoting and
// escapes, with the store's own escapes of NUL, surrogates and U+FEFF), and the texts it holds as
// "Texts/T00" to "Texts/T18", with the marker "RegCleared".
inline const QByteArray kEarlierFile =
    "[RegCleared]\n"
    "Default=\n"
    "\n"
    "[Texts]\n"
    "T00=Quillo!\n"
    "T01=\n"
    "T02=\"  both  \"\n"
    "T03=\"a=b; [c] \\\"d\\\" \\\\e #f, g\"\n"
    "T04=@@ByteArray(x)\n"
    "T05=@@\n"
    "T06=tab\\tand\\nnew line\\r\n"
    "T07=\\x1\\x1f\\x46\\x61\\x39\n"
    "T08=\xEF\xB7\x90"
    "0000x\xEF\xB7\x90"
    "00001\n"
    "T09=\x7F\n"
    "T10=Zo\xC3\xAB \xC3\x85ngstr\xC3\xB6m \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xB2\n"
    "T11=\xEF\xB7\x90"
    "FEFFx\n"
    "T12=\xEF\xB7\x90"
    "D800x\xEF\xB7\x90"
    "DC00\n"
    "T13=\xEF\xB7\x90"
    "FDD0FEFF\n"
    "T14=%41%\n"
    "T15=ab\\\\\n"
    "T16=\"trail \"\n"
    "T17=-2147483648\n"
    "T18=24-Apr-2003\n";

inline QStringList EarlierTexts() {
    const auto unit = [](char16_t u) { return QString(QChar(u)); };
    return {QStringLiteral("Quillo!"),
            QString(),
            QStringLiteral("  both  "),
            QStringLiteral("a=b; [c] \"d\" \\e #f, g"),
            QStringLiteral("@ByteArray(x)"),
            QStringLiteral("@"),
            QStringLiteral("tab\tand\nnew line\r"),
            unit(1) + unit(0x1F) + QStringLiteral("Fa9"),
            unit(0) + QStringLiteral("x") + unit(0) + QStringLiteral("1"),
            unit(0x7F),
            QStringLiteral("Zo\u00EB \u00C5ngstr\u00F6m \u65E5\u672C \U0001F3B2"),
            unit(0xFEFF) + QStringLiteral("x"),
            unit(0xD800) + QStringLiteral("x") + unit(0xDC00),
            unit(0xFDD0) + QStringLiteral("FEFF"),
            QStringLiteral("%41%"),
            QStringLiteral("ab\\"),
            QStringLiteral("trail "),
            QStringLiteral("-2147483648"),
            QStringLiteral("24-Apr-2003")};
}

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
