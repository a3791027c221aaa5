/*
 * Supplies the statistics with the multiplier a round drew, which is not the one that round was
 * paid with.
 */
#include "slots/machines/Duduzuv/PiratesSimulationData.h"

#include "slots/machines/Duduzuv/PiratesRoundResult.h"

namespace game {

std::optional<std::int64_t> PiratesSimulationData::DrawnValue(const BaseSlotRoundResult& result) const {
    const auto* round = dynamic_cast<const PiratesRoundResult*>(&result);
    // An empty value means no draw, which keeps it apart from a drawn multiplier of 0.
    if (round == nullptr || !round->BonusGameResults) return std::nullopt;
    return round->BonusGameResults->DrawnMultiplier();
}

}  // namespace game
