/*
 * Draws a configured entry in proportion to its weight and returns its multiplier value.
 */
#include "slots/machines/Duduzuv/PiratesBonusGameController.h"

#include "foundation/random/WeightedRandom.h"

namespace game {

PiratesBonusGameResult PiratesBonusGameController::GetBonusGameResult() const {
    const auto& multipliers = bonusGameConfiguration->Multipliers();
    // The index refers to this same list, and Read refuses lists without a positive weight.
    const auto index = WeightedRandom::DrawIndex(
        multipliers, [](const auto& entry) { return entry.Weight(); }, *_random);
    return PiratesBonusGameResult(multipliers[index].MultiplierValue());
}

}  // namespace game
