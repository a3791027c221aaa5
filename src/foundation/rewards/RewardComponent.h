// One part of a reward as the server describes it: a kind, an amount (or duration, or id, by kind),
// an optional second number, and what the server attached. When the server drew an item the player
// already owned, the component is what the player gets instead and `duplicate` is the drawn item.
// Plain data: the JSON reader fills it and nobody changes it afterwards.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/json/JsonFwd.h"
#include "foundation/rewards/OpaqueJson.h"
#include "foundation/rewards/RewardType.h"

namespace game {

struct RewardComponent {
    RewardComponent() = default;
    RewardComponent(RewardType type, std::int64_t value, std::optional<std::int64_t> modifier = std::nullopt)
        : type(type), value(value), modifier(modifier) {}

    RewardType type = RewardType::COINS;
    std::int64_t value = 0;
    // The pack id, the loot box id or the multiplier, by kind; absent or null means none.
    std::optional<std::int64_t> modifier;
    // The server's descriptions: carried, never shown.
    std::string valueDesc;
    std::string modifierDesc;
    // For a loot box an object with "lootBoxType"; read by the reward views.
    OpaqueJson metaData;
    std::shared_ptr<const RewardComponent> duplicate;

    // Same kind, value and modifier; descriptions, metaData and duplicate are not compared.
    bool Equals(const RewardComponent& other) const {
        return type == other.type && value == other.value && modifier == other.modifier;
    }
    friend bool operator==(const RewardComponent& a, const RewardComponent& b) { return a.Equals(b); }

    // Where the component stands in a reward's display, lower first; a kind outside the list is
    // 2147483647. Skins order by their kind in the skin catalogue (19 for an id it does not know).
    std::int32_t GetRewardTypeOrder() const;

    // "{kind}: {value}, {modifier}" with an empty modifier when there is none; for logs.
    std::string ToString() const;
};
JSON_DECLARE(RewardComponent);

}  // namespace game
