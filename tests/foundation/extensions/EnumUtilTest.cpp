// Enumeration members: one entry per name, ordered by value read as unsigned.
#include "foundation/extensions/EnumUtil.h"

#include <gtest/gtest.h>

#include <vector>

namespace enumutiltest {
enum class Prize : int { Coins = 2, Tokens = 1, Nothing = -1, Sticker = 3, Gems = 1 };
JSON_ENUM(Prize, Coins, Tokens, Nothing, Sticker, Gems)
}  // namespace enumutiltest

using enumutiltest::Prize;

TEST(EnumUtil, ValuesInUnsignedOrderOnePerName) {
    constexpr auto values = game::EnumUtil::GetValues<Prize>();
    EXPECT_EQ(std::vector<Prize>(values.begin(), values.end()),
              (std::vector<Prize>{Prize::Tokens, Prize::Gems, Prize::Coins, Prize::Sticker, Prize::Nothing}));
    static_assert(game::EnumUtil::GetCount<Prize>() == 5);
}
