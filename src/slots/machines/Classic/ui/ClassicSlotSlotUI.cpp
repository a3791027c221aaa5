/*
 * Presents a finished round as one coroutine that waits for each stage before starting the next.
 * The feature show comes before the reels stop, and the displayed symbols are collected only after
 * the stop, so that the line hits are shown on the symbols that landed.
 */
#include "slots/machines/Classic/ui/ClassicSlotSlotUI.h"

#include "foundation/sound/SoundsExtensions.h"
#include "slots/machines/Classic/ClassicSlotRoundResult.h"

namespace game {

void ClassicSlotSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void ClassicSlotSlotUI::UpdateVisibleSymbols() {
    DisplayedSymbols.clear();
    // A missing reel adds an empty list instead of being skipped, so the index in DisplayedSymbols
    // still equals the reel's index.
    for (const auto& reel : Reels())
        DisplayedSymbols.push_back(reel ? reel->VisibleSymbolViews() : std::vector<platform::Ref<KVSlotSymbolView>>{});
}

platform::Routine ClassicSlotSlotUI::FeatureShow() {
    LockAcceleration();
    SoundsExtensions::PlaySound(featureHitSound);
    if (backgroundLightsFlashingAnim) backgroundLightsFlashingAnim->StartAnimation(FlashingAnimation::Endless, BackgroundFlashCycle);
    if (machineScreenLightAnim) co_await machineScreenLightAnim->ShowAnimation();
    // The flashing was started as endless, so it goes on until this call stops it.
    if (backgroundLightsFlashingAnim) backgroundLightsFlashingAnim->SmoothlyKillAnimation();
    CanChangeTimeScale = true;
}

platform::Routine ClassicSlotSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                   std::int64_t freeSpinsCount) {
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    const auto* classic = dynamic_cast<const ClassicSlotRoundResult*>(round.get());
    const bool feature = classic != nullptr && classic->FeatureResult.has_value();
    if (feature) co_await FeatureShow();
    // The reels stop onto FirstDraw, which in a feature round already holds the replaced symbols.
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    UpdateVisibleSymbols();
    co_await ShowLineHits(round->LineHitResults);
    if (feature)
        for (const auto& reel : Reels())
            if (reel) reel->UpdateReelSymbolsList({});
}

}  // namespace game
