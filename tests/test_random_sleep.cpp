/*
 * Tests the platform random generator and the sleep seam. Draws must lie in [0, n) for every bound
 * tried, and a bound of zero or less gives zero. The same seed must replay the same draws, and the
 * state read through RandSeed must replay the draws that follow it. The spread must be roughly
 * even. ScriptedRandom and PauseRecorder take the place of Random and Sleep only while they are
 * alive, so once one goes out of scope the seeded generator answers again.
 */
#include <gmock/gmock.h>

#include <array>
#include <vector>

#include "Seams.h"
#include "platform/Random.h"
#include "platform/Sleep.h"

using ::testing::ElementsAre;

namespace {
// Reseeds the shared generator before drawing, so two calls with the same arguments give equal
// vectors whatever earlier draws left behind.
std::vector<int> Draws(std::uint32_t seed, int n, int count) {
    platform::SetRandSeed(seed);
    std::vector<int> draws;
    for (int i = 0; i < count; ++i) {
        draws.push_back(platform::Random(n));
    }
    return draws;
}
}  // namespace

TEST(Random, DrawsLieInRangeForEveryBound) {
    platform::SetRandSeed(12345);
    // A bound of 1 is included, so every draw from Random(1) must be 0; 1 << 30 tries a bound far
    // above the others.
    for (const int n : {1, 2, 3, 7, 81, 100, 225, 1 << 30}) {
        for (int i = 0; i < 2000; ++i) {
            const int value = platform::Random(n);
            ASSERT_GE(value, 0) << n;
            ASSERT_LT(value, n) << n;
        }
    }
}

TEST(Random, NonPositiveBoundGivesZero) {
    EXPECT_EQ(platform::Random(0), 0);
    EXPECT_EQ(platform::Random(-5), 0);
}

TEST(Random, SameSeedSameDrawsOtherSeedOtherDraws) {
    EXPECT_EQ(Draws(42, 100, 50), Draws(42, 100, 50));
    EXPECT_NE(Draws(42, 100, 50), Draws(43, 100, 50));
}

TEST(Random, TheStateTakenMidwayRepeatsTheDrawsThatFollow) {
    platform::SetRandSeed(2003);
    for (int i = 0; i < 17; ++i) {
        platform::Random(81);
    }
    // The state is read after 17 draws. Reseeding with it must repeat the next 30 draws, and the
    // state must have moved on by then, or the replay would prove nothing.
    const std::uint32_t midway = platform::RandSeed();
    std::vector<int> first;
    for (int i = 0; i < 30; ++i) {
        first.push_back(platform::Random(7));
    }
    EXPECT_NE(platform::RandSeed(), midway);
    EXPECT_EQ(Draws(midway, 7, 30), first);
}

TEST(Random, DrawsAreEvenlySpread) {
    // 70,000 draws of 7 colours: each colour within 3% of its expected 10,000.
    platform::SetRandSeed(7);
    std::array<int, 7> counts{};
    for (int i = 0; i < 70000; ++i) {
        ++counts[platform::Random(7)];
    }
    for (const int count : counts) {
        EXPECT_NEAR(count, 10000, 300);
    }
    // Successive draws are not stuck together: both halves of Random(2) follow each other.
    int changes = 0;
    int previous = platform::Random(2);
    for (int i = 0; i < 10000; ++i) {
        const int value = platform::Random(2);
        changes += value != previous;
        previous = value;
    }
    // If successive draws are independent, about half of 10,000 neighbouring pairs differ, so 5000
    // ± 300 is expected.
    EXPECT_NEAR(changes, 5000, 300);
}

TEST(Random, ScriptedQueueAnswersInOrder) {
    ScriptedRandom random({3, 0, 98});
    EXPECT_EQ(platform::Random(7), 3);
    EXPECT_EQ(platform::Random(7), 0);
    EXPECT_EQ(platform::Random(100), 98);
    // requests records each bound asked for, in order, even though the answers come from the
    // script.
    EXPECT_THAT(random.requests, ElementsAre(7, 7, 100));
}

TEST(Random, RemovingTheHookRestoresTheGenerator) {
    { ScriptedRandom random({5}); }
    EXPECT_EQ(Draws(9, 1000, 20), Draws(9, 1000, 20));
}

TEST(Sleep, SeamRecordsPausesInOrder) {
    PauseRecorder recorder;
    platform::Sleep(50);
    platform::Sleep(100);
    platform::Sleep(200);
    EXPECT_THAT(recorder.pauses, ElementsAre(50, 100, 200));
}
