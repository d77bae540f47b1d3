// The lock beside the settings file: whatever stands in its place, a start takes the lock, or
// says why it cannot, at once: never following a link, never waiting, never reading it.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "SettingsSeam.h"
#include "platform/Descriptor.h"
#include "platform/LockFile.h"

namespace {

using platform::LockFile;

// Each test gets a fresh temporary folder; FLock is a lock path one folder down, and SetUp makes
// that folder, so every test starts with the folder there and nothing yet at the lock path.
class LockFileTest : public ::testing::Test {
public:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        FLock = FDir.filePath(QStringLiteral("Zendrel/Tumbix.conf.lock"));
        ASSERT_TRUE(QDir(FDir.path()).mkpath(QStringLiteral("Zendrel")));
    }

    // Gives the lock path in the file-system encoding, for the POSIX calls (symlink, lstat, chown
    // and the like) that take a char path.
    QByteArray Name() const { return QFile::encodeName(FLock); }
    // Creates or truncates a regular file at the lock path. A failed ASSERT here only returns from
    // this helper, so callers that go on must check HasFatalFailure themselves.
    void Write(const QByteArray& bytes) const {
        QFile file(FLock);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QTemporaryDir FDir;
    QString FLock;
};

// What stood in the lock's place before a start, made by `make`.
struct TBrokenLock {
    // Printed by PrintTo and turned into the test's name by the instantiation below.
    const char* what;
    std::function<void(LockFileTest&)> make;
};

void PrintTo(const TBrokenLock& lock, std::ostream* out) {
    *out << lock.what;
}

// One instance of IsReplacedByALockOfOurOwn runs for each entry of kBrokenLocks.
class BrokenLockTest : public LockFileTest, public ::testing::WithParamInterface<TBrokenLock> {};

// The bytes come from a fixed formula, so every run writes the same 100 bytes.
QByteArray RandomBytes() {
    QByteArray bytes(100, '\0');
    for (int i = 0; i < bytes.size(); ++i) {
        bytes[i] = char((i * 151 + 7) % 256);
    }
    return bytes;
}

// An ASSERT or GTEST_SKIP inside one of these lambdas only returns from the lambda; the test body
// checks afterwards whether it should go on.
const TBrokenLock kBrokenLocks[] = {
    {"nothing", [](LockFileTest&) {}},
    {"an empty file", [](LockFileTest& t) { t.Write({}); }},
    {"100 random bytes", [](LockFileTest& t) { t.Write(RandomBytes()); }},
    {"another host's lock", [](LockFileTest& t) { t.Write("4242\ntumbix\nfaraway\n0\n"); }},
    {"a dead process's lock", [](LockFileTest& t) { t.Write("2147483646\ntumbix\n\n0\n"); }},
    {"a symbolic link to /dev/zero",
     [](LockFileTest& t) { ASSERT_EQ(symlink("/dev/zero", t.Name().constData()), 0); }},
    {"a dangling symbolic link",
     [](LockFileTest& t) { ASSERT_EQ(symlink("/nowhere/at/all", t.Name().constData()), 0); }},
    {"a FIFO", [](LockFileTest& t) { ASSERT_EQ(mkfifo(t.Name().constData(), 0600), 0); }},
    {"an empty folder", [](LockFileTest& t) { ASSERT_EQ(mkdir(t.Name().constData(), 0700), 0); }},
    {"a file of another user",
     [](LockFileTest& t) {
         // The file is written before the check for root, so without root the lock path is left
         // holding an ordinary file of ours and the case is marked skipped.
         t.Write("1\n");
         if (geteuid() != 0) {
             GTEST_SKIP() << "only root can give a file to another user";
         }
         // Giving a file to another user takes root; mode 0600 then leaves group and others no
         // access to it.
         ASSERT_EQ(chown(t.Name().constData(), 65534, 65534), 0);
         ASSERT_EQ(chmod(t.Name().constData(), 0600), 0);
     }},
};

TEST_P(BrokenLockTest, IsReplacedByALockOfOurOwn) {
    GetParam().make(*this);
    // A fatal failure or skip inside make does not end the test by itself, so it is checked here.
    if (HasFatalFailure() || IsSkipped()) {
        return;
    }
    LockFile lock(FLock);
    // On failure the lock's own reason is printed beside the state.
    ASSERT_EQ(lock.TryLock(), LockFile::TState::Locked) << lock.Reason().toStdString();
    struct stat st {};
    // lstat, not stat, so a symbolic link still standing at the path is seen as a link and not as
    // its target.
    ASSERT_EQ(lstat(Name().constData(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_uid, geteuid());
    // A second open of it finds it held, and the first's end leaves nothing behind.
    LockFile later(FLock);
    // A second LockFile finds the lock held even inside the same process.
    EXPECT_EQ(later.TryLock(), LockFile::TState::Held);
    lock.Unlock();
    // Unlock removes the lock file it made.
    EXPECT_FALSE(QFileInfo::exists(FLock));
}

// Only letters and digits are kept, since test names may not hold spaces or punctuation: "a FIFO"
// becomes "aFIFO".
INSTANTIATE_TEST_SUITE_P(Kinds, BrokenLockTest, ::testing::ValuesIn(kBrokenLocks),
                         [](const ::testing::TestParamInfo<TBrokenLock>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.what)) {
                                 // Cast first, because std::isalnum on a negative char value is
                                 // undefined.
                                 if (std::isalnum(static_cast<unsigned char>(c))) {
                                     name += c;
                                 }
                             }
                             return name;
                         });

// The lock replaces the link itself; the settings file it pointed to keeps its contents.
TEST_F(LockFileTest, ALinkToAFileOfOursIsReplacedAndTheFileKept) {
    const QString settings = FDir.filePath(QStringLiteral("Zendrel/Tumbix.conf"));
    {
        QFile file(settings);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Options]\n");
    }
    ASSERT_TRUE(QFile::link(settings, FLock));
    LockFile lock(FLock);
    ASSERT_EQ(lock.TryLock(), LockFile::TState::Locked);
    lock.Unlock();
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "[Options]\n");
}

// A folder with something inside cannot be removed, so TryLock fails with ENOTEMPTY and leaves the
// folder and its contents in place.
TEST_F(LockFileTest, AFolderThatIsNotEmptyCannotBeReplacedAndSaysSo) {
    ASSERT_TRUE(QDir().mkpath(FLock + QStringLiteral("/inside")));
    LockFile lock(FLock);
    EXPECT_EQ(lock.TryLock(), LockFile::TState::Failed);
    EXPECT_EQ(lock.Failure(), LockFile::TFailure::CannotReplace);
    EXPECT_EQ(lock.Standing(), QStringLiteral("a folder"));
    EXPECT_EQ(lock.Reason(), QString::fromLocal8Bit(strerror(ENOTEMPTY)));
    EXPECT_TRUE(QFileInfo(FLock + QStringLiteral("/inside")).isDir());
}

// A regular file stands where a parent folder is needed, so making the folders fails with ENOTDIR.
TEST_F(LockFileTest, NoLockWhereItsFolderCannotBeMade) {
    const QString blocked = FDir.filePath(QStringLiteral("file"));
    {
        QFile file(blocked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    LockFile lock(blocked + QStringLiteral("/Zendrel/Tumbix.conf.lock"));
    EXPECT_EQ(lock.TryLock(), LockFile::TState::Failed);
    EXPECT_EQ(lock.Failure(), LockFile::TFailure::CannotMake);
    EXPECT_EQ(lock.Reason(), QString::fromLocal8Bit(strerror(ENOTDIR)));
}

TEST_F(LockFileTest, AMissingFolderIsMade) {
    LockFile lock(FDir.filePath(QStringLiteral("new/deeper/Tumbix.conf.lock")));
    EXPECT_EQ(lock.TryLock(), LockFile::TState::Locked);
}

// The child takes the lock and leaves through _exit, which runs no destructors, so Unlock never
// runs and the file stays behind.
TEST_F(LockFileTest, AHolderThatDiesLetsGoOfItAndTheNextTakesIt) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ends without a word of clean-up, as a killed game does.
        LockFile lock(FLock);
        _exit(lock.TryLock() == LockFile::TState::Locked ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Checks both that the child ended normally and that it really got the lock.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(QFileInfo::exists(FLock));
    LockFile lock(FLock);
    EXPECT_EQ(lock.TryLock(), LockFile::TState::Locked);
}

// Holding passes back and forth: once second has it, first finds it held.
TEST_F(LockFileTest, AHeldLockIsFreeOnceItsHolderLetsGo) {
    LockFile first(FLock);
    LockFile second(FLock);
    ASSERT_EQ(first.TryLock(), LockFile::TState::Locked);
    EXPECT_EQ(second.TryLock(), LockFile::TState::Held);
    first.Unlock();
    EXPECT_EQ(second.TryLock(), LockFile::TState::Locked);
    EXPECT_EQ(first.TryLock(), LockFile::TState::Held);
}

// first's Unlock must not delete the new file that second made and holds; its existence and
// third's Held show both.
TEST_F(LockFileTest, ARemovedLockFileIsNotRemovedAgainFromUnderItsSuccessor) {
    LockFile first(FLock);
    ASSERT_EQ(first.TryLock(), LockFile::TState::Locked);
    // Removed by hand while the game runs: the next start makes and locks a new file.
    ASSERT_TRUE(QFile::remove(FLock));
    LockFile second(FLock);
    ASSERT_EQ(second.TryLock(), LockFile::TState::Locked);
    first.Unlock();
    EXPECT_TRUE(QFileInfo::exists(FLock));
    LockFile third(FLock);
    EXPECT_EQ(third.TryLock(), LockFile::TState::Held);
}

// Another user's file in a folder that both can write is a lock while a process holds it: it is
// left as it is, and replaced once nobody holds it.
TEST_F(LockFileTest, AnotherUsersFileIsALockWhileItIsHeld) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    // A shared, non-blocking lock on a file given to another user stands in for another user's
    // running game.
    platform::TDescriptor theirs(open(Name().constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    ASSERT_GE(theirs.Get(), 0);
    ASSERT_EQ(fchown(theirs.Get(), 65534, 65534), 0);
    ASSERT_EQ(flock(theirs.Get(), LOCK_SH | LOCK_NB), 0);
    LockFile lock(FLock);
    EXPECT_EQ(lock.TryLock(), LockFile::TState::HeldByAnotherUser);
    struct stat st {};
    ASSERT_EQ(lstat(Name().constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);

    // Dropping the descriptor is expected to let go of the shared lock; the same LockFile then
    // takes over and the file becomes ours.
    theirs = platform::TDescriptor(-1);
    ASSERT_EQ(lock.TryLock(), LockFile::TState::Locked);
    ASSERT_EQ(lstat(Name().constData(), &st), 0);
    EXPECT_EQ(st.st_uid, geteuid());
}

// Without the power to open it, nobody can tell whether another user's file is held: it is left
// to its owner, and the failure names it.
TEST_F(LockFileTest, AnotherUsersFileThatCannotBeOpenedIsLeftToItsOwner) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another user";
    }
    Write("1\n");
    ASSERT_EQ(chown(Name().constData(), 65534, 65534), 0);
    ASSERT_EQ(chmod(Name().constData(), 0600), 0);
    const PermissionsHold hold;
    LockFile lock(FLock);
    EXPECT_EQ(lock.TryLock(), LockFile::TState::Failed);
    EXPECT_EQ(lock.Failure(), LockFile::TFailure::CannotReplace);
    EXPECT_EQ(lock.Standing(), QStringLiteral("a file of another user"));
    EXPECT_EQ(lock.Reason(), QString::fromLocal8Bit(strerror(EACCES)));
    struct stat st {};
    ASSERT_EQ(lstat(Name().constData(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
}

// The holder's note is for every later start to read, whatever the creation mask; only the holder
// writes one.
TEST_F(LockFileTest, TheHoldersNoteIsReadByAnyone) {
    // The mask is put back before any ASSERT can end the test, so a failure cannot leave it
    // changed for later tests.
    const mode_t mask = umask(077);
    LockFile lock(FLock);
    const LockFile::TState state = lock.TryLock();
    umask(mask);
    ASSERT_EQ(state, LockFile::TState::Locked);
    struct stat st {};
    ASSERT_EQ(lstat(Name().constData(), &st), 0);
    // 0644 in spite of a 077 mask shows that the lock sets its mode itself.
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    LockFile later(FLock);
    // Before any note is set, a reader finds an empty one.
    EXPECT_EQ(later.Note(), QByteArray());
    ASSERT_TRUE(lock.SetNote("a longer note\n"));
    // Reading back exactly "note\n" shows that a shorter note leaves no tail of the longer one
    // before it.
    ASSERT_TRUE(lock.SetNote("note\n"));
    EXPECT_EQ(later.Note(), "note\n");
    EXPECT_EQ(later.TryLock(), LockFile::TState::Held);
    // later only found the lock held, so it may not write the note, and the holder's note stays.
    EXPECT_FALSE(later.SetNote("not mine\n"));
    EXPECT_EQ(later.Note(), "note\n");
}

// A folder that cannot be written gets no new lock file; a lock left there by a crash still
// serves.
TEST_F(LockFileTest, AFolderThatCannotBeWrittenIsReadOnlyUnlessALockIsThere) {
    const QByteArray folder = QFile::encodeName(QFileInfo(FLock).path());
    // Mode 0500 lets the folder be read and entered but not written.
    ASSERT_EQ(chmod(folder.constData(), 0500), 0);
    {
        const PermissionsHold hold;
        LockFile lock(FLock);
        EXPECT_EQ(lock.TryLock(), LockFile::TState::Failed);
        EXPECT_EQ(lock.Failure(), LockFile::TFailure::ReadOnly);
        EXPECT_EQ(lock.Reason(), QString::fromLocal8Bit(strerror(EACCES)));
    }
    ASSERT_EQ(chmod(folder.constData(), 0700), 0);
    // The folder is made writable only long enough to leave an empty lock file, as a crash would.
    Write({});
    ASSERT_EQ(chmod(folder.constData(), 0500), 0);
    {
        const PermissionsHold hold;
        LockFile lock(FLock);
        EXPECT_EQ(lock.TryLock(), LockFile::TState::Locked);
    }
    // The folder is made writable again so the temporary folder and its contents can be removed.
    ASSERT_EQ(chmod(folder.constData(), 0700), 0);
}

}  // namespace
