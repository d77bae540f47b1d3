#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// One pseudo-random generator for the whole program, seeded once at start-up.
// Seeds it from the time of day in milliseconds, so that every run deals different balls.
void Randomize();
// Seeds it with a known value (tests, soak runs): the same seed gives the same draws.
void SetRandSeed(std::uint32_t seed);
// The generator's state now: seeded with it again later, it repeats the draws that follow now.
std::uint32_t RandSeed();
// A uniform integer from 0 to n - 1; 0 when n is not positive.
int Random(int n);

// Test seam: answers every Random(n) instead of the generator (for a scripted queue of values).
// An empty hook restores the generator.
using RandomHook = std::function<int(int n)>;
void SetRandomHook(RandomHook hook);

}  // namespace platform
