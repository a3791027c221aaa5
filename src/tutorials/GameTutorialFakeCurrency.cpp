/*
 * Keeps a pretend coin balance and mirrors each change in the header, if there is one. Start
 * decides whether it is active; otherwise the update methods do nothing.
 */
#include "tutorials/GameTutorialFakeCurrency.h"

#include "foundation/GameData.h"
#include "ui/tutorial/TutorialsManager.h"

namespace game {

void GameTutorialFakeCurrency::Start() {
    if (!TutorialsManager::instanceExists()) return;
    auto* coordinator = TutorialsManager::instance();
    if (!coordinator->GameTutorialAvailable() || coordinator->GameTutorialSlotPartDone()) return;
    const auto& user = GameData::User();
    // The real balance is saved before the header changes; without a profile it is 0.
    _featureWinValue = user && user->profile ? user->profile->coins.Value() : 0;
    _shown = startingValue;
    _active = true;
    if (!headerPlayerProfile) return;
    headerPlayerProfile->UpdateCoinsValue(startingValue, startingValue, false);
    headerPlayerProfile->UpdateTokensValue(0, 0, false);
    headerPlayerProfile->SetLevelText(1);
    headerPlayerProfile->UpdateLevelProgress(0, false);
}

void GameTutorialFakeCurrency::UpdateFakeTutorialCoinsValueByBetValue(std::int64_t bet) {
    if (!_active) return;
    // The header counts from the old value to the new one: from 10000, a bet of 500 gives 9500.
    if (headerPlayerProfile) headerPlayerProfile->UpdateCoinsValue(_shown, _shown - bet, true);
    _shown -= bet;
}

void GameTutorialFakeCurrency::AddFakeTutorialWinValue(std::int64_t won) {
    // A spin without a win starts no count-up.
    if (!_active || won <= 0) return;
    if (headerPlayerProfile) headerPlayerProfile->UpdateCoinsValue(_shown, _shown + won, true);
    _shown += won;
}

void GameTutorialFakeCurrency::UpdateFakeTutorialCoinsValue(std::int64_t value) {
    if (!_active) return;
    // Equal start and end values without animation replace the number at once.
    if (headerPlayerProfile) headerPlayerProfile->UpdateCoinsValue(value, value, false);
    _shown = value;
}

}  // namespace game
