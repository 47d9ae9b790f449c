// Random: bounds of integer and float draws, and repeatable sequences.
#include "time/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using engine::Random;

TEST(RandomTest, IntegerDrawsCoverTheRangeAndNeverReachTheUpperBound) {
    struct Case {
        int lo, hi;
    };
    // The ranges hold 2, 7, 1 and 13 values; {5, 6} can yield nothing but 5.
    for (Case c : {Case{0, 2}, Case{-3, 4}, Case{5, 6}, Case{0, 13}}) {
        Random r(7);
        std::map<int, int> seen;
        for (int i = 0; i < 20000; ++i) ++seen[r.range(c.lo, c.hi)];
        // The map is sorted, so its first and last keys are the least and greatest draws; the size
        // check then rules out gaps between them.
        EXPECT_EQ(seen.begin()->first, c.lo);
        EXPECT_EQ(seen.rbegin()->first, c.hi - 1);
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo);
        // Roughly uniform: every value within a third of its share.
        double share = 20000.0 / (c.hi - c.lo);
        // For {0, 13} the share is about 1538 draws, so each count may be off by about 513.
        for (auto [value, n] : seen) EXPECT_NEAR(n, share, share / 3) << value;
    }
    Random r(1);
    // An empty or reversed range returns the lower bound.
    EXPECT_EQ(r.range(4, 4), 4);
    EXPECT_EQ(r.range(4, 1), 4);
}

TEST(RandomTest, FloatDrawsStayWithinBothBoundsAndReachTowardsEach) {
    struct Case {
        float lo, hi;
    };
    // Near 10 neighbouring floats lie about 1e-6 apart, more than the 1e-7 tolerance of {10,
    // 10.001f}, so both bounds must be hit exactly there. {3, 3} must give exactly 3.
    for (Case c : {Case{0, 1}, Case{-2.5f, 2.5f}, Case{10, 10.001f}, Case{3, 3}}) {
        Random r(11);
        float least = c.hi, most = c.lo;
        for (int i = 0; i < 200000; ++i) {
            float v = r.range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LE(v, c.hi);
            least = std::min(least, v);
            most = std::max(most, v);
        }
        float span = c.hi - c.lo;
        EXPECT_LE(least - c.lo, span * 1e-4f);
        EXPECT_LE(c.hi - most, span * 1e-4f);
    }
    Random r(3);
    for (int i = 0; i < 100000; ++i) {
        float v = r.value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
    }
}

TEST(RandomTest, SameSeedSameSequenceAndReseedingStartsOver) {
    Random a(42), b(42), other(43);
    std::vector<uint32_t> first, second, third;
    for (int i = 0; i < 100; ++i) {
        first.push_back(a.nextU32());
        second.push_back(b.nextU32());
        third.push_back(other.nextU32());
    }
    EXPECT_EQ(first, second);
    EXPECT_NE(first, third);
    // After a hundred draws, setting the seed again must bring back the first value.
    a.setSeed(42);
    EXPECT_EQ(a.nextU32(), first[0]);
    EXPECT_EQ(a.seed(), 42u);
}

}  // namespace
