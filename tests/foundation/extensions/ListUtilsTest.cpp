// Empty lists and grids of a given shape.
#include "foundation/extensions/ListUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace LU = game::ListUtils;

// Entries start as null, and a negative count gives an empty list instead of becoming a huge
// unsigned size.
TEST(ListUtils, EmptyListsHoldNullEntries) {
    EXPECT_EQ(LU::CreateEmptyListOfType<const std::string*>(3), (std::vector<const std::string*>(3, nullptr)));
    EXPECT_TRUE(LU::CreateEmptyListOfType<int>(0).empty());
    EXPECT_TRUE(LU::CreateEmptyListOfType<int>(-2).empty());

    // Each row takes its width from the same position; the surplus 9 is ignored, whereas too few
    // widths throw.
    const auto grid = LU::CreateEmpty2DListOfType<const char*>(2, {3, 1, 9});
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(grid[0], (std::vector<const char*>(3, nullptr)));
    EXPECT_EQ(grid[1], (std::vector<const char*>(1, nullptr)));
    EXPECT_THROW(LU::CreateEmpty2DListOfType<int>(3, {1, 2}), std::invalid_argument);
}
