/*
 * Plays a round as a chain of awaited routines: the reels stop, line and scatter hits are shown,
 * and a round with a bonus game goes on into its respins and back out. Two lists carry the wilds:
 * _currentWilds dresses the views the reels make and is replaced before each stop, while
 * _stickyWilds collects the overlays until the switch out destroys them. The switch in runs beside
 * the announcement, and _switchingIn keeps the switch out behind it. Routines test self after a
 * wait, because the UI can be gone by then.
 */
#include "slots/machines/DaDadaDaraduvur/ui/DaDadaDaraduvurSlotUI.h"

#include <cmath>

#include "foundation/extensions/RectTransformExtensions.h"
#include "foundation/sound/SoundController.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/UiTweens.h"
#include "slots/machines/common/OverlaysOnLines.h"

namespace game {

using platform::Ref;
using platform::Routine;

void DaDadaDaraduvurSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
    // The callbacks capture this, so the subscriptions are kept and disposed in OnDestroy; a reel
    // that outlived the UI would otherwise call into a destroyed object.
    for (const auto& reel : Reels())
        if (reel)
            _reelSubscriptions.push_back(reel->OnSymbolInstantiatedObservable().Subscribe(
                [this](const Ref<KVSlotSymbolView>& view) { OnSymbolInstantiated(view); }));
}

void DaDadaDaraduvurSlotUI::OnDestroy() {
    for (auto& subscription : _reelSubscriptions) subscription.Dispose();
    _reelSubscriptions.clear();
    BaseSlotUI::OnDestroy();
}

// Finds the wild by its symbol instance's serial, not by its cell, so _currentWilds must hold the
// round's wilds before the reels start making views. Other symbols, wilds without an instance and
// serials not in the list are left as they are.
void DaDadaDaraduvurSlotUI::OnSymbolInstantiated(const Ref<KVSlotSymbolView>& view) {
    auto* wild = dynamic_cast<NoMoreChrismtasWildSymbolView*>(view.get());
    if (wild == nullptr || wild->SymbolInstance().IsEmpty()) return;
    for (const auto& info : _currentWilds)
        if (info.InstanceId == wild->SymbolInstance().Serial()) {
            wild->SetVariant(info.SymbolSprite(), info.Multiplier);
            return;
        }
}

void DaDadaDaraduvurSlotUI::UpdateFreespins(std::int32_t respinsLeft) {
    if (respinsLeft == 3) {
        // Crystals already at full size, within 0.0001, get no tween.
        for (const auto& crystal : freeSpinsCrystals)
            if (crystal && std::abs(crystal->localScale().x - 1.0f) > 1e-4f) platform::ScaleTo(*crystal, 1.0f, CrystalReturnDuration).SetTarget(*crystal);
        return;
    }
    // The count doubles as the index of the crystal to shrink: going from 3 to 2 shrinks crystal
    // 2, then 1, then 0. A count outside the list changes nothing.
    if (respinsLeft < 0 || static_cast<std::size_t>(respinsLeft) >= freeSpinsCrystals.size()) return;
    if (const auto& crystal = freeSpinsCrystals[static_cast<std::size_t>(respinsLeft)])
        platform::ScaleTo(*crystal, 0.0f, CrystalShrinkDuration).SetTarget(*crystal);
}

// Adds overlays to those already lying on the layer, so it is called once with the initial wilds
// and then with just the new ones of each respin.
void DaDadaDaraduvurSlotUI::SpawnStickyWilds(const std::vector<WildMultiplierInfo>& wilds) {
    if (!stickyLayer) return;
    const auto size = SymbolSize();
    for (const auto& wild : wilds) {
        auto view = wildTemplate.Instantiate(stickyLayer->gameObject().ref());
        if (!view) continue;
        auto& rect = view->rectTransform();
        // With centred anchors and pivot the position set below is an offset from the layer's
        // centre. For cells of 100 by 100, cell (0, 0) lands at (-200, 150) and cell (4, 3) at
        // (200, -150).
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        RectTransformExtensions::SetPivotInPlace(&rect, {0.5f, 0.5f});
        view->InitializeStickyWildSymbol(wild.SymbolPosition, size.x, size.y);
        view->SetVariant(wild.SymbolSprite(), wild.Multiplier);
        view->ShowBackground();
        // Centres a grid of 5 reels and 4 rows on the layer's origin.
        rect.SetAnchoredPosition({size.x * static_cast<float>(wild.SymbolPosition.first - 2),
                                  -size.y * (static_cast<float>(wild.SymbolPosition.second) - 1.5f)});
        _stickyWilds.push_back(view);
        view->EnterWithAnimation();
    }
}

// Line hits animate the views in DisplayedSymbols, so the overlays take the places of the reel
// views they cover while the hits are shown.
Routine DaDadaDaraduvurSlotUI::ShowLineHitsOverStickyWilds(const std::vector<KVSlotLinesHitResult>& hits) {
    const auto self = RefAs<DaDadaDaraduvurSlotUI>();
    // A full copy, because the grid itself is changed next; it is put back once the hits are over.
    const SymbolViewsGrid saved = DisplayedSymbols;
    PutOverlaysOnLines(DisplayedSymbols, hits, [this](SlotPosition cell) {
        for (const auto& sticky : _stickyWilds)
            if (sticky && sticky->SymbolPosition == cell) return Ref<KVSlotSymbolView>(sticky);
        return Ref<KVSlotSymbolView>();
    });
    co_await ShowLineHits(hits);
    if (self) DisplayedSymbols = saved;
}

Routine DaDadaDaraduvurSlotUI::SwitchBonusGame(bool on) {
    const auto self = RefAs<DaDadaDaraduvurSlotUI>();
    if (on) {
        // Set ahead of the 2 s wait, so a switch out that begins in the meantime sees it and holds
        // back.
        _switchingIn = true;
        co_await platform::WaitSeconds{SwitchInDelay};
    } else {
        // The switch out never overtakes a switch in that is still waiting.
        platform::WaitUntil switchedIn{[self] { return !self || !self->_switchingIn; }};
        // The condition also ends when the UI is gone, as nothing would clear the flag then; hence
        // the test right after it.
        co_await switchedIn;
        if (!self) co_return;
        if (auto container = EffectsContainer()) bonusGameSwitchEffect.Instantiate(container->gameObject().ref());
        co_await platform::WaitSeconds{SwitchOutDelay};
    }
    if (!self) co_return;
    if (SoundController::instanceExists()) {
        if (on && bonusGameSoundtrack)
            SoundController::ChangeBackgroundMusic(bonusGameSoundtrack);
        else if (!on)
            SoundController::ChangeBackgroundMusicToSceneDefault();
    }
    if (reelsAnimationController) reelsAnimationController->SwitchLastSpecialSymbolDrawEffect();
    for (const auto& object : {bonusGameBackground, bonusGameFrame, bonusGameFrameBackground, bonusGameForeground})
        if (object) object->SetActive(on);
    for (const auto& object : {normalGameBackground, normalGameFrame, normalGameFrameBackground})
        if (object) object->SetActive(!on);
    // From here the flag agrees with the objects just switched.
    _inBonusScenery = on;
    if (on) {
        // Cleared only after the bonus scenery is in place, which releases a waiting switch out.
        _switchingIn = false;
        co_return;
    }
    for (const auto& view : _stickyWilds)
        if (view) platform::GameObject::Destroy(view->gameObject().ref());
    // Emptied along with the destroyed views, so the next bonus game does not search or destroy
    // them again.
    _stickyWilds.clear();
}

// Holds the bonus by reference across its waits, so the caller must keep the round alive until
// this routine ends.
Routine DaDadaDaraduvurSlotUI::PlayBonusGame(const DaDadaDaraduvurBonusGameResult& bonus) {
    const auto self = RefAs<DaDadaDaraduvurSlotUI>();
    SpawnStickyWilds(bonus.InitialStickyWilds);
    UpdateFreespins(3);
    for (const auto& round : bonus.BonusRounds) {
        // Replaced before the reels move, since the views made during this stop look themselves up
        // here.
        _currentWilds = round.StickyWildsAdded;
        if (reelsAnimationController) {
            co_await reelsAnimationController->ShowReelsAnimation(round.SymbolsDraw, std::nullopt);
            if (!self) co_return;
        }
        UpdateFreespins(round.RespinsLeft);
        UpdateVisibleSymbols();
        // The overlays come after the stop, when the reels already show the wilds beneath them.
        SpawnStickyWilds(round.StickyWildsAdded);
        // Slightly longer than the views' default fade of 0.3 s, so new overlays are normally
        // opaque before the hits start.
        co_await platform::WaitSeconds{NewWildsPause};
        if (!self) co_return;
        co_await ShowLineHitsOverStickyWilds(round.LineHitResults);
        if (!self) co_return;
    }
    co_await SwitchBonusGame(false);
}

// Takes the shared pointer by value, which keeps the round, and the bonus inside it, alive through
// every wait.
Routine DaDadaDaraduvurSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                             std::int64_t freeSpinsCount) {
    const auto self = RefAs<DaDadaDaraduvurSlotUI>();
    const auto* presented = dynamic_cast<const DaDadaDaraduvurRoundResult*>(round.get());
    if (presented == nullptr) {
        co_await PresentPlainRound(round, freeSpinsCount, reelsAnimationController.get(), false);
        co_return;
    }
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    _currentWilds = presented->MultipliersInfo;
    if (reelsAnimationController) {
        co_await reelsAnimationController->ShowReelsAnimation(presented->FirstDraw, std::nullopt);
        if (!self) co_return;
    }
    UpdateVisibleSymbols();
    co_await ShowLineHits(presented->LineHitResults);
    if (!self) co_return;
    co_await ShowScatterFreeSpinHits(presented->ScatterHitResults);
    if (!self) co_return;
    const auto* bonus = presented->BonusGameResult();
    if (bonus == nullptr) co_return;
    // Started without being awaited, so its 2 s run during the announcement. If the announcement
    // is shorter, the respins start in the normal scenery and only the switch out waits for it.
    StartRoutine(SwitchBonusGame(true));
    co_await TryToShowFreeSpinsEffect();
    if (!self) co_return;
    co_await PlayBonusGame(*bonus);
}

}  // namespace game
