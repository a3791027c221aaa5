/*
 * Shows the player's spin counter on a progress button and keeps the two in step. SpinBoxButton
 * holds the count and the requirement, passes them to its progress button and derives the badge,
 * particles and chest from IsFull. The controller keeps its own last count and uses it to decide
 * who reacts to a change: OnRoundCompleted while the box is not full, Update while it is. Init
 * must come before UpdateProgress, as it sets the requirement.
 */
#include "slots/presentation/side/SpinBoxButton.h"

#include <stdexcept>

#include "foundation/ExceptionExtensions.h"
#include "foundation/GameData.h"
#include "platform/engine/GameObject.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

platform::Observable<platform::Unit> SpinBoxButton::OnClick() const {
    return buttonProgress ? buttonProgress->OnButtonClick() : platform::Observable<platform::Unit>::Empty();
}

void SpinBoxButton::Init(std::int32_t currentSpins, std::int32_t requiredSpins) {
    _requiredSpins = requiredSpins;
    _lastSpinsCount = currentSpins;
    if (buttonProgress) buttonProgress->UpdateProgress(requiredSpins, currentSpins, true);
    UpdateUi();
}

void SpinBoxButton::UpdateProgress(std::int32_t endSpins, bool instant) {
    // The raw count is compared and stored, not the capped one on display, so a change from 1000
    // to 1001 out of 999 still goes through.
    if (endSpins == _lastSpinsCount) return;
    _lastSpinsCount = endSpins;
    if (!buttonProgress) {
        UpdateUi();
        return;
    }
    // The callback may run after an animation, so it checks this reference before touching the
    // button. In the animated case the badge, particles and chest therefore change only once the
    // bar has filled.
    auto self = RefAs<SpinBoxButton>();
    buttonProgress->UpdateProgress(_requiredSpins, endSpins, instant, [self] {
        if (self) self->UpdateUi();
    });
}

void SpinBoxButton::UpdateUi() {
    const bool full = IsFull();
    if (particlesObject) particlesObject->SetActive(full);
    if (freeBadge) freeBadge->SetActive(full);
    if (!chestIcon) return;
    // The icon's first sprite is kept once, before it can be overwritten; reading it again later
    // could pick up the open chest.
    if (!_chestIconKept) {
        _chestIcon = chestIcon->sprite();
        _chestIconKept = true;
    }
    chestIcon->SetSprite(full ? enabledChestIcon : _chestIcon);
}

void SpinBoxButton::SetInteractable(bool interactable) {
    if (buttonProgress) buttonProgress->SetInteractable(interactable);
}

std::int32_t SpinboxButtonController::PlayerSpinsCounter() {
    const auto& user = GameData::User();
    return user && user->misc ? user->misc->spinBoxSpinsCounter : 0;
}

std::int32_t SpinboxButtonController::RequiredSpins() {
    return GameData::SpinBoxMinSpinsToDrawReward().value_or(kDefaultRequiredSpins);
}

void SpinboxButtonController::Awake() { _lastSpinsCount = PlayerSpinsCounter(); }

void SpinboxButtonController::Start() {
    if (slotUi)
        slotUi->UiEvents().OnRoundCompleted.AsObservable()
            .Subscribe([this](const BaseSlotUI::RoundCompletedEvent&) { OnRoundCompleted(); })
            .AddTo(*this);
    if (!button) return;
    button->Init(PlayerSpinsCounter(), RequiredSpins());
    button->OnClick().Subscribe([this](platform::Unit) { OnButtonClick(); }).AddTo(*this);
}

bool SpinboxButtonController::BoxWasFull() const {
    return button && _lastSpinsCount >= button->RequiredSpins();
}

void SpinboxButtonController::OnRoundCompleted() {
    // A full box is left to Update, so a round does not animate it further.
    if (!button || BoxWasFull()) return;
    _lastSpinsCount = PlayerSpinsCounter();
    button->UpdateProgress(_lastSpinsCount, false);
}

// Polls only under a full box. If the count was 999 of 999 and the counter drops to 0, "0/999" is
// shown at once, and from then on rounds drive the button again.
void SpinboxButtonController::Update() {
    if (!button || !BoxWasFull()) return;
    const std::int32_t counter = PlayerSpinsCounter();
    if (counter == _lastSpinsCount) return;
    _lastSpinsCount = counter;
    button->UpdateProgress(counter, true);
}

void SpinboxButtonController::OnButtonClick() {
    if (slotUi)
        if (auto* controller = slotUi->SlotController()) controller->StopAutoSpins();
    // Auto play has already been stopped here, even when no box id is found and no window opens.
    const auto boxId = GameData::SpinBoxId();
    if (!boxId) {
        ExceptionExtensions::LogException(std::runtime_error("SpinBoxId can't be null!"));
        return;
    }
    WindowsSpawner::OpenLootBox(*boxId);
}

}  // namespace game
