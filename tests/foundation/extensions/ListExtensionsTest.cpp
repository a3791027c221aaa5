// Index-safe reads, searches and the two list edits, on the documented examples and their edges.
#include "foundation/extensions/ListExtensions.h"
#include "platform/Diagnostics.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace LE = game::ListExtensions;

// Reads past either end give the caller's default, or the empty value that suits the element type:
// nullopt for plain values, a null pointer for pointers. A negative index counts as out of range,
// not as counting from the back.
TEST(ListExtensions, ReadsOutOfRangeGiveDefaultOrNull) {
    const std::vector<int> numbers{4, 5};
    for (auto [index, expected] : {std::pair{0, 4}, {1, 5}, {2, 9}, {-1, 9}})
        EXPECT_EQ(LE::GetOrDefault(numbers, index, 9), expected) << "index " << index;
    EXPECT_EQ(LE::GetOrDefault(std::vector<int>{}, 0, 9), 9);

    // The optional keeps a stored false apart from a missing entry. A vector of bool also has no
    // real bool references to hand out, so the read has to work by value.
    const std::vector<bool> flags{true, false};
    EXPECT_EQ(LE::GetOrNull(flags, 1), std::optional<bool>(false));
    EXPECT_EQ(LE::GetOrNull(flags, 2), std::nullopt);
    EXPECT_EQ(LE::GetOrNull(flags, -1), std::nullopt);

    auto a = std::make_shared<std::string>("a");
    // With pointers the two cases look alike: index 1 holds a null and index 5 does not exist, yet
    // both read as null.
    const std::vector<std::shared_ptr<std::string>> views{a, nullptr};
    EXPECT_EQ(LE::GetOrNull(views, 0), a);
    EXPECT_EQ(LE::GetOrNull(views, 1), nullptr);  // a stored null
    EXPECT_EQ(LE::GetOrNull(views, 5), nullptr);
}

// An index outside the list moves to the nearest end: with three letters, -3 reads index 0 and 7
// reads index 2.
TEST(ListExtensions, GetInRangeClampsToTheEnds) {
    const std::vector<std::string> letters{"a", "b", "c"};
    for (auto [index, expected] : {std::pair{-3, "a"}, {7, "c"}, {1, "b"}})
        EXPECT_EQ(LE::GetInRange(letters, index), expected) << "index " << index;
    // An empty list has no end to clamp to, so the result is the element type's empty value.
    EXPECT_EQ(LE::GetInRange(std::vector<std::string>{}, 0), std::nullopt);
    EXPECT_EQ(LE::GetInRange(std::vector<const char*>{}, 0), nullptr);
}

TEST(ListExtensions, EqualsComparesCountThenElements) {
    using V = std::vector<int>;
    // The shorter list is a prefix of the longer one, so comparing only the shared positions would
    // wrongly report them equal.
    EXPECT_FALSE(LE::Equals(V{1, 2}, V{1, 2, 3}));
    EXPECT_TRUE(LE::Equals(V{1, 2}, V{1, 2}));
    EXPECT_FALSE(LE::Equals(V{1, 2}, V{2, 1}));
    EXPECT_TRUE(LE::Equals(V{}, V{}));
}

namespace {
struct Colour {  // equality only, no hash: duplicates are found by comparison
    int r, g;
    bool operator==(const Colour&) const = default;
};
}  // namespace

TEST(ListExtensions, HasDuplicatesByValue) {
    const std::vector<std::string> none;
    // The selector throws if it runs at all, which proves an empty list is answered without
    // calling it.
    EXPECT_FALSE(LE::HasDuplicates(none, [](const std::string&) -> int { throw std::runtime_error("never called"); }));
    const std::vector<std::string> words{"x1", "y1"};
    // Duplicates are judged on the selected key: the second characters are both '1', while the
    // first ones, 'x' and 'y', differ.
    EXPECT_TRUE(LE::HasDuplicates(words, [](const std::string& w) { return w[1]; }));
    EXPECT_FALSE(LE::HasDuplicates(words, [](const std::string& w) { return w[0]; }));
    // The equal colours are first and third, so comparing neighbours alone would miss them.
    const std::vector<Colour> colours{{1, 2}, {3, 4}, {1, 2}};
    EXPECT_TRUE(LE::HasDuplicates(colours, [](const Colour& c) { return c; }));
}

TEST(ListExtensions, IndexSearches) {
    // The value 8 occurs at 1 and 3: the single search stops at the first, the full one lists both
    // in ascending order.
    const std::vector<int> numbers{3, 8, 5, 8};
    auto isEight = [](int n) { return n == 8; };
    EXPECT_EQ(LE::IndexOf(numbers, isEight), 1);
    EXPECT_EQ(LE::IndexOf(numbers, [](int n) { return n > 100; }), -1);
    EXPECT_EQ(LE::AllIndexesOf(numbers, isEight), (std::vector<int>{1, 3}));
    EXPECT_TRUE(LE::AllIndexesOf(numbers, [](int) { return false; }).empty());
}

TEST(ListExtensions, RemoveElementsOverSizeLimitDropsFromTheBack) {
    std::vector<int> numbers{1, 2, 3, 4, 5};
    // A limit above the size changes nothing; the list is not padded.
    LE::RemoveElementsOverSizeLimit(numbers, 10);
    EXPECT_EQ(numbers.size(), 5u);
    LE::RemoveElementsOverSizeLimit(numbers, 2);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2}));
    LE::RemoveElementsOverSizeLimit(numbers, 0);
    EXPECT_TRUE(numbers.empty());
    // The list is already empty here, so a negative limit is refused even when there is nothing to
    // remove.
    EXPECT_THROW(LE::RemoveElementsOverSizeLimit(numbers, -1), std::invalid_argument);
}

// The gaps are those of the list as it was at the call: a stored null stays and its index is filled
// again at the end, so [a, null] with limit 3 ends with four entries.
TEST(ListExtensions, FillToSizeLimitAppendsForEveryGap) {
    auto item = [](const char* name) { return std::make_shared<std::string>(name); };
    // Each made item carries the index it was asked for, so the names show which gaps were filled
    // and in what order.
    auto selector = [](int index) {
        KV_GCC12_RESTRICT_BEGIN
        return std::make_shared<std::string>("s" + std::to_string(index));
        KV_GCC12_RESTRICT_END
    };
    auto names = [](const std::vector<std::shared_ptr<std::string>>& list) {
        std::vector<std::string> out;
        for (auto& p : list) out.push_back(p ? *p : "null");
        return out;
    };
    std::vector<std::shared_ptr<std::string>> one{item("a")};
    LE::FillToSizeLimit(one, 3, selector);
    EXPECT_EQ(names(one), (std::vector<std::string>{"a", "s1", "s2"}));

    std::vector<std::shared_ptr<std::string>> withNull{item("a"), nullptr};
    // The item made for index 1 lands at position 2, behind the stored null. After such a fill,
    // position and selector index no longer agree, and the size can exceed the limit.
    LE::FillToSizeLimit(withNull, 3, selector);
    EXPECT_EQ(names(withNull), (std::vector<std::string>{"a", "null", "s1", "s2"}));
}

// The visits close in from both ends until they meet. With five elements the middle index 2 comes
// last and only once; with four there is no middle, and the order is 0, 3, 1, 2.
TEST(ListExtensions, LoopAlternativelyTakesFrontThenBack) {
    const std::pair<int, std::vector<int>> cases[] = {
        {5, {0, 4, 1, 3, 2}}, {4, {0, 3, 1, 2}}, {1, {0}}, {0, {}}};
    for (const auto& [n, expected] : cases) {
        std::vector<int> calls;
        // Only the element count matters to the loop, so any list of n entries will do.
        LE::LoopAlternatively(std::vector<char>(n), [&](int i) { calls.push_back(i); });
        EXPECT_EQ(calls, expected) << "n = " << n;
    }
}
