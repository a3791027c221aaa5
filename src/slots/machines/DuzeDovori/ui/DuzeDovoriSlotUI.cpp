/*
 * Plays one round as a coroutine chain: reel stops, new sticky copies, row multipliers, line and
 * scatter hits, the switch into or out of free spins, and last the flying symbols. The steps share
 * DisplayedSymbols, which has to be refreshed with UpdateVisibleSymbols whenever copies are added,
 * because later steps find the sticky views through it. Sticky copies outlive a single round and
 * are removed only when the free spins end.
 */
#include "slots/machines/DuzeDovori/ui/DuzeDovoriSlotUI.h"

#include <string>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/DuzeDovori/DuzeDovoriSlotController.h"
#include "slots/machines/DuzeDovori/ui/DuzeDovoriSymbolView.h"

namespace game {

using platform::Ref;
using platform::Routine;

void DuzeDovoriSlotUI::Awake() {
    BaseSlotUI::Awake();
    _reels = StickyReel::FromReels(Reels(), "DuzeDovori");
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void DuzeDovoriSlotUI::UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

void DuzeDovoriSlotUI::UnsetAllSymbolsSticky() {
    for (const auto& reel : _reels) reel->UnsetAllSymbolsSticky();
}

Routine DuzeDovoriSlotUI::UpdateStickyWilds(const DuzeDovoriBonusGameRoundResults& bonus) {
    bool copied = false;
    const auto& sticky = bonus.StickySymbols();
    for (std::size_t x = 0; x < sticky.size() && x < _reels.size(); ++x)
        for (std::size_t y = 0; y < sticky[x].size(); ++y) {
            if (sticky[x][y].IsEmpty()) continue;
            if (x < DisplayedSymbols.size() && y < DisplayedSymbols[x].size()) {
                const auto* shown = dynamic_cast<const DuzeDovoriSymbolView*>(DisplayedSymbols[x][y].get());
                // The sticky grid also holds the wilds of earlier free spins. A wild that stuck in
                // spin 1 is still in the grid in spin 2, but its copy is already displayed as
                // sticky, so it is neither copied again nor gives a sound.
                if (shown != nullptr && shown->IsSticky()) continue;
            }
            auto copy = _reels[x]->SetSymbolSticky(static_cast<std::int32_t>(y));
            // Not instant, so the background dissolves in; the wait below lasts as long as that
            // dissolve, 1 s.
            if (auto* view = dynamic_cast<DuzeDovoriSymbolView*>(copy.get())) view->SetSticky(true, false);
            copied = true;
        }
    if (copied) {
        SoundsExtensions::PlaySound(stickySymbolSound);
        co_await platform::WaitSeconds{StickyWildsWait};
    } else {
        co_await platform::NextFrame{};
    }
}

Routine DuzeDovoriSlotUI::UpdateStickyWildMultipliers(const std::vector<std::int32_t>& rowMultipliers) {
    bool changed = false;
    for (const auto& reel : DisplayedSymbols)
        for (std::size_t row = 0; row < reel.size() && row < rowMultipliers.size(); ++row) {
            auto* view = dynamic_cast<DuzeDovoriSymbolView*>(reel[row].get());
            if (view == nullptr || !view->IsSticky()) continue;
            // The call stands left of the || so that it runs for every sticky view. With the
            // operands swapped, the first change would short-circuit the rest and leave their
            // pictures old.
            changed = view->UpdateMultiplier(rowMultipliers[row]) || changed;
        }
    // A row whose multiplier is unchanged, or is 1 and so has no picture, does not count as a
    // change; a round with only such rows passes without sound or delay.
    if (!changed) co_return;
    // The two waits add up to 0.5 s, the length of both the appear and the swap animation. The
    // sound falls at 0.25 s, when a swapped picture is at scale 0.
    co_await platform::WaitSeconds{MultiplierSoundWait};
    SoundsExtensions::PlaySound(multiplierSound);
    co_await platform::WaitSeconds{MultiplierSoundWait};
}

Routine DuzeDovoriSlotUI::ShowFreeSpinsFlyingAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                      std::int64_t freeSpins) {
    const auto* duze = dynamic_cast<const DuzeDovoriRoundResult*>(round.get());
    if (duze == nullptr || duze->BonusGameRoundResults() == nullptr) co_return;
    const auto* wiring = commonSlotUIConfiguration.get();
    const auto container = wiring && wiring->LineAnimator() ? wiring->LineAnimator()->focusedSymbolsContainer
                                                            : Ref<platform::RectTransform>{};
    // The views are gathered before the first wait, so the flights work from a fixed list.
    std::vector<Ref<KVSlotSymbolView>> flying;
    for (const auto& reel : DisplayedSymbols)
        for (const auto& view : reel)
            if (view && view->Symbol() != nullptr && view->Symbol()->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS)
                flying.push_back(view);
    if (flying.empty() || !container || !spinButtonTransform) co_return;
    // freeSpins still includes the spin being played, hence the minus 1: with 5 left and 2 won the
    // total is 6. Every landing reports this same total, so the first one raises the count and the
    // later ones repeat it.
    const std::int64_t total = freeSpins + duze->WonFreeSpins() - 1;
    const auto target = spinButtonTransform->WorldRect().center();
    for (std::size_t i = 0; i < flying.size(); ++i) {
        if (i > 0) co_await platform::WaitSeconds{FlightInterval};
        const auto& from = flying[i]->rectTransform();
        auto copy = wiring->SymbolView().Instantiate(container->gameObject().ref());
        auto& rect = copy->rectTransform();
        rect.SetAnchors(from.anchorMin(), from.anchorMax());
        rect.SetPivot(from.pivot());
        rect.SetSizeDelta(from.sizeDelta());
        rect.SetLocalScale(from.localScale());
        copy->OverrideStartSize(flying[i]->StartSize());
        copy->Init(flying[i]->SymbolInstance());
        // Set after the anchors and pivot, because the position is that of the pivot.
        rect.SetPosition(from.position());
        // The pivot's offset from the centre, so that the copy's centre lands on the button's.
        const auto centre = rect.WorldRect().center();
        const auto place = rect.position();
        const platform::Vector3 end{target.x + (place.x - centre.x), target.y + (place.y - centre.y), place.z};
        platform::MoveTo(rect, end, FlightDuration)
            .SetEase(platform::Ease::InSine)
            .OnComplete([this, total, copy] {
                NotifyFreeSpinsCountUpdated(total);
                if (copy) platform::GameObject::Destroy(copy->gameObject().ref());
            })
            .SetTarget(*this);
        // The delay of 0.6 s plus 0.15 s of shrinking ends together with the 0.75 s move. This
        // tween targets the copy, so it must be made after copy->Init, whose instant SetSticky
        // kills the tweens targeted at the view.
        platform::ScaleTo(rect, 0, FlightShrinkDuration)
            .SetDelay(FlightShrinkStart)
            .SetEase(platform::Ease::InOutSine)
            .SetTarget(*copy);
    }
    // Lets the last copy land. Three symbols start at 0, 0.15 and 0.3 s, so the whole flight takes
    // 1.05 s.
    co_await platform::WaitSeconds{FlightDuration};
}

// freeSpinsCount includes the spin being played: 0 means a paid round and 1 the last free spin.
Routine DuzeDovoriSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                        std::int64_t freeSpinsCount) {
    const auto* duze = dynamic_cast<const DuzeDovoriRoundResult*>(round.get());
    const auto* bonus = duze != nullptr ? duze->BonusGameRoundResults() : nullptr;
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    // UpdateStickyWilds needs the copies from earlier spins in DisplayedSymbols to recognise them.
    UpdateVisibleSymbols();
    if (reelsAnimationController) {
        // Draw effects are on only for paid rounds.
        reelsAnimationController->ChangeDrawEffectsEnabledState(freeSpinsCount == 0);
        co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    }
    if (bonus != nullptr) {
        co_await UpdateStickyWilds(*bonus);
        // Only this refresh puts the new copies into DisplayedSymbols. Without it
        // UpdateStickyWildMultipliers would meet the views beneath them, which are not sticky, and
        // the new wilds would get no multiplier picture.
        UpdateVisibleSymbols();
        co_await UpdateStickyWildMultipliers(bonus->RowMultipliers());
    }
    UpdateVisibleSymbols();
    co_await ShowLineHits(round->LineHitResults);
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);

    const bool wonFreeSpins = round->WonFreeSpins() > 0;
    const auto* controller = dynamic_cast<const DuzeDovoriSlotController*>(SlotController());
    // The strips change only after this round's draw and hits have been shown. The fade is not
    // awaited and runs alongside what follows.
    if (freeSpinsCount == 0 && wonFreeSpins) {
        if (bonusGameBackgroundImage) platform::FadeTo(*bonusGameBackgroundImage, 1, BackgroundFadeDuration);
        if (controller) OverrideSymbolsProviderForAllReels(controller->BonusGameSymbolsProvider());
    }
    // A last free spin that wins more spins stays in the bonus look. The copies are removed only
    // here, after the line hits, because those are shown on them.
    if (freeSpinsCount == 1 && !wonFreeSpins) {
        if (bonusGameBackgroundImage) platform::FadeTo(*bonusGameBackgroundImage, 0, BackgroundFadeDuration);
        if (controller) OverrideSymbolsProviderForAllReels(controller->SymbolsProvider());
        UnsetAllSymbolsSticky();
    }
    co_await ShowFreeSpinsFlyingAnimation(round, freeSpinsCount);
}

}  // namespace game
