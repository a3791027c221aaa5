#include "foundation/rewards/Reward.h"

#include <string>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "foundation/rewards/RewardsExtensions.h"
#include "foundation/rewards/detail/CheckedMath.h"

namespace game {

JSON_RECORD(Reward, storeLevel, tokenExchangeRate, components)

Reward Reward::Multiply(std::int32_t multiplier) const {
    Reward product;
    product.storeLevel = storeLevel;
    product.tokenExchangeRate = tokenExchangeRate;
    product.components.reserve(components.size());
    for (const auto& component : components) {
        const std::int64_t value =
            RewardsExtensions::CanBeMultiplied(component.type)
                ? detail::CheckedMultiply(component.value, multiplier,
                                          [&component] { return "Multiplying " + component.ToString(); })
                : component.value;
        product.components.emplace_back(component.type, value, component.modifier);
    }
    return product;
}

bool Reward::AllComponentsAreTheSame(const std::vector<RewardComponent>& a, const std::vector<RewardComponent>& b) {
    // The same components regardless of order: each of a matches a distinct equal one of b. Sorting
    // by display order alone is not enough, since components of one kind share their order key.
    if (a.size() != b.size()) return false;
    std::vector<bool> matched(b.size(), false);
    for (const auto& component : a) {
        bool found = false;
        for (std::size_t i = 0; i < b.size() && !found; ++i)
            if (!matched[i] && b[i] == component) matched[i] = found = true;
        if (!found) return false;
    }
    return true;
}

}  // namespace game
