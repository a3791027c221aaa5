/*
 * Turns a finished Vaultix round into a chain of awaited animations.
 * RoundSimulationResultAnimation starts each step once the one before has ended, while OnLineHit
 * adds the lights and the badge to a single hit. The controller pointer is looked up on waking and
 * again wherever it is still null. The Ref members are tested before use, so a scene without one
 * skips that step.
 */
#include "slots/machines/Vaultix/ui/VaultixSlotUI.h"

#include <string>

#include "foundation/sound/SoundController.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "slots/machines/DidovErU/ui/DidovErUSlotUI.h"
#include "slots/machines/Vaultix/VaultixSlotController.h"

namespace game {

void VaultixSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
    // Null when there is no controller yet or it is of another type; Start and the round animation
    // then try again.
    _vaultixSlotController = dynamic_cast<VaultixSlotController*>(SlotController());
}

void VaultixSlotUI::Start() {
    BaseSlotUI::Start();
    if (_vaultixSlotController == nullptr) _vaultixSlotController = dynamic_cast<VaultixSlotController*>(SlotController());
    // The handler holds its own copy of the window reference and tests it at each press, since the
    // window may be gone by then. AddTo ties the subscription to this component.
    if (partnerButton && websiteWindow)
        partnerButton->onClick()
            .Subscribe([window = websiteWindow](platform::Unit) {
                if (window) window->ShowWindow();
            })
            .AddTo(*this);
}

void VaultixSlotUI::OnLineHit(const HitInfo& hitInfo) {
    BaseSlotUI::OnLineHit(hitInfo);
    if (coinsMultiplier) coinsMultiplier->OnLineHit();
    AnimateLightsOnLineHit();
}

void VaultixSlotUI::AnimateLightsOnLineHit() {
    if (!screenLightsImage) return;
    // Counted only when there is an image to flash; without one LightsFlashes stays at 0.
    ++_lightsFlashes;
    auto& lights = *screenLightsImage;
    platform::Tweens::NewSequence()
        .SetTarget(lights)
        .Append(platform::FadeTo(lights, 1, LightsFadeDuration))
        .AppendInterval(LightsHoldInterval)
        .Insert(LightsFadeDuration, platform::FadeTo(lights, 0, LightsFadeDuration));
}

// The template is taken by reference, so it must stay alive while the routine runs; the round
// animation passes a member.
platform::Routine VaultixSlotUI::ShowEffectAndWaitUntilDestroyed(const platform::Template<KvSlotEffect>& effect) {
    co_await ShowEffectUntilGone(effect, EffectsContainer());
}

platform::Routine VaultixSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                std::int64_t freeSpinsCount) {
    // This component may be destroyed while a step is awaited, so self is tested before members
    // are touched again.
    const auto self = RefAs<VaultixSlotUI>();
    // The coroutine holds the round by value, which keeps this pointer and the bonus reference
    // below valid across suspensions. A result of another type ends the routine before anything is
    // shown or published.
    const auto* presented = dynamic_cast<const VaultixRoundResult*>(round.get());
    if (presented == nullptr) co_return;
    if (_vaultixSlotController == nullptr) _vaultixSlotController = dynamic_cast<VaultixSlotController*>(SlotController());
    const std::int32_t multiplier = presented->RoundRewardMultiplier;
    if (multiplier >= 2 && coinsMultiplier && coinsMultiplier->LastValue() != multiplier) {
        if (coinsMultiplierText && !coinsMultiplier->IsVisible()) coinsMultiplierText->SetText("x" + std::to_string(multiplier));
        co_await coinsMultiplier->Show(multiplier);
        if (!self) co_return;
    }
    // In a free spin the count still includes the one being shown: 3 goes out as 2.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(presented->FirstDraw, std::nullopt);
    if (!self) co_return;
    UpdateVisibleSymbols();
    co_await ShowLineHits(presented->LineHitResults);
    if (!self) co_return;
    co_await ShowScatterSymbolHits(presented->ScatterHitResults, SlotSymbol::KVPayoutType::CUSTOM);
    if (!self) co_return;
    if (const auto& bonus = presented->BonusGameResult) {
        if (_vaultixSlotController != nullptr) OverrideSymbolsProviderForAllReels(_vaultixSlotController->FreeSpinsSymbolsProvider());
        LockAcceleration();
        if (SoundController::instanceExists()) SoundController::ChangeBackgroundMusic(bonusGameBackgroundMusic);
        co_await ShowEffectAndWaitUntilDestroyed(bonusGameEffect);
        if (!self) co_return;
        if (bonusGameUI && _vaultixSlotController != nullptr) {
            const auto& config = _vaultixSlotController->Configuration();
            co_await bonusGameUI->StartBonusGameSequence(*bonus, presented->Bet(), config.MultiplierRewards(),
                                                         config.FreeSpinRewards(), config.FreeSpinMultiplierRewards());
            if (!self) co_return;
        }
        if (SoundController::instanceExists()) SoundController::ChangeBackgroundMusicToSceneDefault();
    }
    // A count of 3 stops here because free spins remain; a count of 1 goes on to the cleanup
    // unless this round won more.
    if (freeSpinsCount >= 2 || presented->WonFreeSpins() > 0) co_return;
    if (_vaultixSlotController != nullptr) OverrideSymbolsProviderForAllReels(_vaultixSlotController->SymbolsProvider());
    // No test of self is needed after this last wait, as nothing is touched any more.
    if (coinsMultiplier) co_await coinsMultiplier->Hide();
}

}  // namespace game
