// Asks the player to rate the game, on the lobby: a player of at least _minimalLevelToPopup who has
// not rated yet and is in no tutorial gets the rate-us window at most once a day, from the
// sceneEnterInWhichDialogFires-th lobby entry of the run on. A sent rating marks the player, shows
// the reward under "APP_RATE_REWARD_TITLE" and removes the controller's object. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/rewards/Reward.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace game {

class AppRateDialogController : public platform::Component {
public:
    // Editor values.
    std::int32_t sceneEnterInWhichDialogFires = 3;
    std::int32_t _minimalLevelToPopup = 10;

    void OnReviewSent(const Reward& reward);

protected:
    void Start() override;

private:
    platform::Routine TryToPopupAppRateDialog();
};

}  // namespace game
