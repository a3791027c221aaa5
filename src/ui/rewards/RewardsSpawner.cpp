/*
 * Fills a container with reward views and fits its grid to the available area. Init clears the
 * previous views, remembers the reward, sizes the grid if asked, then spawns, binds and activates
 * one view at a time. The list of spawned objects is what the next Init destroys, so views must be
 * created through Spawn.
 */
#include "ui/rewards/RewardsSpawner.h"

#include <algorithm>
#include <cmath>

#include "foundation/rewards/RewardsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/LayoutGroup.h"

namespace game {

void RewardsSpawner::DestroyAllSpawnedRewards() {
    // An entry may already be gone, destroyed from elsewhere, so each is tested first.
    for (const auto& object : _spawnedRewardObjects)
        if (object) platform::GameObject::Destroy(object);
    _spawnedRewardObjects.clear();
}

platform::Ref<RewardView> RewardsSpawner::Spawn() {
    // Without a container the views become children of the spawner's own object.
    auto view = rewardView.Instantiate(rewardsContainer ? rewardsContainer->gameObject().ref() : gameObject().ref());
    _spawnedRewardObjects.push_back(view->gameObject().ref());
    return view;
}

void RewardsSpawner::Init(const Reward& reward) {
    DestroyAllSpawnedRewards();
    _shownReward = reward;
    // An empty reward still needs a cell for its miss view, hence at least 1.
    if (withScrolledFlexibleSizeGrid)
        SetupGrid(std::max<std::int32_t>(1, static_cast<std::int32_t>(reward.components.size())));
    if (reward.components.empty()) {
        auto view = Spawn();
        view->BindReward(reward);
        view->gameObject().SetActive(true);
        return;
    }
    const auto ordered =
        RewardsExtensions::OrderByComponent(reward.components, [](const RewardComponent& c) { return &c; }).ToList();
    for (std::size_t index = 0; index < ordered.size(); ++index) {
        // With a limit of 3 and five components, indexes 0 to 2 spawn views and index 3 shows the
        // button and stops. With exactly three the loop ends before this test matches, so the
        // button is not touched.
        if (limitingDisplayedRewards && static_cast<std::int64_t>(index) == displayedRewardsCount) {
            if (allRewardsWindowButtonObject) allRewardsWindowButtonObject->SetActive(true);
            return;
        }
        auto view = Spawn();
        view->BindWithSingleComponent(ordered[index]);
        view->gameObject().SetActive(true);
    }
}

std::int32_t RewardsSpawner::CalculateMaxRewardsInAxis(float size, float cell, float spacing, float padding) {
    if (padding + cell >= size) return 1;
    // A cell with no extent would fit without end: count it once.
    if (cell + spacing <= 0) return 1;
    // The spacing is added once because n cells have n - 1 gaps. For size 520, cell 240, spacing
    // 20 and no padding: 540 / 260 gives 2, and 500 < 520 keeps it. At size 500 the quotient is
    // also 2, but 500 is not below 500, so the loop lowers it to 1.
    auto n = static_cast<std::int32_t>(std::floor((size - padding + spacing) / (cell + spacing)));
    while (n > 1 && padding + static_cast<float>(n) * cell + static_cast<float>(n - 1) * spacing >= size) --n;
    return std::max(1, n);
}

void RewardsSpawner::SetupGrid(std::int32_t count) {
    auto grid = rewardsContainer ? rewardsContainer->GetComponent<platform::GridLayoutGroup>()
                                 : platform::Ref<platform::GridLayoutGroup>{};
    if (!grid) return;
    // Measures the scroll's visible area when there is one, since the container holds the content
    // that scrolls inside it.
    const auto area = scroll ? scroll->GetComponent<platform::RectTransform>() : rewardsContainer;
    const platform::Rect rect = area ? area->rect() : platform::Rect{};
    const std::int32_t rows = CalculateMaxRewardsInAxis(rect.height, grid->cellSize.y, grid->spacing.y,
                                                        static_cast<float>(grid->padding.top + grid->padding.bottom));
    const std::int32_t columns = CalculateMaxRewardsInAxis(rect.width, grid->cellSize.x, grid->spacing.x,
                                                           static_cast<float>(grid->padding.left + grid->padding.right));
    // columns is at least 1, so this never divides by zero.
    const auto needed = static_cast<std::int32_t>(std::ceil(static_cast<float>(count) / static_cast<float>(columns)));
    grid->constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
    // With 2 rows and 4 columns fitting, 3 rewards take one row and 5 take two. 10 would need
    // three, so they stay at two rows and scroll, as 8 < 10.
    grid->constraintCount = std::min(rows, needed);
    if (scroll) scroll->SetEnabled(rows * columns < count);
}

}  // namespace game
