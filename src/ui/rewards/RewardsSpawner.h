// The grid of reward views that the rewards window, the all-rewards dialog and features' own panels
// lay a reward out in: one view per component in display order (at most displayedRewardsCount when
// limited, with the all-rewards button shown when the limit cuts the list), one miss view for an
// empty reward. A sized grid takes as many rows as the reward needs within what fits, and scrolls
// only when the reward does not fit. A scene component; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/rewards/Reward.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/ScrollRect.h"
#include "ui/rewards/RewardView.h"

namespace game {

class RewardsSpawner : public platform::Component {
public:
    // Editor values.
    bool withScrolledFlexibleSizeGrid = false;
    bool limitingDisplayedRewards = false;
    std::int32_t displayedRewardsCount = 1;
    platform::Ref<platform::RectTransform> rewardsContainer;
    platform::Ref<platform::ScrollRect> scroll;
    platform::Template<RewardView> rewardView;
    platform::Ref<platform::GameObject> allRewardsWindowButtonObject;

    void Init(const Reward& reward);
    // The reward of the last Init, whole (the all-rewards dialog lists it).
    const Reward& ShownReward() const { return _shownReward; }
    void DestroyAllSpawnedRewards();
    const std::vector<platform::Ref<platform::GameObject>>& SpawnedRewardObjects() const { return _spawnedRewardObjects; }

    // Sizes the container's grid for `count` cells; nothing without a grid.
    void SetupGrid(std::int32_t count);
    // Cells that fit along an axis of `size`: the largest n whose padding + n cells + (n - 1)
    // spacings stay strictly below it, at least 1.
    static std::int32_t CalculateMaxRewardsInAxis(float size, float cell, float spacing, float padding);

private:
    platform::Ref<RewardView> Spawn();

    std::vector<platform::Ref<platform::GameObject>> _spawnedRewardObjects;
    Reward _shownReward;
};

}  // namespace game
