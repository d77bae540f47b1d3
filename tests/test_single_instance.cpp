// One game per settings file: the first start holds the lock, a later one asks it to come to the
// front. Both sides run in this process, in a runtime directory of the test's own.

#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <memory>

#include "platform/SingleInstance.h"

namespace {

// The runtime directory, where the lock and the socket live, is a temporary one for each test.
class SingleInstanceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.isValid());
        saved = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    void TearDown() override {
        if (saved.isNull()) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            qputenv("XDG_RUNTIME_DIR", saved);
        }
    }

    QTemporaryDir runtime;
    QByteArray saved;
};

// Handles what is ready until the request has arrived; each pass never waits.
bool ProcessEventsUntil(const int& requests, int expected) {
    for (int pass = 0; pass < 50 && requests < expected; ++pass) {
        QCoreApplication::processEvents();
    }
    return requests == expected;
}

TEST_F(SingleInstanceTest, ALaterStartFindsTheFirstAndAsksItToTheFront) {
    platform::SingleInstance first(QStringLiteral("/home/a/.config/Zendrel/Tumbix.conf"));
    ASSERT_TRUE(first.IsFirst());
    int requests = 0;
    first.OnRequest([&requests] { ++requests; });

    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        const platform::SingleInstance later(QStringLiteral("/home/a/.config/Zendrel/Tumbix.conf"));
        EXPECT_FALSE(later.IsFirst());
        EXPECT_TRUE(later.AskFirst());
        EXPECT_TRUE(ProcessEventsUntil(requests, start));
    }
    EXPECT_TRUE(first.IsFirst());
}

TEST_F(SingleInstanceTest, GamesOfOtherSettingsFilesPlayBesideEachOther) {
    const platform::SingleInstance a(QStringLiteral("/home/a/.config/Zendrel/Tumbix.conf"));
    const platform::SingleInstance b(QStringLiteral("/home/b/.config/Zendrel/Tumbix.conf"));
    EXPECT_TRUE(a.IsFirst());
    EXPECT_TRUE(b.IsFirst());
}

TEST_F(SingleInstanceTest, TheNextStartAfterTheFirstHasEndedPlays) {
    const QString settings = QStringLiteral("/home/a/.config/Zendrel/Tumbix.conf");
    auto first = std::make_unique<platform::SingleInstance>(settings);
    ASSERT_TRUE(first->IsFirst());
    first.reset();

    platform::SingleInstance next(settings);
    EXPECT_TRUE(next.IsFirst());
    int requests = 0;
    next.OnRequest([&requests] { ++requests; });
    const platform::SingleInstance later(settings);
    ASSERT_FALSE(later.IsFirst());
    // The next one listens in its turn.
    EXPECT_TRUE(later.AskFirst());
    EXPECT_TRUE(ProcessEventsUntil(requests, 1));
}

}  // namespace
