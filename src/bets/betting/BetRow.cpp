/*
 * Keeps two buttons in step with the composed bet in BetsData by asking both rules again each
 * frame, so nothing has to notify the row of a change.
 */
#include "bets/betting/BetRow.h"

#include <algorithm>
#include <limits>

#include "bets/betting/BetsData.h"
#include "foundation/format/EngineeringNotation.h"

namespace game {

void BetRow::Init(std::int64_t betValue, std::function<void()> plus, std::function<void()> minus) {
    _assignedBetValue = betValue;
    if (stakeText) stakeText->SetText(EngineeringNotation::Convert(static_cast<double>(betValue)));
    if (plusButton) plusButton->onClick().Subscribe([plus](platform::Unit) { plus(); }).AddTo(*this);
    if (minusButton) minusButton->onClick().Subscribe([minus](platform::Unit) { minus(); }).AddTo(*this);
}

bool BetRow::CanRaiseBet() const {
    if (BetsData::TimeLeftInSeconds < 3) return false;
    const auto max = BetsData::MaxBet.value_or(std::numeric_limits<std::int64_t>::max());
    const auto current = BetsData::CurrentBetValue();
    // A step past the limit is cut to it: with a max of 1000, a current bet of 900, no player bet
    // and a stake of 200, the raise is 1000, not 1100.
    const auto raise = std::min(max, current + _assignedBetValue - BetsData::PlayerBetValue());
    // Missing resources count as a balance of 0, which rules out a positive raise.
    const auto available = BetsData::UserResources ? BetsData::UserResources->GetAvailableResources() : 0;
    return raise <= max && raise <= available && current < max;
}

bool BetRow::CanDecreaseBet() const {
    if (BetsData::TimeLeftInSeconds < 3) return false;
    return BetsData::CurrentBetValue() - BetsData::PlayerBetValue() > 0;
}

void BetRow::Update() {
    if (plusButton) plusButton->SetInteractable(CanRaiseBet());
    if (minusButton) minusButton->SetInteractable(CanDecreaseBet());
}

}  // namespace game
