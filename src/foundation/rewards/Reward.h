// A reward of the store, events, the mailbox, clubs, the quest pass, loot boxes or tutorials: what the
// server granted, as components in the server's order (an empty list is a reward of nothing). The
// client multiplies it for quantities and doubled rewards and compares rewards; the store level and
// exchange rate are carried, never compared. Plain data, never changed after reading.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/RewardComponent.h"

namespace game {

struct Reward {
    std::int32_t storeLevel = 0;
    std::int64_t tokenExchangeRate = 0;
    std::vector<RewardComponent> components;

    // A new reward whose multipliable amounts are times multiplier (the premium pass and skins stay
    // single); the new components carry no descriptions, metaData or duplicate. The whole product
    // fails with std::out_of_range for a kind outside the list, and with std::overflow_error when an
    // amount would leave 64 bits.
    Reward Multiply(std::int32_t multiplier) const;

    // The same components in display order, whatever order each list came in.
    bool Equals(const Reward& other) const { return AllComponentsAreTheSame(components, other.components); }
    friend bool operator==(const Reward& a, const Reward& b) { return a.Equals(b); }

    static bool AllComponentsAreTheSame(const std::vector<RewardComponent>& a, const std::vector<RewardComponent>& b);
};
JSON_DECLARE(Reward);

}  // namespace game
