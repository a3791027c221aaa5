// Who started a purchase, and what a finished purchase hands back: the server's reward answer and
// the invoker remembered when it completed, so each feature reacts only to its own purchases.
#pragma once

#include <optional>
#include <string>

#include "foundation/rewards/CollectRewardResponse.h"

namespace game {

enum class PurchaseInvoker {
    STORE = 0,
    QUEST_PASS = 1,
    LOOTBOX_WINDOW = 2,
    BANKRUPTCY = 3,
    EVENT_RANDOM_REWARD = 4,
    FREE_REWARDS_WINDOW = 5,
    STICKERS = 6,
    TREASURE_HUNT = 7,
};

std::string PurchaseInvokerName(PurchaseInvoker invoker);

struct CompletedOrder {
    CollectRewardResponse CollectionResponse;
    // Absent only if no purchase was ever started.
    std::optional<game::PurchaseInvoker> PurchaseInvoker;
};

}  // namespace game
