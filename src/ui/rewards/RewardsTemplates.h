// The reward views, the rewards window and the all-rewards dialog as this layer builds them in code,
// over the shared icon set. The windows are made inactive: showing a reward activates them.
#pragma once

#include <memory>

#include "platform/engine/Template.h"
#include "ui/rewards/RewardTypeIconResources.h"
#include "ui/rewards/RewardView.h"
#include "ui/rewards/RewardsWindow.h"

namespace game {

// The icon set: pictures named "reward_<kind>", chests "reward_chest_<n>" for 2 to 6 components.
std::shared_ptr<const RewardTypeIconResources> DefaultRewardIcons();
// A 200 x 240 cell: icon, text, avatar frame, the probabilities and all-rewards buttons.
platform::Template<RewardView> RewardViewTemplate(std::shared_ptr<const RewardTypeIconResources> icons = DefaultRewardIcons());
platform::Template<RewardsWindow> RewardsWindowTemplate();
platform::Template<AllRewardsDialog> AllRewardsDialogTemplate();

}  // namespace game
