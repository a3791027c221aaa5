/*
 * Sums a segment's rewards by type and builds its editor texts; the label uses the same sums as
 * the draw.
 */
#include "slots/machines/DidovErU/BonusGame/WheelSegment.h"

#include "slots/engine/RoundResults.h"
#include "slots/machines/DidovErU/BonusGame/DidovErUUtils.h"

namespace game {

WheelSegment::Color WheelSegment::RewardComponent::GetRewardTypeFieldColor() const {
    return rewardType == Reward::RESPIN ? Color{0.75f, 0.92f, 0.72f, 1} : Color{0.92f, 0.92f, 0.92f, 1};
}

std::int64_t WheelSegment::ValueOf(Reward type) const {
    std::int64_t sum = 0;
    for (const auto& component : rewardComponents)
        if (component.rewardType == type) sum = CheckedAdd(sum, component.rewardValue);
    return sum;
}

// Components of RESPIN 1 and RESPIN 2 with weight 5 give "+ 3 Respins;  " and then the weight.
std::string WheelSegment::StringRepresentation() const {
    std::string text;
    for (const Reward type : Rewards) {
        bool present = false;
        // Presence is tested apart from the sum, so a reward of value 0 is still listed.
        for (const auto& component : rewardComponents) present = present || component.rewardType == type;
        if (!present) continue;
        text += DidovErUUtils::GetPrefix(type);
        text += std::to_string(ValueOf(type));
        text += DidovErUUtils::GetSuffix(type);
        text += ";  ";
    }
    return text + "\t Weight: " + std::to_string(weight);
}

}  // namespace game
