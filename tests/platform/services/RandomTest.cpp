// The engine's generator keeps the engine's range rules, seeded sources repeat themselves, and a
// scripted source refuses any draw the test did not queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <stdexcept>

#include "platform/services/Random.h"

using platform::Random;
using platform::ScriptedRandomSource;
using platform::SeededRandomSource;
using platform::SystemRandom;

// An empty integer range gives its bottom without asking the source (an empty script would throw).
TEST(Random, EmptyIntegerRangeGivesTheBottomWithoutDrawing) {
    Random random(std::make_shared<ScriptedRandomSource>());
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(1, 0), 1);
    EXPECT_EQ(random.RangeInt64(1, 1), 1);
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

// The integer top is excluded and the real range includes both ends: a script may force either end
// of a real range but not the top of an integer one.
TEST(Random, IntegerTopExcludedRealEndsIncluded) {
    auto script = std::make_shared<ScriptedRandomSource>();
    Random random(script);
    script->QueueReal(0).QueueReal(4).QueueReal(1);
    EXPECT_EQ(random.Range(0.0f, 4.0f), 0.0f);
    EXPECT_EQ(random.Range(0.0f, 4.0f), 4.0f);
    EXPECT_EQ(random.value(), 1.0f);

    script->QueueInts({1, 4});
    EXPECT_EQ(random.Range(1, 5), 1);
    EXPECT_THROW(random.Range(1, 4), std::logic_error);

    Random seeded(std::make_shared<SeededRandomSource>(7));
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) {
        seen.insert(seeded.Range(0, 3));
        const float r = seeded.Range(-1.0f, 1.0f);
        ASSERT_TRUE(r >= -1.0f && r <= 1.0f) << r;
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST(Random, SameSeedSameSequence) {
    Random a(std::make_shared<SeededRandomSource>(42)), b(std::make_shared<SeededRandomSource>(42));
    Random c(std::make_shared<SeededRandomSource>(43));
    int differ = 0;
    for (int i = 0; i < 50; ++i) {
        const int x = a.Range(0, 1000000);
        EXPECT_EQ(x, b.Range(0, 1000000));
        differ += x != c.Range(0, 1000000);
        EXPECT_EQ(a.value(), b.value());
        c.value();
    }
    EXPECT_GT(differ, 40);
}

// A batch of integers (a slot reel's rows) must be the very draws one call each would give, or
// every seeded outcome would change with the way a reel happens to be drawn; an empty range fills
// its bottom without drawing, and a scripted source is asked once per number.
TEST(Random, BatchOfIntegersIsTheSameDrawsAsOneCallEach) {
    Random single(std::make_shared<SeededRandomSource>(7)), batched(std::make_shared<SeededRandomSource>(7));
    for (const std::int64_t top : {2LL, 3LL, 97LL, 4097LL, (1LL << 62) + 1}) {
        std::int64_t drawn[13];
        batched.RangeInt64s(1, top, drawn, 13);
        for (const std::int64_t value : drawn) EXPECT_EQ(value, single.RangeInt64(1, top)) << top;
        EXPECT_EQ(batched.value(), single.value());
    }
    std::int64_t empty[3] = {0, 0, 0};
    batched.RangeInt64s(9, 9, empty, 3);
    EXPECT_EQ(empty[2], 9);
    EXPECT_EQ(batched.RangeInt64(0, 1000), single.RangeInt64(0, 1000));

    auto script = std::make_shared<ScriptedRandomSource>();
    script->QueueInts({4, 2});
    Random scripted(script);
    std::int64_t two[2];
    scripted.RangeInt64s(0, 5, two, 2);
    EXPECT_EQ(two[0], 4);
    EXPECT_EQ(two[1], 2);
    EXPECT_EQ(script->Remaining(), 0u);
}

// A reel's rows drawn from one number must be the base-`base` digits, most significant first, of one
// exact draw below base^rows (so each row uniform and independent of the others), rejections
// included (a bound just above 2^63 rejects about half the draws), in both forms of the call; and
// leave the source where that draw would have. Catches a digit taken from the wrong word of a
// product, a rejection tested on the wrong low word, or a skewed or repeated row.
TEST(Random, DigitsOfOneDrawAreTheDigitsOfAnExactDrawBelowThePower) {
    struct Case {
        std::uint64_t base;
        std::size_t digits;
    };
    const Case cases[] = {{1, 3}, {2, 5}, {88, 3}, {107, 4}, {4096, 5}, {(1ULL << 21) + 1, 3}, {(1ULL << 31) + 3, 2}};
    SeededRandomSource single(23), batched(23);
    for (const auto& [base, digits] : cases) {
        SCOPED_TRACE(base);
        std::uint64_t bound = 1;
        for (std::size_t i = 0; i < digits; ++i) ASSERT_FALSE(__builtin_mul_overflow(bound, base, &bound));
        for (int draw = 0; draw < 200; ++draw) {
            std::uint64_t drawn[5] = {};
            {
                SeededRandomSource::Run run(batched);
                if (digits == 3) {
                    std::uint64_t three[3];
                    run.Digits(base, bound, three);
                    std::copy(std::begin(three), std::end(three), drawn);
                } else {
                    run.Digits(base, bound, drawn, digits);
                }
            }
            std::uint64_t value = static_cast<std::uint64_t>(single.Int(0, static_cast<std::int64_t>(bound)));
            for (std::size_t i = digits; i-- > 0;) {
                ASSERT_EQ(drawn[i], value % base) << draw << " digit " << i;
                value /= base;
            }
        }
        EXPECT_EQ(batched.Next(), single.Next());
    }
}

// A run holds the state in locals and must hand back exactly what the source's own draws would have
// given, rejections included (bounds near 2^63 reject almost half the draws), and leave the source
// where those draws would have; value() skips the lerp but must give Float(0, 1)'s numbers.
TEST(Random, RunAndUnitDrawTheSourcesOwnNumbers) {
    SeededRandomSource single(11), batched(11);
    for (const std::uint64_t bound : {1ULL, 3ULL, 4097ULL, (1ULL << 62) + 1, (1ULL << 63) + 1}) {
        SCOPED_TRACE(bound);
        {
            SeededRandomSource::Run run(batched);
            for (int i = 0; i < 40; ++i) {
                EXPECT_EQ(static_cast<std::int64_t>(run.Below(bound)), single.Int(0, static_cast<std::int64_t>(bound)));
                EXPECT_EQ(static_cast<std::int64_t>(run.Below(bound, SeededRandomSource::RejectionThreshold(bound))),
                          single.Int(0, static_cast<std::int64_t>(bound)));
            }
        }
        EXPECT_EQ(batched.Next(), single.Next());
    }

    SeededRandomSource reference(5);
    Random random(std::make_shared<SeededRandomSource>(5));
    for (int i = 0; i < 2000; ++i) ASSERT_EQ(random.value(), reference.Float(0.0f, 1.0f)) << i;
}

TEST(Random, ScriptFailsClearlyOnAnyUnplannedDraw) {
    struct Case {
        const char* name;
        std::function<void(ScriptedRandomSource&)> queue;
        std::function<void(Random&)> draw;
        const char* message;
    };
    const Case cases[] = {
        {"ran out", [](auto&) {}, [](Random& r) { r.Range(1, 5); }, "The random script ran out: Range(1, 5) has no value queued"},
        {"above range", [](auto& s) { s.QueueInt(5); }, [](Random& r) { r.Range(1, 5); }, "The random script queued 5 for Range(1, 5)"},
        {"real for int", [](auto& s) { s.QueueReal(0.5); }, [](Random& r) { r.Range(0, 2); }, "The random script queued a real for Range(0, 2)"},
        {"int for real", [](auto& s) { s.QueueInt(1); }, [](Random& r) { r.value(); }, "The random script queued an integer for Range(0, 1)"},
        {"real outside", [](auto& s) { s.QueueReal(2.5); }, [](Random& r) { r.Range(0.0f, 2.0f); }, "The random script queued 2.5 for Range(0, 2)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto script = std::make_shared<ScriptedRandomSource>();
        Random random(script);
        c.queue(*script);
        try {
            c.draw(random);
            ADD_FAILURE() << "no failure";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(SystemRandom, NextExcludesTopAndRefusesAReversedRange) {
    SystemRandom rand(std::make_shared<SeededRandomSource>(3));
    EXPECT_EQ(rand.Next(1, 1), 1);
    EXPECT_THROW(rand.Next(2, 1), std::out_of_range);
    for (int i = 0; i < 200; ++i) {
        const int n = rand.Next(0, 2);
        ASSERT_TRUE(n == 0 || n == 1);
        const double d = rand.NextDouble();
        ASSERT_TRUE(d >= 0 && d < 1);
    }
}

// Catches a subtractive generator that drifts from its published definition: a wrong seeding loop,
// lag or modulus, a negative seed not taken as its magnitude, the lowest seed not taken as the
// highest, or 32-bit arithmetic that does not wrap for seeds whose start word goes negative. The
// words were worked out by hand from the definition.
TEST(SubtractiveRandomSource, FirstWordsFollowThePublishedDefinition) {
    struct Case {
        std::int32_t seed;
        std::int32_t words[3];
    };
    const Case cases[] = {
        {0, {1559595546, 1755192844, 1649316166}},
        {1, {534011718, 237820880, 1002897798}},
        {42, {1434747710, 302596119, 269548474}},
        {-42, {1434747710, 302596119, 269548474}},
        {2147483646, {437695727, 1125081161, 148250893}},
        {std::numeric_limits<std::int32_t>::min(), {1559595546, 1755192844, 1649316172}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        platform::SubtractiveRandomSource source(c.seed);
        for (const auto word : c.words) EXPECT_EQ(source.NextWord(), word);
    }
    platform::SubtractiveRandomSource reals(42);
    EXPECT_DOUBLE_EQ(reals.NextDouble(), 1434747710.0 / 2147483647.0);
    for (int i = 0; i < 1000; ++i) {
        const auto drawn = reals.NextInt(3, 7);
        ASSERT_GE(drawn, 3);
        ASSERT_LT(drawn, 7);
    }
}
