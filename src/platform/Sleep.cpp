/*
 * Pauses the calling thread for the given time, unless a test has installed a hook that takes the
 * pause instead.
 */
#include "platform/Sleep.h"

#include <chrono>
#include <thread>
#include <utility>

namespace platform {
namespace {
SleepHook& Hook() {
    static SleepHook hook;
    return hook;
}
}  // namespace

void Sleep(int milliseconds) {
    if (Hook()) {
        Hook()(milliseconds);
        return;
    }
    // Zero or negative returns at once.
    if (milliseconds > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }
}

void SetSleepHook(SleepHook hook) {
    Hook() = std::move(hook);
}

}  // namespace platform
