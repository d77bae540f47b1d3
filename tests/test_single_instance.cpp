// One game per settings file: the first start holds the lock and answers the later ones, which
// end within the limit with the game raised, or with a message, or as the game once a closing one
// has ended. Both sides run in this process, a later start on a thread of its own while this one
// runs the event loop, with settings files in a folder of the test's own.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <future>
#include <memory>

#include "SettingsSeam.h"
#include "platform/Descriptor.h"
#include "platform/LockFile.h"
#include "platform/SingleInstance.h"

namespace {

using platform::SingleInstance;
using TStart = SingleInstance::TStart;
using platform::TDescriptor;
using namespace std::chrono_literals;
using ::testing::HasSubstr;

class SingleInstanceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FDir.isValid());
        FRoot = QDir(FDir.path()).canonicalPath();
        FSettings = FRoot + QStringLiteral("/config/Zendrel/Tumbix.conf");
    }

    // Starts again on a thread of its own, while this thread runs the event loop for the game.
    std::future<TStart> StartLater(const QString& settings,
                                   std::chrono::milliseconds limit = SingleInstance::kLimit) {
        return std::async(std::launch::async, [settings, limit] {
            SingleInstance later(settings);
            return later.Start(limit);
        });
    }
    // Runs the event loop until the later start has its answer.
    static TStart AnswerOf(std::future<TStart>& later) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return later.wait_for(0s) == std::future_status::ready; },
                                    20000));
        return later.get();
    }

    QTemporaryDir FDir;
    QString FRoot;
    QString FSettings;
};

TEST_F(SingleInstanceTest, ALaterStartRaisesTheGameAndEnds) {
    SingleInstance game(FSettings);
    ASSERT_EQ(game.Start(), TStart::Play);
    int raised = 0;
    game.OnRequest([&raised] { return ++raised > 0; });
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        auto later = StartLater(FSettings);
        EXPECT_EQ(AnswerOf(later), TStart::Raised);
        EXPECT_EQ(raised, start);
    }
    EXPECT_TRUE(QFileInfo::exists(FSettings + QStringLiteral(".lock")));
}

TEST_F(SingleInstanceTest, EveryPathToTheFileFindsTheOneGame) {
    ASSERT_TRUE(QDir(FRoot).mkpath(QStringLiteral("config/Zendrel")));
    ASSERT_TRUE(QFile::link(FRoot + QStringLiteral("/config"), FRoot + QStringLiteral("/linked")));
    SingleInstance game(FSettings);
    ASSERT_EQ(game.Start(), TStart::Play);
    game.OnRequest([] { return true; });
    for (const QString& way : {FRoot + QStringLiteral("/linked/Zendrel/Tumbix.conf"),
                               FRoot + QStringLiteral("/config/../linked/Zendrel/./Tumbix.conf")}) {
        SCOPED_TRACE(way.toStdString());
        auto later = StartLater(way);
        EXPECT_EQ(AnswerOf(later), TStart::Raised);
    }
}

TEST_F(SingleInstanceTest, GamesOfOtherSettingsFilesPlayBesideEachOther) {
    SingleInstance a(FRoot + QStringLiteral("/a/Tumbix.conf"));
    SingleInstance b(FRoot + QStringLiteral("/b/Tumbix.conf"));
    EXPECT_EQ(a.Start(), TStart::Play);
    EXPECT_EQ(b.Start(), TStart::Play);
}

TEST_F(SingleInstanceTest, TheNextStartAfterTheGameHasEndedPlaysAndAnswers) {
    auto first = std::make_unique<SingleInstance>(FSettings);
    ASSERT_EQ(first->Start(), TStart::Play);
    first.reset();
    EXPECT_FALSE(QFileInfo::exists(FSettings + QStringLiteral(".lock")));

    SingleInstance next(FSettings);
    ASSERT_EQ(next.Start(), TStart::Play);
    int raised = 0;
    next.OnRequest([&raised] { return ++raised > 0; });
    auto later = StartLater(FSettings);
    EXPECT_EQ(AnswerOf(later), TStart::Raised);
    EXPECT_EQ(raised, 1);
}

TEST_F(SingleInstanceTest, AStartWhileTheGameClosesWaitsForItsEndAndPlays) {
    auto game = std::make_unique<SingleInstance>(FSettings);
    ASSERT_EQ(game->Start(), TStart::Play);
    int asked = 0;
    game->OnRequest([&asked] {
        ++asked;
        return false;  // closing: its window is gone
    });
    auto later = StartLater(FSettings);
    ASSERT_TRUE(QTest::qWaitFor([&] { return asked == 1; }, 20000));
    EXPECT_EQ(later.wait_for(0s), std::future_status::timeout);
    game.reset();
    EXPECT_EQ(AnswerOf(later), TStart::Play);
}

TEST_F(SingleInstanceTest, AGameStillClosingAtTheLimitIsNamedInTheMessage) {
    SingleInstance game(FSettings);
    ASSERT_EQ(game.Start(), TStart::Play);
    game.OnRequest([] { return false; });
    SingleInstance later(FSettings);
    auto answer = std::async(std::launch::async, [&later] { return later.Start(300ms); });
    EXPECT_EQ(AnswerOf(answer), TStart::StillClosing);
    EXPECT_THAT(later.Message().toStdString(), HasSubstr("still closing"));
    EXPECT_THAT(later.Message().toStdString(), HasSubstr(FSettings.toStdString()));
}

TEST_F(SingleInstanceTest, AGameThatDoesNotAnswerIsReportedAtTheLimit) {
    // The game takes requests into its queue but never runs its event loop, as a stopped one.
    SingleInstance game(FSettings);
    ASSERT_EQ(game.Start(), TStart::Play);
    game.OnRequest([] { return true; });
    SingleInstance later(FSettings);
    EXPECT_EQ(later.Start(300ms), TStart::NotResponding);
    EXPECT_THAT(later.Message().toStdString(), HasSubstr("does not respond"));
    EXPECT_THAT(later.Message().toStdString(), HasSubstr(FSettings.toStdString()));
}

TEST_F(SingleInstanceTest, ALockHeldWithNobodyListeningIsReportedAtTheLimit) {
    // As a game on another computer that shares the folder holds it.
    platform::LockFile held(SingleInstance::LockPath(FSettings));
    ASSERT_EQ(held.TryLock(), platform::LockFile::TState::Locked);
    SingleInstance later(FSettings);
    EXPECT_EQ(later.Start(300ms), TStart::NotResponding);
}

TEST_F(SingleInstanceTest, AGameWhoseLockFileWasRemovedIsStillFoundByItsAddress) {
    SingleInstance game(FSettings);
    ASSERT_EQ(game.Start(), TStart::Play);
    int raised = 0;
    game.OnRequest([&raised] { return ++raised > 0; });
    ASSERT_TRUE(QFile::remove(FSettings + QStringLiteral(".lock")));
    auto later = StartLater(FSettings);
    EXPECT_EQ(AnswerOf(later), TStart::Raised);
    EXPECT_EQ(raised, 1);
    // It let go of the lock it took on the way.
    platform::LockFile lock(SingleInstance::LockPath(FSettings));
    EXPECT_EQ(lock.TryLock(), platform::LockFile::TState::Locked);
}

TEST_F(SingleInstanceTest, NoGameWithoutALockAndTheMessageSaysWhatToDo) {
    const struct {
        const char* what;
        QString settings;
        const char* says;
    } cases[] = {
        {"a file where its folder belongs", FRoot + QStringLiteral("/file/Tumbix.conf"),
         "cannot make its lock file"},
        {"a folder with files where the lock belongs", FSettings, "Remove it"},
    };
    {
        QFile file(FRoot + QStringLiteral("/file"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir(FRoot).mkpath(QStringLiteral("config/Zendrel/Tumbix.conf.lock/kept")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SingleInstance start(c.settings);
        EXPECT_EQ(start.Start(), TStart::NoLock);
        EXPECT_THAT(start.Message().toStdString(), HasSubstr(c.says));
        EXPECT_THAT(start.Message().toStdString(),
                    HasSubstr(SingleInstance::LockPath(c.settings).toStdString()));
    }
}

// A dotfile manager links the settings file before the game has ever written it: the first start
// finds a link that leads nowhere, and the game's first save makes its target.
TEST_F(SingleInstanceTest, ASettingsFileLinkedToNowhereYetHasOneGameBeforeAndAfterItIsMade) {
    ASSERT_TRUE(QDir(FRoot).mkpath(QStringLiteral("dotfiles")));
    ASSERT_TRUE(QDir(FRoot).mkpath(QStringLiteral("config/Zendrel")));
    const QString target = FRoot + QStringLiteral("/dotfiles/Tumbix.conf");
    ASSERT_TRUE(QFile::link(target, FSettings));
    SingleInstance game(FSettings);
    ASSERT_EQ(game.Start(), TStart::Play);
    EXPECT_EQ(game.LockPath(), target + QStringLiteral(".lock"));
    int raised = 0;
    game.OnRequest([&raised] { return ++raised > 0; });
    for (const bool made : {false, true}) {
        if (made) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        for (const QString& way : {FSettings, target}) {
            SCOPED_TRACE(way.toStdString() + (made ? ", made" : ", not made yet"));
            auto later = StartLater(way);
            EXPECT_EQ(AnswerOf(later), TStart::Raised);
        }
    }
    EXPECT_EQ(raised, 4);
}

// In a folder that both can write, or the user's own folder under sudo with HOME kept: another
// user's game holds the lock. Its lock stays; once that game has ended, the lock is stale.
TEST_F(SingleInstanceTest, AnotherUsersGameKeepsItsLockAndTheStartSaysWhose) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give the lock file to another user";
    }
    const QString lockPath = SingleInstance::LockPath(FSettings);
    const QByteArray lockName = QFile::encodeName(lockPath);
    ASSERT_TRUE(QDir(FRoot).mkpath(QStringLiteral("config/Zendrel")));
    TDescriptor theirs(open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    ASSERT_GE(theirs.Get(), 0);
    ASSERT_EQ(fchown(theirs.Get(), 65534, 65534), 0);
    ASSERT_EQ(flock(theirs.Get(), LOCK_EX | LOCK_NB), 0);
    struct stat before {};
    ASSERT_EQ(fstat(theirs.Get(), &before), 0);

    SingleInstance start(FSettings);
    EXPECT_EQ(start.Start(300ms), TStart::OtherUser);
    EXPECT_THAT(start.Message().toStdString(), HasSubstr("Another user's Tumbix is running"));
    EXPECT_THAT(start.Message().toStdString(), HasSubstr(FSettings.toStdString()));
    struct stat after {};
    ASSERT_EQ(lstat(lockName.constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_uid, 65534u);

    theirs = TDescriptor(-1);
    SingleInstance next(FSettings);
    EXPECT_EQ(next.Start(), TStart::Play);
}

// The exit's save may take longer than a start's limit, and no event loop runs to answer then.
TEST_F(SingleInstanceTest, AfterTheEventLoopEveryStartIsToldTheGameIsClosing) {
    auto game = std::make_unique<SingleInstance>(FSettings);
    ASSERT_EQ(game->Start(), TStart::Play);
    game->OnRequest([] { return true; });
    game->Closing();
    SingleInstance later(FSettings);
    EXPECT_EQ(later.Start(300ms), TStart::StillClosing);
    // A start meanwhile waits for the end, and plays.
    SingleInstance waiting(FSettings);
    auto answer = std::async(std::launch::async, [&waiting] { return waiting.Start(); });
    game.reset();
    EXPECT_EQ(answer.get(), TStart::Play);
}

// The start that waited for a game's end becomes the game, and the starts after it find it: the
// game that ended no longer listened once it had let go of its lock.
TEST_F(SingleInstanceTest, TheStartThatWaitedForTheEndIsTheGameThatLaterStartsFind) {
    auto game = std::make_unique<SingleInstance>(FSettings);
    ASSERT_EQ(game->Start(), TStart::Play);
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        int asked = 0;
        game->OnRequest([&asked] {
            ++asked;
            return false;  // closing
        });
        auto next = std::make_unique<SingleInstance>(FSettings);
        auto answer = std::async(std::launch::async, [&next] { return next->Start(); });
        ASSERT_TRUE(QTest::qWaitFor([&] { return asked == 1; }, 20000));
        game.reset();
        ASSERT_EQ(answer.get(), TStart::Play);
        next->OnRequest([] { return true; });
        auto later = StartLater(FSettings, 2s);
        EXPECT_EQ(AnswerOf(later), TStart::Raised);
        game = std::move(next);
    }
}

// A settings folder that cannot be written: the game plays, with its lock beside the game in
// progress, or with the lock that a crash left, and it is still one game for the file.
TEST_F(SingleInstanceTest, AReadOnlySettingsFolderStillHasOneGame) {
    const QString folder = FRoot + QStringLiteral("/config/Zendrel");
    const QString fallback = FRoot + QStringLiteral("/data/Zendrel/Tumbix/game.txt.lock");
    const QString beside = SingleInstance::LockPath(FSettings);
    for (const bool stale : {false, true}) {
        SCOPED_TRACE(stale ? "a lock left by a crash" : "no lock file");
        ASSERT_TRUE(QDir().mkpath(folder));
        if (stale) {
            QFile file(beside);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        {
            const PermissionsHold hold;
            SingleInstance game(FSettings, fallback);
            ASSERT_EQ(game.Start(), TStart::Play);
            EXPECT_EQ(game.LockPath(), stale ? beside : fallback);
            game.OnRequest([] { return true; });
            auto later = std::async(std::launch::async, [&] {
                const PermissionsHold laterHold;
                SingleInstance start(FSettings, fallback);
                return start.Start();
            });
            EXPECT_EQ(AnswerOf(later), TStart::Raised);
        }
        ASSERT_TRUE(
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QFile::remove(beside);
    }
}

}  // namespace
