/*
 * Presents a Duduzuv round in sequence: the plain round, then the bonus animation if one was
 * drawn, then the badge's arrival or its fade. Each step is awaited, and the UI is checked for
 * destruction before the next one touches it.
 */
#include "slots/machines/Duduzuv/ui/PiratesSlotUI.h"

#include "platform/engine/GameObject.h"

namespace game {

void PiratesSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void PiratesSlotUI::OnLineHit(const HitInfo& hitInfo) {
    BaseSlotUI::OnLineHit(hitInfo);
    if (freeSpinsMultiplierEffect) freeSpinsMultiplierEffect->ShowHitAnimation();
}

platform::Routine PiratesSlotUI::TryToShowBonusGame(const PiratesRoundResult& round) {
    if (!round.BonusGameResults) co_return;
    const auto self = RefAs<PiratesSlotUI>();
    const auto drawn = round.BonusGameResults->DrawnMultiplier();
    LockAcceleration();
    if (bonusGame) {
        bonusGame->StartBonusGame(drawn);
        const auto view = bonusGame;
        // The view deactivates itself when its animation ends, which is the signal to go on; a
        // destroyed view also ends the wait.
        auto closed = platform::WaitUntil{[view] { return !view || !view->gameObject().activeSelf(); }};
        co_await closed;
        if (!self) co_return;
    }
    if (freeSpinsMultiplierEffect) freeSpinsMultiplierEffect->Show(drawn);
}

platform::Routine PiratesSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                               std::int64_t freeSpinsCount) {
    const auto self = RefAs<PiratesSlotUI>();
    // The raw pointer stays valid across the waits because the routine holds the round by shared
    // pointer.
    const auto* presented = dynamic_cast<const PiratesRoundResult*>(round.get());
    if (presented == nullptr) co_return;
    co_await PresentPlainRound(round, freeSpinsCount, reelsAnimationController.get(), true);
    if (!self) co_return;
    co_await TryToShowBonusGame(*presented);
    if (!self) co_return;
    // The count still includes the spin being presented: 1 is the last free spin (1 - 1 = 0) and 0
    // a paid round, so both hide the badge, while 2 keeps it up. A new bonus game also keeps it.
    if (freeSpinsCount - 1 <= 0 && !presented->HasBonusGameResult() && freeSpinsMultiplierEffect)
        co_await freeSpinsMultiplierEffect->Hide();
}

}  // namespace game
