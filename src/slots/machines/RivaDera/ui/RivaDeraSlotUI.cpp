/*
 * Plays a finished round as one coroutine, RoundSimulationResultAnimation, which awaits each
 * animation in turn and stops if the UI is gone by then. Awake prepares what it needs: an opacity
 * group for each reel and a symbol view for each wild-reel picture, both looked up by reel number
 * later. The round is already decided when it arrives here; this code only shows it and selects
 * the symbols provider for the following spins.
 */
#include "slots/machines/RivaDera/ui/RivaDeraSlotUI.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/tween/UiTweens.h"
#include "slots/machines/RivaDera/RivaDeraSlotController.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

using platform::Routine;

void RivaDeraSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
    for (const auto& reel : Reels()) {
        auto group = reel->GetComponent<platform::CanvasGroup>();
        // A reel that already has an opacity group keeps it; the list stays parallel to Reels(),
        // so the reel number is its index.
        if (!group) group = reel->gameObject().AddComponent<platform::CanvasGroup>();
        _reelsCanvasGroups.push_back(group);
    }
    for (const auto& picture : wildReelImages) {
        platform::Ref<KVSlotSymbolView> view;
        if (picture && SymbolView()) {
            view = SymbolView().Instantiate(picture->gameObject().ref());
            if (view && configuration && configuration->WildSymbol()) view->Init(configuration->WildSymbol());
        }
        // Pushed even when null, so that a missing picture doesn't shift the views of the pictures
        // after it.
        _wildReelSymbols.push_back(view);
    }
}

void RivaDeraSlotUI::OnLineHit(const HitInfo& hitInfo) {
    BaseSlotUI::OnLineHit(hitInfo);
    if (multiplierIndicator) multiplierIndicator->OnLineHit();
}

void RivaDeraSlotUI::UpdateWildReelsVisibility(const std::vector<std::int32_t>& wildReels) {
    // An empty list means no wild reels: all pictures fade out and all reels fade in. A non-empty
    // list touches only the reels it names.
    if (wildReels.empty()) {
        for (const auto& picture : wildReelImages)
            if (picture) platform::FadeTo(*picture, 0, WildReelFadeSeconds);
        for (const auto& group : _reelsCanvasGroups)
            if (group) platform::FadeTo(*group, 1, WildReelFadeSeconds);
        return;
    }
    for (const auto reel : wildReels) {
        // Reel 2 uses picture 1 but opacity group 2. Reel 0 would wrap to a huge index here, which
        // is why the next line tests reel >= 1 first.
        const auto picture = static_cast<std::size_t>(reel - 1);
        if (reel >= 1 && picture < wildReelImages.size() && wildReelImages[picture])
            platform::FadeTo(*wildReelImages[picture], 1, WildReelFadeSeconds);
        if (reel >= 0 && static_cast<std::size_t>(reel) < _reelsCanvasGroups.size() && _reelsCanvasGroups[reel])
            platform::FadeTo(*_reelsCanvasGroups[reel], 0, WildReelFadeSeconds);
    }
}

// Must run after UpdateVisibleSymbols, which takes the symbols from the reels again and would undo
// the replacement. All cells of a wild reel then point to the same view.
void RivaDeraSlotUI::ReplaceDisplayedSymbolsWithWildReels(const std::vector<std::int32_t>& wildReels) {
    for (const auto reel : wildReels) {
        const auto picture = static_cast<std::size_t>(reel - 1);
        if (reel < 1 || picture >= _wildReelSymbols.size() || !_wildReelSymbols[picture]) continue;
        if (static_cast<std::size_t>(reel) >= DisplayedSymbols.size()) continue;
        for (auto& view : DisplayedSymbols[static_cast<std::size_t>(reel)]) view = _wildReelSymbols[picture];
    }
}

Routine RivaDeraSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                       std::int64_t freeSpinsCount) {
    const auto self = RefAs<RivaDeraSlotUI>();
    const auto* presented = dynamic_cast<const RivaDeraRoundResult*>(round.get());
    // A round of another type is not presented at all. The shared pointer, taken by value, keeps
    // the round and the references into it alive across the waits below.
    if (presented == nullptr) co_return;
    const auto& bonuses = presented->ActiveRoundBonuses;
    // The count passed in still includes the round being shown: with 5, the display gets 4.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (bonuses.Multiplier > 1 && multiplierIndicator) {
        if (multiplierText) multiplierText->SetText("x" + std::to_string(bonuses.Multiplier));
        co_await multiplierIndicator->Show(bonuses.Multiplier);
        if (!self) co_return;
    }
    UpdateWildReelsVisibility(bonuses.WildReelIndexes);
    if (reelsAnimationController) {
        co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
        if (!self) co_return;
    }
    UpdateVisibleSymbols();
    ReplaceDisplayedSymbolsWithWildReels(bonuses.WildReelIndexes);
    co_await ShowLineHits(round->LineHitResults);
    if (!self) co_return;
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
    if (!self) co_return;
    const auto* controller = dynamic_cast<const RivaDeraSlotController*>(SlotController());
    if (const auto* bonus = presented->BonusGameResults()) {
        // The provider changes before the gift screen opens, and does so even if no gift screen is
        // set.
        if (controller) OverrideSymbolsProviderForAllReels(controller->BonusGameSymbolsProvider());
        if (bonusGame) {
            // The screen deactivates itself at the end of each game, so it has to be activated
            // again before it starts.
            bonusGame->gameObject().SetActive(true);
            co_await bonusGame->StartBonusGame(*bonus);
            if (!self) co_return;
        }
    }
    // Only the last free spin that wins no more ends the series: a count of 1 with 5 new spins won
    // keeps the free-spin symbols and the badge.
    if (freeSpinsCount == 1 && round->WonFreeSpins() == 0) {
        if (controller) OverrideSymbolsProviderForAllReels(controller->SymbolsProvider());
        if (multiplierIndicator) co_await multiplierIndicator->Hide();
    }
}

}  // namespace game
