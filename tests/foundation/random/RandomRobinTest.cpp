// RandomRobin's index sequence: pinned small cases, the never-repeat rule over a fixed seed, and the
// clear failure and overflow-free step at the edges of n.
#include "foundation/random/RandomRobin.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <stdexcept>
#include <vector>

#include "foundation/random/RandomFixture.h"

using game::RandomRobin;

namespace {
class Robin : public ::testing::Test, public testsupport::ScriptedRandom {};
}  // namespace

// n = 3 steps by 1 each time (the range [1, 2) still asks the source); n = 2 and n = 1 step from
// empty ranges, so only the start is drawn.
TEST_F(Robin, SmallCountsFollowTheirFixedPatterns) {
    struct Case {
        int n;
        std::vector<std::int64_t> script;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {3, {1, 1, 1, 1, 1, 1}, {2, 0, 1, 2, 0}},  // start 1, then five steps of 1
        {2, {0}, {1, 0, 1, 0}},
        {1, {0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        for (auto v : c.script) script->QueueInt(v);
        RandomRobin robin(c.n);
        std::vector<int> got;
        for (std::size_t i = 0; i < c.expected.size(); ++i) got.push_back(robin.Next());
        EXPECT_EQ(got, c.expected) << "n = " << c.n;
        EXPECT_EQ(script->Remaining(), 0u) << "n = " << c.n;
    }
}

// With n >= 4 a result is never the previous index nor the one just before it, and every other
// index does come up.
TEST_F(Robin, NeverRepeatsThePreviousIndex) {
    UseSeed(5);
    for (int n : {4, 7}) {
        RandomRobin robin(n);
        int previous = robin.Next();
        std::set<int> seen{previous};
        for (int i = 0; i < 2000; ++i) {
            const int next = robin.Next();
            ASSERT_NE(next, previous);
            ASSERT_NE(next, (previous + n - 1) % n);
            seen.insert(next);
            previous = next;
        }
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(n));
    }
}

// No items would divide by zero at the first Next; refused at construction, before any draw.
TEST_F(Robin, FewerThanOneIndexFailsClearly) {
    for (int n : {0, -3}) {
        try {
            RandomRobin robin(n);
            ADD_FAILURE() << "no failure for " << n;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "RandomRobin needs at least 1 index, got " + std::to_string(n));
        }
    }
}

// Index plus step passes INT_MAX for the largest n; the sum must not overflow.
TEST_F(Robin, LargestCountStepsWithoutOverflow) {
    script->QueueInts({INT_MAX - 1, INT_MAX - 2});
    RandomRobin robin(INT_MAX);
    EXPECT_EQ(robin.Next(), INT_MAX - 3);
}
