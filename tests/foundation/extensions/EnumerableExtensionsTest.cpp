// Grid copies, and the lazy sequences: their results, their laziness (each walk reads the source
// again) and their edges.
#include "foundation/extensions/EnumerableExtensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace EE = game::EnumerableExtensions;

namespace {
// Walks the sequence once and copies its elements into a vector. The element type is stripped of
// const and reference because dereferencing may yield a reference, which a vector cannot store.
template <class Seq>
auto Collect(const Seq& sequence) {
    std::vector<std::remove_cvref_t<decltype(*sequence.begin())>> out;
    for (const auto& e : sequence) out.push_back(e);
    return out;
}
}  // namespace

TEST(EnumerableExtensions, CopyIsIndependentOfTheSource) {
    std::vector<std::vector<int>> grid{{1, 2}, {3}};
    auto copy = EE::Copy(grid);
    // Changes an element and then a row's length, so a copy still tied to the source's rows would
    // show either change.
    grid[0][0] = 9;
    grid[1].push_back(4);
    EXPECT_EQ(copy, (std::vector<std::vector<int>>{{1, 2}, {3}}));

    const std::vector<std::vector<const char*>> symbols{{"A", "B", "C"}, {}, {"D"}};
    // Only the shape is taken over: rows of 3, 0 and 1 entries stay that long, the empty row
    // included.
    EXPECT_EQ(EE::Create2DListWithAllNullValues(symbols),
              (std::vector<std::vector<const char*>>{{nullptr, nullptr, nullptr}, {}, {nullptr}}));
}

TEST(EnumerableExtensions, ChunkSplitsIntoFixedSizes) {
    std::vector<int> seven{1, 2, 3, 4, 5, 6, 7};
    auto chunks = EE::Chunk(seven, 3);
    std::vector<std::vector<int>> got;
    for (auto chunk : chunks) got.emplace_back(chunk.begin(), chunk.end());
    EXPECT_EQ(got, (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}, {7}}));

    // The eighth element turns the last chunk from {7} into {7, 8}. Growing the vector may move
    // its storage, so the sequence cannot rely on iterators taken when it was created.
    seven.push_back(8);  // lazy: the next walk sees the change
    std::size_t lastSize = 0;
    for (auto chunk : chunks) lastSize = static_cast<std::size_t>(std::ranges::distance(chunk));
    EXPECT_EQ(lastSize, 2u);

    const std::list<int> empty;
    EXPECT_TRUE(Collect(EE::Chunk(empty, 2)).empty());
    // The size is checked at the call itself; no walk is needed to get the exception.
    EXPECT_THROW(EE::Chunk(seven, 0), std::invalid_argument);
}

TEST(EnumerableExtensions, PrefixSumRunsAndWrapsAtThirtyTwoBits) {
    const std::vector<int> weights{5, 0, 2};
    auto sums = EE::PrefixSum(weights, [](int w) { return w; });
    EXPECT_EQ(Collect(sums), (std::vector<int>{5, 5, 7}));
    EXPECT_EQ(Collect(sums), (std::vector<int>{5, 5, 7}));  // each walk starts from 0

    // INT_MAX + 1 must come out as INT_MIN; plain signed addition would be undefined here.
    const std::vector<int> big{INT_MAX, 1};
    EXPECT_EQ(Collect(EE::PrefixSum(big, [](int w) { return w; })), (std::vector<int>{INT_MAX, INT_MIN}));
    const std::vector<int> none;
    EXPECT_TRUE(Collect(EE::PrefixSum(none, [](int w) { return w; })).empty());
}

TEST(EnumerableExtensions, DistinctByKeepsTheFirstOfEachKey) {
    std::vector<std::pair<int, std::string>> entries{{1, "a"}, {2, "b"}, {1, "c"}};
    auto distinct = EE::DistinctBy(entries, [](const auto& e) { return e.first; });
    const std::vector<std::pair<int, std::string>> expected{{1, "a"}, {2, "b"}};
    EXPECT_EQ(Collect(distinct), expected);
    EXPECT_EQ(Collect(distinct), expected);  // a fresh set of seen keys per walk
    // Four entries now hold the keys 1, 2, 1 and 3, so three remain.
    entries.push_back({3, "d"});
    EXPECT_EQ(Collect(distinct).size(), 3u);
}

TEST(EnumerableExtensions, StringRepresentationPutsSeparatorAfterEveryElement) {
    // The last element gets its separator too, hence the ", " before the closing bracket.
    EXPECT_EQ(EE::StringRepresentation(std::vector<int>{1, 2, 3}), "[1, 2, 3, ]");
    EXPECT_EQ(EE::StringRepresentation(std::vector<std::string>{}), "[]");
}
