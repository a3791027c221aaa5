/*
 * Passes bet changes on to the text and the two bet buttons, skipping parts that are not set; the
 * limits and the bet go through unchecked.
 */
#include "slots/presentation/board/KVSlotBetScreen.h"

namespace game {

// Tells the buttons of a new bet through OnCurrentBetUpdated, while the methods below call
// UpdateButtonState and leave the text alone.
void KVSlotBetScreen::UpdateCurrentBetValue(const std::string& betText, std::int64_t minBet, std::int64_t maxBet,
                                            std::int64_t currentBet) {
    if (currentBetText) currentBetText->SetText(betText);
    if (increaseBetButton) increaseBetButton->OnCurrentBetUpdated(minBet, maxBet, currentBet);
    if (decreaseBetButton) decreaseBetButton->OnCurrentBetUpdated(minBet, maxBet, currentBet);
}

void KVSlotBetScreen::UpdateBetButtonsState(std::int64_t minBet, std::int64_t maxBet, std::int64_t currentBet) {
    if (increaseBetButton) increaseBetButton->UpdateButtonState(minBet, maxBet, currentBet);
    if (decreaseBetButton) decreaseBetButton->UpdateButtonState(minBet, maxBet, currentBet);
}

// The decrease button keeps the state it had.
void KVSlotBetScreen::UpdateIncreaseButtonState(std::int64_t minBet, std::int64_t maxBet, std::int64_t currentBet) {
    if (increaseBetButton) increaseBetButton->UpdateButtonState(minBet, maxBet, currentBet);
}

}  // namespace game
