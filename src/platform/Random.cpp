#include "platform/Random.h"

#include <QTime>
#include <utility>

namespace platform {
namespace {
// A 32-bit linear congruential generator: small, fast and the same on every compiler, so a
// seeded game deals the same balls on Linux and on Windows.
struct Generator {
    std::uint32_t seed = 0;
    RandomHook hook;
};

Generator& TheGenerator() {
    static Generator state;
    return state;
}
}  // namespace

void Randomize() {
    SetRandSeed(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
}

void SetRandSeed(std::uint32_t seed) {
    TheGenerator().seed = seed;
}

std::uint32_t RandSeed() {
    return TheGenerator().seed;
}

int Random(int n) {
    Generator& g = TheGenerator();
    if (g.hook) {
        return g.hook(n);
    }
    if (n <= 0) {
        return 0;
    }
    g.seed = g.seed * 134775813u + 1u;
    // The high bits of the product scale the draw to 0 .. n - 1 without the bias of a modulo.
    return static_cast<int>((static_cast<std::uint64_t>(g.seed) * static_cast<std::uint32_t>(n)) >>
                            32);
}

void SetRandomHook(RandomHook hook) {
    TheGenerator().hook = std::move(hook);
}

}  // namespace platform
