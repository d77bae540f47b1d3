// One game per settings file: the first start holds the lock and answers the later ones, which
// end within the limit with the game raised, or with a message, or as the game once a closing one
// has ended. Both sides run in this process, a later start on a thread of its own while this one
// runs the event loop, with settings files in a folder of the test's own.

#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <future>
#include <memory>

#include "platform/LockFile.h"
#include "platform/SingleInstance.h"

namespace {

using platform::SingleInstance;
using TStart = SingleInstance::TStart;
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

}  // namespace
