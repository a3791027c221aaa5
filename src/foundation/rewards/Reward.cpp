#include "foundation/rewards/Reward.h"

#include <string>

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
    if (a.size() != b.size()) return false;
    const auto self = [](const RewardComponent& c) { return &c; };
    return RewardsExtensions::OrderByComponent(a, self).ToList() == RewardsExtensions::OrderByComponent(b, self).ToList();
}

}  // namespace game
