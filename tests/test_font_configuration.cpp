#include <gtest/gtest.h>

#include <QFont>
#include <QtGlobal>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/FontConfiguration.h"

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace {
// What the loading saw of the thread it ran on.
struct LoadingSeen {
    std::atomic<bool> ended{false};
    std::atomic<bool> ownThread{false};
    std::atomic<bool> signalsBlocked{false};
};

std::function<void()> RecordLoading(LoadingSeen& seen, std::thread::id caller) {
    return [&seen, caller] {
        seen.ownThread = std::this_thread::get_id() != caller;
#ifdef Q_OS_UNIX
        sigset_t mask;
        pthread_sigmask(SIG_BLOCK, nullptr, &mask);
        seen.signalsBlocked = sigismember(&mask, SIGTERM) == 1 && sigismember(&mask, SIGINT) == 1 &&
                              sigismember(&mask, SIGHUP) == 1 && sigismember(&mask, SIGXFSZ) == 1;
#else
        seen.signalsBlocked = true;
#endif
        seen.ended = true;
    };
}
// The fonts the thread was given to find, and whether each came after the loading, on the
// loading's thread.
struct FontsSeen {
    std::mutex mutex;
    std::vector<QFont> fonts;
    bool afterLoading = true;
};

std::function<void(const QFont&)> RecordFinding(FontsSeen& seen, const LoadingSeen& loading) {
    return [&seen, &loading](const QFont& font) {
        const std::lock_guard lock(seen.mutex);
        seen.fonts.push_back(font);
        seen.afterLoading = seen.afterLoading && loading.ended && loading.ownThread;
    };
}

void NoFontLoading() {}
}  // namespace

// The desktop's signals are handled on the main thread (the handlers end the game as Exit does):
// the loader's thread takes none, and leaves the caller's mask as it was.
TEST(FontConfigurationLoader, LoadsOnAThreadThatTakesNoSignalAndWaitEndsIt) {
    LoadingSeen seen;
#ifdef Q_OS_UNIX
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, nullptr, &before);
#endif
    platform::FontConfigurationLoader loader(RecordLoading(seen, std::this_thread::get_id()));
#ifdef Q_OS_UNIX
    sigset_t after;
    pthread_sigmask(SIG_BLOCK, nullptr, &after);
    EXPECT_EQ(sigismember(&after, SIGTERM), sigismember(&before, SIGTERM));
    EXPECT_EQ(sigismember(&after, SIGINT), sigismember(&before, SIGINT));
#endif
    loader.Wait();
    EXPECT_TRUE(seen.ended);
    EXPECT_TRUE(seen.ownThread);
    EXPECT_TRUE(seen.signalsBlocked);
    loader.Wait();
}

// A start that ends early (a second start, a refusal) leaves main without calling Wait: the
// loading has ended all the same.
TEST(FontConfigurationLoader, EndsTheLoadingWhenItGoes) {
    LoadingSeen seen;
    {
        const platform::FontConfigurationLoader loader(
            RecordLoading(seen, std::this_thread::get_id()));
    }
    EXPECT_TRUE(seen.ended);
}

// The window's fonts, as the window asks for them: the same family, size and weight, found after
// the loading on its thread. They are named once: a second list, or one after Wait, is no one's.
TEST(FontConfigurationLoader, FindsTheFontsNamedOnceAfterTheLoading) {
    LoadingSeen loading;
    FontsSeen seen;
    QFont form(QStringLiteral("MS Sans Serif"));
    form.setPixelSize(11);
    QFont score(QStringLiteral("Arial terminal"));
    score.setPixelSize(27);
    score.setBold(true);
    {
        platform::FontConfigurationLoader loader(RecordLoading(loading, std::this_thread::get_id()),
                                                 RecordFinding(seen, loading));
        loader.FindFonts({form, score});
        loader.FindFonts({QFont(QStringLiteral("Other"))});
        loader.Wait();
        loader.FindFonts({QFont(QStringLiteral("Later"))});
    }
    ASSERT_EQ(seen.fonts.size(), 2u);
    EXPECT_EQ(seen.fonts[0], form);
    EXPECT_EQ(seen.fonts[1], score);
    EXPECT_TRUE(seen.afterLoading);
}

// Without a list (a start that ends before its window) the thread finds nothing and still ends.
TEST(FontConfigurationLoader, FindsNoFontUnlessNamed) {
    FontsSeen seen;
    LoadingSeen loading;
    {
        platform::FontConfigurationLoader waited(NoFontLoading, RecordFinding(seen, loading));
        waited.Wait();
        const platform::FontConfigurationLoader gone(NoFontLoading, RecordFinding(seen, loading));
    }
    EXPECT_TRUE(seen.fonts.empty());
}
