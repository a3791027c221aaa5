/*
 * Relays the button's clicks into the component's own stream and works out its on or off state,
 * with OnCurrentBetUpdated adding one tutorial rule in front of UpdateButtonState.
 */
#include "slots/presentation/board/KVSlotBetScreenButton.h"

namespace game {

void KVSlotBetScreenButton::Awake() {
    if (!button) return;
    button->onClick().Subscribe([this](platform::Unit) { _onClick.OnNext(platform::Unit{}); }).AddTo(*this);
}

platform::Observable<platform::Unit> KVSlotBetScreenButton::OnLongPressEvent() const {
    return buttonLongPressListener ? buttonLongPressListener->OnLongPress()
                                   : platform::Observable<platform::Unit>::Never();
}

void KVSlotBetScreenButton::SetInteractable(bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void KVSlotBetScreenButton::UpdateButtonState(std::int64_t minBet, std::int64_t maxBet, std::int64_t currentBet) {
    if (IsDecrease()) {
        if (TutorialAvailable() && !tutorial->GameTutorialSlotBetIncreased()) {
            SetInteractable(false);
            return;
        }
        // With limits 100 and 1000, a bet of 100 turns decrease off and leaves increase on; a bet
        // equal to both limits turns both off.
        SetInteractable(currentBet != minBet);
        return;
    }
    SetInteractable(currentBet != maxBet);
}

void KVSlotBetScreenButton::OnCurrentBetUpdated(std::int64_t minBet, std::int64_t maxBet, std::int64_t currentBet) {
    // UpdateButtonState covers the tutorial before the raise, this test the time after it, when a
    // bet above the minimum would otherwise switch decrease on.
    if (IsDecrease() && TutorialAvailable() && tutorial->GameTutorialSlotBetIncreased()) {
        SetInteractable(false);
        return;
    }
    UpdateButtonState(minBet, maxBet, currentBet);
}

}  // namespace game
