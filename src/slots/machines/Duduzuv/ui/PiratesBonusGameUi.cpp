/*
 * Plays one bonus game reveal per activation of the view. StartBonusGame stores the multiplier and
 * activates the object, OnEnable starts the sound and two parallel timers, and the longer one
 * deactivates the object, which stops the sound.
 */
#include "slots/machines/Duduzuv/ui/PiratesBonusGameUi.h"

#include "foundation/sound/SoundsExtensions.h"
#include <string>

#include "platform/engine/GameObject.h"

namespace game {

void PiratesBonusGameUi::StartBonusGame(std::int32_t drawnMultiplier) {
    _drawnMultiplier = drawnMultiplier;
    // Clears the previous game's value, which would otherwise show until the new reveal.
    if (multiplierValueText) multiplierValueText->SetText("");
    gameObject().SetActive(true);
}

double PiratesBonusGameUi::AnimationLength() const {
    double length = 0;
    // Without an animator or its controller the length is 0, so the view closes without a timed
    // stay.
    if (animator && animator->runtimeAnimatorController())
        for (const auto& clip : animator->runtimeAnimatorController()->animationClips) length += clip.length;
    return length;
}

void PiratesBonusGameUi::OnEnable() {
    StartRoutine(Reveal());
    SoundsExtensions::PlaySound(freeSpinsSound);
}

void PiratesBonusGameUi::OnDisable() { SoundsExtensions::StopSound(freeSpinsSound); }

platform::Routine PiratesBonusGameUi::Reveal() {
    // Runs beside the wait below, so both delays count from activation rather than adding up.
    StartRoutine(ShowMultiplierLater());
    co_await platform::WaitSeconds{AnimationLength()};
    gameObject().SetActive(false);
}

platform::Routine PiratesBonusGameUi::ShowMultiplierLater() {
    co_await platform::WaitSeconds{RevealDelay};
    if (multiplierValueImage && bonusGameConfiguration)
        multiplierValueImage->SetSprite(bonusGameConfiguration->GetMultiplierConfigByValue(_drawnMultiplier).MultiplierImage());
    if (multiplierValueText) multiplierValueText->SetText("x" + std::to_string(_drawnMultiplier));
}

}  // namespace game
