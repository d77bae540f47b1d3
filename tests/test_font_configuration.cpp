#include <gtest/gtest.h>

#include <QtGlobal>
#include <atomic>
#include <thread>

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
