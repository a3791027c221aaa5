// What the game does with reward components beyond holding them: which kinds multiply, the text of a
// component, skin names, and the display order (premium pass, skins, loot boxes, compasses, coins,
// scaled coins, tokens, sticker packs, ad coupons, experience bonuses, quest-pass points last).
// A kind outside the list has no text and cannot multiply (std::out_of_range naming "rewardType"),
// but still sorts, after everything else. Texts read the localisation, so main thread only.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/rewards/OrderedList.h"
#include "foundation/rewards/RewardComponent.h"
#include "foundation/rewards/RewardType.h"
#include "foundation/rewards/SkinCatalog.h"

namespace game {

class RewardsExtensions {
public:
    RewardsExtensions() = delete;

    // Everything but the premium pass and skins.
    static bool CanBeMultiplied(RewardType rewardType);

    // The component as the player reads it: coins in engineering notation, tokens "#,##0", durations
    // as "1d 2h", a skin by its name (for the signed-in player's gender), counts as plain numbers.
    static std::string GetComponentText(const RewardComponent& component);

    // The name of a skin: "SKIN #007" for an id the catalogue does not know, a title by its gendered
    // key, the other kinds by their kind's translation. gender: true male, false female, none hidden.
    static std::string GetSkinComponentText(std::int64_t skinId, std::optional<bool> gender);
    static std::string GetTitleSkinName(const SkinAssetData& asset, std::int64_t skinId, std::optional<bool> gender);

    // Orders items by the component keySelector gives for each (a pointer or a reference): kind
    // order, then the skin tie-breaks of ThenByComponent. Every item must have a component
    // (std::invalid_argument otherwise). Extend with ThenBy for a feature's own keys.
    template <class T, class KeySelector>
    static OrderedList<T> OrderByComponent(std::vector<T> items, KeySelector keySelector);

    // Adds the skin tie-breaks to an ordering: skins by their catalogue order, then by their asset
    // id (0 for both when the catalogue does not know the skin; 0 for other kinds). Items without a
    // component go last, so a feature can order by its own first key and then by component.
    template <class T, class KeySelector>
    static OrderedList<T> ThenByComponent(const OrderedList<T>& ordering, KeySelector keySelector);

private:
    static const RewardComponent* AsComponent(const RewardComponent* component) { return component; }
    static const RewardComponent* AsComponent(const RewardComponent& component) { return &component; }
    // The second and third key of one item.
    static std::int32_t SkinOrderKey(const RewardComponent* component);
    static std::int32_t SkinIdKey(const RewardComponent* component);
};

// ---- Implementation details only below ----

template <class T, class KeySelector>
OrderedList<T> RewardsExtensions::OrderByComponent(std::vector<T> items, KeySelector keySelector) {
    for (const auto& item : items)
        if (!AsComponent(keySelector(item)))
            throw std::invalid_argument("Ordering by reward component: an item has no component");
    auto byKind = OrderedList<T>::By(std::move(items), [keySelector](const T& item) {
        return AsComponent(keySelector(item))->GetRewardTypeOrder();
    });
    return ThenByComponent(byKind, std::move(keySelector));
}

template <class T, class KeySelector>
OrderedList<T> RewardsExtensions::ThenByComponent(const OrderedList<T>& ordering, KeySelector keySelector) {
    return ordering.ThenBy([keySelector](const T& item) { return SkinOrderKey(AsComponent(keySelector(item))); })
        .ThenBy([keySelector](const T& item) { return SkinIdKey(AsComponent(keySelector(item))); });
}

}  // namespace game
