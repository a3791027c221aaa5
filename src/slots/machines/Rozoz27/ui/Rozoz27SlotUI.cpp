/*
 * Plays one finished round as a chain of coroutines: the round routine awaits the reel stop, the
 * free-spin flight, the counter update and the hit displays, so each stage starts only once the
 * one before has ended. The stages share DisplayedSymbols, refilled after the reels stop, and the
 * counter's CurrentMultiplier. The component can be gone after a wait, so the routines keep a
 * reference to it and test that before touching members again.
 */
#include "slots/machines/Rozoz27/ui/Rozoz27SlotUI.h"

#include <memory>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "slots/machines/Rozoz27/Rozoz27RoundResult.h"
#include "slots/machines/Rozoz27/Rozoz27SlotController.h"
#include "slots/machines/Rozoz27/ui/Rozoz27WildSymbolView.h"
#include "slots/machines/common/SymbolViewCopies.h"
#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"

namespace game {

void Rozoz27SlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
    if (multiplierScreen) multiplierScreen->Init(1);
}

// The cap comes from the controller, which knows the rule for this number of free spins; the
// constants serve only when the controller is of another type or absent.
std::int32_t Rozoz27SlotUI::CapFor(std::int64_t freeSpins) const {
    const auto* controller = dynamic_cast<const Rozoz27SlotController*>(SlotController());
    if (controller != nullptr) return controller->GetMaxAvailableMultiplier(freeSpins);
    return freeSpins <= 0 ? 5 : Rozoz27Configuration::HighestCap;
}

platform::Routine Rozoz27SlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                               std::int64_t freeSpinsCount) {
    const auto self = RefAs<Rozoz27SlotUI>();
    const auto* presented = dynamic_cast<const Rozoz27RoundResult*>(round.get());
    // The count includes the spin being shown, so with 4 left the display drops to 3 as the reels
    // start.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (freeSpinsCount == 0 && multiplierScreen)
        if (const float back = multiplierScreen->ChangeMultiplier(1); back > 0) co_await platform::WaitSeconds{back};
    if (!self) co_return;
    if (reelsAnimationController) {
        // Set before the reels are started, since the stop sequence runs inside the next await.
        reelsAnimationController->ChangeDrawEffectsEnabledState(freeSpinsCount == 0);
        co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
        if (!self) co_return;
    }
    // Must follow the stop: the flight and the wild glow below both walk DisplayedSymbols and
    // would otherwise see the previous screen.
    UpdateVisibleSymbols();
    if (freeSpinsCount > 0) {
        // With 4 spins left, this one included, and 3 won here, the new total is 4 + 3 - 1 = 6.
        co_await FlyFreeSpinSymbols(freeSpinsCount + round->WonFreeSpins() - 1);
        if (!self) co_return;
    }
    // A result of another type counts as multiplier 1.
    co_await ShowMultiplierUpdate(presented != nullptr ? presented->Multiplier : 1, freeSpinsCount);
    if (!self) co_return;
    co_await ShowLineHits(round->LineHitResults);
    if (!self) co_return;
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
    if (!self) co_return;
    if (auto* controller = dynamic_cast<Rozoz27SlotController*>(SlotController()))
        SwitchReelsForFreeSpins(*round, freeSpinsCount, controller->BonusGameSymbolsProvider(), controller->SymbolsProvider());
    // Without hits nothing above takes time after the counter, so a short pause keeps the screen
    // visible.
    if (round->LineHitResults.empty() && round->ScatterHitResults.empty()) co_await platform::WaitSeconds{PauseWithoutHits};
}

// Does nothing when the counter already shows the value, so no wild glows in a round that leaves
// the multiplier unchanged.
platform::Routine Rozoz27SlotUI::ShowMultiplierUpdate(std::int32_t multiplier, std::int64_t freeSpins) {
    if (!multiplierScreen || multiplierScreen->CurrentMultiplier == multiplier) co_return;
    const auto self = RefAs<Rozoz27SlotUI>();
    // Only as many wilds light up as there are steps left below the cap: at cap 5 with the counter
    // on 3, the first two in reel order glow and further ones stay dark.
    std::int32_t budget = CapFor(freeSpins) - multiplierScreen->CurrentMultiplier;
    float glow = 0;
    for (const auto& reel : DisplayedSymbols)
        for (const auto& view : reel) {
            // Leaves this reel only; the later reels then stop at their first view too.
            if (budget <= 0) break;
            // The cast also turns an empty view into null, so the next line skips both empty and
            // ordinary views.
            auto* wild = dynamic_cast<Rozoz27WildSymbolView*>(view.get());
            if (wild == nullptr || wild->Symbol() == nullptr || !wild->Symbol()->IsWild()) continue;
            glow = wild->StartLightUpAnimation();
            // The hit animation gets the glow's length, or 0 when the glow is endless or absent.
            wild->StartSymbolHitAnimation(glow > 0 ? glow : 0.0f);
            --budget;
        }
    SoundsExtensions::PlaySound(LineHitSound());
    // An endless glow reports -1 and is not waited for.
    if (glow > 0) co_await platform::WaitSeconds{glow};
    if (!self || !multiplierScreen) co_return;
    co_await platform::WaitSeconds{multiplierScreen->ChangeMultiplier(multiplier)};
}

platform::Routine Rozoz27SlotUI::FlyFreeSpinSymbols(std::int64_t total) {
    const auto self = RefAs<Rozoz27SlotUI>();
    std::vector<platform::Ref<KVSlotSymbolView>> flying;
    for (const auto& reel : DisplayedSymbols)
        for (const auto& view : reel)
            if (view && view->Symbol() != nullptr && view->Symbol()->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS)
                flying.push_back(view);
    // No free-spin symbol on the screen means no flight and no delay.
    if (flying.empty()) co_return;
    const auto presenter = commonSlotUIConfiguration ? commonSlotUIConfiguration->lineHitAnimator : nullptr;
    const auto container = presenter ? presenter->focusedSymbolsContainer : EffectsContainer();
    const double d = bonusGameFreeSpinsUpdateAnimationDuration;
    // Flights that ended, landed or cut short with their copy: the round goes on once all have.
    auto ended = std::make_shared<std::size_t>(0);
    std::size_t started = 0;
    for (const auto& view : flying) {
        auto copy = CopySymbolView(*this, *view, container);
        // A failed copy is not counted as started, or the wait at the end would never be met.
        if (!copy) continue;
        // Without a count text the copy stays in place and only shrinks.
        const auto target = freeSpinsCountTextTransform ? freeSpinsCountTextTransform->position() : copy->rectTransform().position();
        auto& rect = copy->rectTransform();
        // At the default 1.5 s the copy moves for the whole time and shrinks to nothing from 1.2 s
        // on, over the last 0.3 s.
        platform::Tweens::NewSequence()
            .Append(platform::MoveTo(rect, target, d).SetEase(platform::Ease::InSine))
            .Insert(0.8 * d, platform::ScaleTo(rect, 0, 0.2 * d).SetEase(platform::Ease::InOutSine))
            .OnComplete([self, copy, total] {
                // Every landing copy reports the same total, so it does not matter which lands
                // first.
                if (self) self->NotifyFreeSpinsCountUpdated(total);
                if (copy) platform::GameObject::Destroy(copy->gameObject().ref());
            })
            .OnKill([ended] { ++*ended; })
            .SetTarget(*this);
        ++started;
    }
    co_await platform::WaitSeconds{d};
    // The count shown must be the new total before the round goes on.
    platform::WaitUntil landed{[ended, started] { return *ended >= started; }};
    co_await landed;
}

}  // namespace game
