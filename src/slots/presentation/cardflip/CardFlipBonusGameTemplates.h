// The card-flip bonus game's view built in code for a machine's scene: a full-screen table, inactive
// until a game starts, with the configuration's cards ("Card1", "Card2", ..., each a button with its
// back and face), one bar of three parts per multiplier, and the reward window with its "Collect"
// button. Main thread.
#pragma once

#include "platform/engine/GameObject.h"
#include "slots/presentation/cardflip/CardFlipBonusGameUi.h"

namespace game {

// The configuration must outlive the view.
platform::Ref<CardFlipBonusGameUi> BuildCardFlipBonusGame(const platform::Ref<platform::GameObject>& parent,
                                                          const CardFlipBonusGameConfiguration& configuration,
                                                          CardFlipBonusGameRewardType rewardType);
platform::Template<CardFlipBonusGameRewardWindow> CardFlipBonusGameRewardWindowTemplate();

}  // namespace game
