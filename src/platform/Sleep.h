#pragma once

#include <functional>

namespace platform {

// Holds the user-interface thread for the given time without handling any event: input that
// arrives meanwhile waits in the window system's queue until the turn is over.
void Sleep(int milliseconds);

// Test seam: replaces the pause (to record it and return at once). An empty hook restores it.
using SleepHook = std::function<void(int milliseconds)>;
void SetSleepHook(SleepHook hook);

}  // namespace platform
