/*
 * Plays a finished round as a chain of coroutines, with RoundSimulationResultAnimation awaiting
 * each stage in turn. The stages share _overlays, indexed by reel: ShowPvpExpansions fills it, and
 * dimming, hiding of symbol views and the wall celebration read it. It stays filled after the
 * round, so the panels remain on screen until the next round calls RemoveOverlays. Each coroutine
 * that goes on using the component after a wait holds a reference to it and tests that first,
 * since the scene may be gone by then.
 */
#include "slots/machines/Varnhold/ui/VarnholdSlotUi.h"

#include <algorithm>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/services/Browser.h"
#include "platform/services/Random.h"
#include "slots/machines/Varnhold/VarnholdConfiguration.h"
#include "slots/machines/Varnhold/VarnholdSlotController.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

using platform::Ref;
using platform::Routine;
using Overlay = SlotVarnholdPvPSymbolExpandAnimation;

void VarnholdSlotUi::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void VarnholdSlotUi::Start() {
    BaseSlotUI::Start();
    if (!partnerButton) return;
    // The address is read on the click, not at start, so the configuration need not be present yet
    // when the handler is attached. The handler captures this, so the subscription is bound to the
    // component's lifetime.
    partnerButton->onClick()
        .Subscribe([this](platform::Unit) {
            const auto* config = dynamic_cast<const VarnholdConfiguration*>(Configuration());
            if (config != nullptr && !config->PartnerHomePage().empty())
                platform::Engine::Current().Service<platform::Browser>().OpenURL(config->PartnerHomePage());
        })
        .AddTo(*this);
}

void VarnholdSlotUi::OnLineHit(const HitInfo& hitInfo) {
    BaseSlotUI::OnLineHit(hitInfo);
    DimOverlaysOutside(hitInfo);
}

// The first part of a cell is its reel. With overlays on reels 1 and 4 and a hit on reels 0, 1 and
// 2, only the overlay on reel 4 dims. A hit without cells would dim every overlay.
void VarnholdSlotUi::DimOverlaysOutside(const HitInfo& hitInfo) {
    const auto& cells = hitInfo.HitPositions();
    for (std::size_t reel = 0; reel < _overlays.size(); ++reel) {
        if (!_overlays[reel]) continue;
        const bool crossed = std::any_of(cells.begin(), cells.end(),
                                         [reel](const SlotPosition& cell) { return cell.first == static_cast<std::int32_t>(reel); });
        if (!crossed) _overlays[reel]->Dim(hitInfo.AnimationDuration());
    }
}

// Remove fades over time on the overlay's own object, so the list can be emptied at once while the
// panels are still visible.
void VarnholdSlotUi::RemoveOverlays() {
    for (const auto& overlay : _overlays)
        if (overlay) overlay->Remove();
    _overlays.clear();
}

// Touches only reels that have an overlay, so hiding and showing again must both happen while
// _overlays holds the same round. In a round without expansion the list is empty and this does
// nothing.
void VarnholdSlotUi::SetReelViewsVisible(bool visible) {
    for (std::size_t reel = 0; reel < _overlays.size() && reel < DisplayedSymbols.size(); ++reel) {
        if (!_overlays[reel]) continue;
        for (const auto& view : DisplayedSymbols[reel])
            if (view) view->gameObject().SetActive(visible);
    }
}

Routine VarnholdSlotUi::ShowPvpExpansions(const VarnholdRoundResult& round) {
    const auto self = RefAs<VarnholdSlotUi>();
    const auto& duels = *round.ReelsMultipliers();
    const auto size = SymbolSize();
    const auto rows = round.FirstDraw.empty() ? 0 : static_cast<std::int32_t>(round.FirstDraw[0].size());
    auto& random = platform::Engine::Current().Service<platform::Random>();
    for (std::size_t reel = 0; reel < duels.size(); ++reel) {
        // A skipped reel keeps its empty entry in _overlays, so the index still equals the reel
        // number.
        if (!duels[reel] || !pvpSymbolExpandAnimContainer) continue;
        const auto& duel = *duels[reel];
        auto overlay = pvpSymbolExpandAnimation.Instantiate(pvpSymbolExpandAnimContainer->gameObject().ref());
        if (!overlay) continue;
        const auto [x, y] = duel.PvPSymbolPosition;
        // A negative coordinate becomes a huge unsigned number and fails the same test as one that
        // is too large. The overlay then keeps the x its template gave it.
        if (static_cast<std::size_t>(x) < DisplayedSymbols.size() &&
            static_cast<std::size_t>(y) < DisplayedSymbols[static_cast<std::size_t>(x)].size())
            if (const auto& view = DisplayedSymbols[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                view && overlay->root) {
                // Only x is taken from the symbol's view; y stays, so the panel keeps hanging from
                // the top of the reels.
                auto position = overlay->root->position();
                position.x = view->rectTransform().position().x;
                overlay->root->SetPosition(position);
            }
        const auto side = random.Range(0, 2) == 0 ? Overlay::WinnerSide::TOP : Overlay::WinnerSide::BOTTOM;
        overlay->Init(side, duel.WinningMultiplier, duel.LoosingMultiplier, size, y, rows);
        _overlays[reel] = overlay;
        // Waits for the opening and a pause before the next duel: with the default lengths 1.2 +
        // 0.3 = 1.5 seconds each, so three duels take 4.5 seconds.
        co_await platform::WaitSeconds{overlay->ExpandAnimationDuration() + PauseBetweenExpansions};
        if (!self) co_return;
    }
}

// A sweep over the overlays, then two flashes of all together. With five overlays at the default
// 0.2 seconds, the sweep takes 4 x 0.1 + 0.2 = 0.6, the joint flashes 0.4 and the tail 0.3, in all
// 1.3 seconds. Acceleration is locked at the start and CanChangeTimeScale is set again only after
// the tail.
Routine VarnholdSlotUi::PlayWallCelebration() {
    const auto self = RefAs<VarnholdSlotUi>();
    ++_wallCelebrations;
    LockAcceleration();
    std::vector<Ref<Overlay>> overlays;
    for (const auto& overlay : _overlays)
        if (overlay) overlays.push_back(overlay);
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        SoundsExtensions::PlaySound(highlightSound);
        overlays[i]->Flash();
        const float duration = overlays[i]->highlightTransitionAnimationDuration;
        // Half a flash between neighbours makes them overlap into a wave; the last gets its full
        // length so that the joint flashes start after it.
        co_await platform::WaitSeconds{i + 1 == overlays.size() ? duration : duration / 2};
        if (!self) co_return;
    }
    for (int flash = 0; flash < 2; ++flash) {
        SoundsExtensions::PlaySound(highlightSound);
        float duration = 0;
        for (const auto& overlay : overlays)
            if (overlay) {
                overlay->Flash();
                duration = overlay->highlightTransitionAnimationDuration;
            }
        co_await platform::WaitSeconds{duration};
        if (!self) co_return;
    }
    co_await platform::WaitSeconds{WallCelebrationTail};
    if (!self) co_return;
    CanChangeTimeScale = true;
}

// The round is held by value, so the coroutine keeps it alive across its waits; presented, duels
// and the reference given to ShowPvpExpansions all point into it.
Routine VarnholdSlotUi::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                      std::int64_t freeSpinsCount) {
    const auto self = RefAs<VarnholdSlotUi>();
    RemoveOverlays();
    const auto* presented = dynamic_cast<const VarnholdRoundResult*>(round.get());
    if (presented == nullptr) {
        co_await PresentPlainRound(round, freeSpinsCount, reelsAnimationController.get(), true);
        co_return;
    }
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) {
        co_await reelsAnimationController->ShowReelsAnimation(presented->FirstDraw, std::nullopt);
        if (!self) co_return;
    }
    // Has to follow the reels' stop and precede the expansions, which look up the symbol views in
    // DisplayedSymbols.
    TakeDisplayedSymbolsFromReels();
    bool wall = false;
    if (const auto* duels = presented->ReelsMultipliers(); duels != nullptr && presented->ExpandPvpSymbols) {
        // One empty entry per reel is needed up front, because ShowPvpExpansions assigns by index.
        _overlays.assign(duels->size(), {});
        co_await ShowPvpExpansions(*presented);
        if (!self) co_return;
        SetReelViewsVisible(false);
        // A wall means every reel has a duel: 5 duels on 5 reels count, 4 do not.
        wall = presented->DuelsCount() == static_cast<std::int32_t>(duels->size());
        if (wall) {
            co_await PlayWallCelebration();
            if (!self) co_return;
        }
    }
    if (!wall) {
        co_await ShowLineHits(presented->LineHitResults);
        if (!self) co_return;
        co_await ShowScatterSymbolHits(presented->ScatterHitResults, SlotSymbol::KVPayoutType::COINS);
        if (!self) co_return;
        co_await ShowScatterFreeSpinHits(presented->ScatterHitResults);
        if (!self) co_return;
    }
    // Must run before the next round clears _overlays, which tells it which reels were hidden.
    SetReelViewsVisible(true);
    if (const auto* controller = dynamic_cast<const VarnholdSlotController*>(SlotController()))
        SwitchReelsForFreeSpins(*presented, freeSpinsCount, controller->BonusGameSymbolsProvider(), controller->SymbolsProvider());
}

}  // namespace game
