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
#include <functional>
#include <string>
#include <vector>

#include "platform/RegIniFile.h"

#ifdef Q_OS_UNIX
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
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

// While it lives, the file permissions hold for this thread even when it runs as root: the
// capabilities that override them are out of its effective set, and come back afterwards.
class PermissionsHold {
public:
    PermissionsHold() {
#ifdef Q_OS_LINUX
        EXPECT_EQ(syscall(SYS_capget, &FHeader, FPrevious), 0);
        __user_cap_data_struct limited[2] = {FPrevious[0], FPrevious[1]};
        limited[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        EXPECT_EQ(syscall(SYS_capset, &FHeader, limited), 0);
#endif
    }
    ~PermissionsHold() {
#ifdef Q_OS_LINUX
        syscall(SYS_capset, &FHeader, FPrevious);
#endif
    }
    PermissionsHold(const PermissionsHold&) = delete;
    PermissionsHold& operator=(const PermissionsHold&) = delete;

private:
#ifdef Q_OS_LINUX
    __user_cap_header_struct FHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct FPrevious[2]{};
#endif
};

// What can stand where the settings file should be and cannot be read as the game's own file:
// each made by Make at the file's path (its folder exists), with the bytes it holds if it is a
// file, which must stay as they are. Permissions are checked while PermissionsHold lives.
struct UnreadableSettings {
    const char* label;
    std::function<void(const QString& path)> make;
};

inline void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline void Link(const QString& target, const QString& path) {
    ASSERT_TRUE(QFile::link(target, path));
}

// The game's own kind of file, with a section of the user's own, at the given mode.
inline const QByteArray kOwnTables =
    "[Custom]\nMine=1\n\n[Options]\nNumbColours=5\n\n[Player1]\nPlayerName=Ann\nScore=5\n\n"
    "[RegCleared]\nDefault=\n";

inline std::vector<UnreadableSettings> UnreadableCases() {
    return {
        {"written but not read (mode 200)",
         [](const QString& path) {
             WriteBytes(path, kOwnTables);
             ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner));
         }},
        {"read and write denied (mode 000)",
         [](const QString& path) {
             WriteBytes(path, kOwnTables);
             ASSERT_TRUE(QFile::setPermissions(path, {}));
         }},
        // A regular file of the process file system that fails every read at its start.
        {"an I/O error", [](const QString& path) { Link(QStringLiteral("/proc/self/mem"), path); }},
        {"a pipe",
         [](const QString& path) {
             ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
         }},
        {"a link to an endless device",
         [](const QString& path) { Link(QStringLiteral("/dev/zero"), path); }},
        {"a link to itself", [](const QString& path) { Link(path, path); }},
        {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }},
        {"far larger than the game writes",
         [](const QString& path) {
             WriteBytes(path, kOwnTables);
             QFile file(path);
             ASSERT_TRUE(file.resize(200 * 1024 * 1024));  // a hole: no disk used
         }},
        {"far more lines than the game writes",
         [](const QString& path) {
             WriteBytes(path, kOwnTables + QByteArray(TRegIniFile::kMostLines, '\n'));
         }},
    };
}

// The file or whatever stands at the path, as a test compares it before and after: the kind, the
// link's target, the mode and, of a regular file, the size and the first bytes.
inline std::string StandingAt(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    struct stat target {};
    if (lstat(name.constData(), &link) != 0) {
        return "nothing";
    }
    std::string described = "mode " + std::to_string(link.st_mode);
    if (S_ISLNK(link.st_mode)) {
        return described + ", link to " + QFile::symLinkTarget(path).toStdString();
    }
    if (!S_ISREG(link.st_mode) || stat(name.constData(), &target) != 0) {
        return described;
    }
    described += ", " + std::to_string(target.st_size) + " bytes: ";
    chmod(name.constData(), target.st_mode | S_IRUSR);
    QFile file(path);
    described += file.open(QIODevice::ReadOnly) ? file.read(4096).toStdString() : "unreadable";
    chmod(name.constData(), target.st_mode);
    return described;
}

// Runs the check with each case standing at the settings file's place, in a settings folder of
// its own, while the permissions hold; then the case must stand exactly as it was made.
inline void ForEachUnreadable(const std::function<void()>& check) {
    for (const UnreadableSettings& c : UnreadableCases()) {
        SCOPED_TRACE(c.label);
        TemporarySettings own;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(own.FilePath()).path()));
        c.make(own.FilePath());
        const std::string before = StandingAt(own.FilePath());
        {
            const PermissionsHold held;
            check();
        }
        EXPECT_EQ(StandingAt(own.FilePath()), before);
    }
}
#endif
