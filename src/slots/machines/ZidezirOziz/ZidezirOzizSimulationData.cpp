/*
 * Gives the common bonus statistics the multiplier a round's card game drew; nullopt, for no game
 * or another round type, stays distinct from a drawn 0.
 */
#include "slots/machines/ZidezirOziz/ZidezirOzizSimulationData.h"

#include "slots/machines/ZidezirOziz/ZidezirOzizRoundResult.h"

namespace game {

std::optional<std::int64_t> ZidezirOzizSimulationData::DrawnValue(const BaseSlotRoundResult& result) const {
    const auto* round = dynamic_cast<const ZidezirOzizRoundResult*>(&result);
    if (round == nullptr || round->BonusGameResults() == nullptr) return std::nullopt;
    return round->BonusGameResults()->MultiplierValue;
}

}  // namespace game
