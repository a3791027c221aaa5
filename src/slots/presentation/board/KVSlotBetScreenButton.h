// One of the board's two bet buttons (increase or decrease): click and long-press streams, and its
// interactable state from the smallest, largest and current bet. The decrease button stays off for
// the whole first-game tutorial: before the player has raised the bet there, and whenever the bet
// text is refreshed after it. The button is a KvButton, which keeps the click that ends a long press
// from counting as a click. A scene component; main thread.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"
#include "slots/engine/KVSlotController.h"
#include "ui/buttons/ButtonLongPressListener.h"
#include "ui/buttons/KvButton.h"

namespace game {

enum class KVSlotBetButtonType { INCREASE_BET_BUTTON, DECREASE_BET_BUTTON };

class KVSlotBetScreenButton : public platform::Component {
public:
    // Editor values, set before the button wakes.
    platform::Ref<ButtonLongPressListener> buttonLongPressListener;
    platform::Ref<KvButton> button;
    KVSlotBetButtonType betButtonType = KVSlotBetButtonType::INCREASE_BET_BUTTON;
    // The first-game tutorial, when one can run (set by whoever wires the board).
    const ISlotGameTutorial* tutorial = nullptr;

    platform::Observable<platform::Unit> OnCLick() const { return _onClick.AsObservable(); }
    platform::Observable<platform::Unit> OnLongPressEvent() const;
    void SetInteractable(bool interactable);
    bool Interactable() const { return button && button->interactable(); }

    void UpdateButtonState(std::int64_t minBet, std::int64_t maxBet, std::int64_t currentBet);
    // With every new bet text.
    void OnCurrentBetUpdated(std::int64_t minBet, std::int64_t maxBet, std::int64_t currentBet);

protected:
    void Awake() override;

private:
    bool IsDecrease() const { return betButtonType == KVSlotBetButtonType::DECREASE_BET_BUTTON; }
    bool TutorialAvailable() const { return tutorial != nullptr && tutorial->GameTutorialAvailable(); }

    platform::Signal _onClick;
};

}  // namespace game
