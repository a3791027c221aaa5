/*
 * Plays one finished round as a chain of coroutines; the outcome is already in the round result
 * and nothing here decides it. RoundSimulationResultAnimation awaits each stage in turn: reels,
 * scatters, bonus screen, bonus effects, line hits and the closing of the bonus game. The stages
 * share _isInBonusGameMode, set and cleared by the two TryTo routines, and _multipliersList, which
 * holds the previous round's reel multipliers until the effects have compared against it.
 * UpdateVisibleSymbols must run once the reels have stopped, since the later stages work on the
 * views it collects. Between rounds, the same multiplier list gives badges to symbols as they join
 * the reels.
 */
#include "slots/machines/VivevArerez/ui/VivevArerezSlotUI.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "foundation/sound/SoundController.h"
#include "platform/services/Log.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "slots/engine/SlotUtils.h"
#include "slots/machines/VivevArerez/VivevArerezSlotController.h"
#include "slots/presentation/reels/BaseReel.h"

namespace game {

using platform::Routine;
using platform::Vector3;

namespace {

float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// Spherical interpolation about the origin: the direction turns at a steady rate while the length
// changes linearly; straight when either end is the origin.
Vector3 Slerp(Vector3 a, Vector3 b, float t) {
    const float la = Length(a);
    const float lb = Length(b);
    // A zero-length end has no direction to turn from, and dividing by its length below would
    // fail.
    if (la < 1e-6f || lb < 1e-6f) return platform::Lerp(a, b, t);
    // Rounding can push the cosine slightly past 1, where acos returns NaN.
    const float cosine = std::clamp((a.x * b.x + a.y * b.y + a.z * b.z) / (la * lb), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    // For nearly parallel vectors sin(angle) approaches zero and the weights below would blow up;
    // a straight line is indistinguishable there.
    if (angle < 1e-4f) return platform::Lerp(a, b, t);
    const float sa = std::sin((1 - t) * angle) / std::sin(angle);
    const float sb = std::sin(t * angle) / std::sin(angle);
    // Direction and length are blended apart. Halfway from (1, 0, 0) to (0, 2, 0) the direction is
    // at 45 degrees and the length 1.5, which gives about (1.06, 1.06, 0).
    const float length = platform::Lerp(la, lb, t);
    const Vector3 direction{(a.x / la) * sa + (b.x / lb) * sb, (a.y / la) * sa + (b.y / lb) * sb,
                            (a.z / la) * sa + (b.z / lb) * sb};
    const float dl = Length(direction);
    return dl > 0 ? Vector3{direction.x / dl * length, direction.y / dl * length, direction.z / dl * length}
                  : platform::Lerp(a, b, t);
}

// Uses the middle of the world rectangle rather than the position, because a symbol's pivot is on
// its top edge. A null rectangle gives the origin.
Vector3 CentreOf(const platform::Ref<platform::RectTransform>& rect) {
    if (!rect) return {};
    const auto world = rect->WorldRect();
    return Vector3(world.center());
}

}  // namespace

void VivevArerezSlotUI::Awake() {
    BaseSlotUI::Awake();
    // The animation controller is read here, so it has to be assigned before the UI wakes.
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
    const auto& reels = Reels();
    for (std::size_t i = 0; i < reels.size(); ++i) {
        if (!reels[i]) continue;
        // The event delivers only the view, so each subscription carries the index of its reel.
        const auto index = static_cast<std::int32_t>(i);
        _reelSubscriptions.push_back(reels[i]->OnSymbolInstantiatedObservable().Subscribe(
            [this, index](const platform::Ref<KVSlotSymbolView>& view) { OnSymbolAddedToReel(view, index); }));
    }
}

void VivevArerezSlotUI::OnDestroy() {
    // The callbacks hold a raw this, so they are cut off before the base class tears down.
    for (auto& subscription : _reelSubscriptions) subscription.Dispose();
    _reelSubscriptions.clear();
    BaseSlotUI::OnDestroy();
}

void VivevArerezSlotUI::OnSymbolAddedToReel(const platform::Ref<KVSlotSymbolView>& view, std::int32_t reel) {
    auto* symbol = dynamic_cast<VivevArerezSymbolView*>(view.get());
    if (symbol == nullptr) return;
    // A reel outside the list counts as multiplier 1, which hides the badge. An empty list
    // therefore means a machine without badges.
    const std::int32_t m = reel >= 0 && static_cast<std::size_t>(reel) < _multipliersList.size()
                               ? _multipliersList[static_cast<std::size_t>(reel)]
                               : 1;
    symbol->ChangeMultiplierVisibility(m > 1);
    symbol->UpdateMultiplier(m);
}

void VivevArerezSlotUI::OnLineHit(const HitInfo& hitInfo) {
    BaseSlotUI::OnLineHit(hitInfo);
    if (!lineHitLightImage) return;
    // Two yoyo loops of 0.2 seconds: up to full and back to the starting alpha, 0.4 seconds in
    // all.
    platform::FadeTo(*lineHitLightImage, 1, 0.2)
        .SetLoops(2, platform::LoopType::Yoyo)
        .SetEase(platform::Ease::OutSine)
        .SetTarget(*this);
}

void VivevArerezSlotUI::UpdateVisibleSymbols() {
    TakeDisplayedSymbolsFromReels();
    _cyberSymbols.clear();
    for (const auto& reel : DisplayedSymbols) {
        // Adds an entry for every reel, even one with no matching view, so the outer index remains
        // the reel index. The inner index only counts matching views and is not a row.
        auto& views = _cyberSymbols.emplace_back();
        for (const auto& view : reel)
            if (auto* symbol = dynamic_cast<VivevArerezSymbolView*>(view.get())) views.emplace_back(symbol->GetComponent<VivevArerezSymbolView>());
    }
}

void VivevArerezSlotUI::UpdateMultipliersList(const VivevArerezRoundResult& round) {
    const auto* bonus = round.BonusGameResult();
    // A round without a bonus result empties the list, which puts every reel back to 1.
    _multipliersList = bonus ? bonus->ReelMultipliers() : std::vector<std::int32_t>{};
}

void VivevArerezSlotUI::ResetMultipliersListIfNotInBonusGameMode() {
    if (!_isInBonusGameMode) _multipliersList.clear();
}

// Starts one particle flight and returns its tween, so a caller can wait for it or attach a
// completion step. With useSlerp the path bends around the world origin; otherwise it is straight.
platform::Tween VivevArerezSlotUI::ShowFlyingBonusSymbolsAnimation(Vector3 start, Vector3 target, float duration,
                                                                   bool useSlerp) {
    auto object = platform::GameObject::Create("FlyingBonusSymbol", flyingBonusSymbolParticlesContainer);
    auto rect = object->AddComponent<platform::RectTransform>();
    auto effect = object->AddComponent<platform::ParticleSystem>();
    _flights.push_back({start, target, platform::Time::time()});
    return platform::Tweens::Value(0, 1, duration,
                                   [rect, start, target, useSlerp](float t) {
                                       if (!rect) return;
                                       rect->SetPosition(useSlerp ? Slerp(start, target, t)
                                                                  : platform::Lerp(start, target, std::clamp(t, 0.0f, 1.0f)));
                                   })
        .SetEase(platform::Ease::Linear)
        .SetTarget(*this)
        .OnStart([rect, effect, start] {
            if (rect) rect->SetPosition(start);
            if (effect) effect->Play();
        })
        .OnKill([object] {
            if (object) platform::GameObject::Destroy(object);
        });
}

// The round is taken by value so that this coroutine shares ownership across its waits; presented,
// and the references passed to the inner routines, point into it. freeSpinsCount is the number
// before this spin is used up.
Routine VivevArerezSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                         std::int64_t freeSpinsCount) {
    const auto* presented = dynamic_cast<const VivevArerezRoundResult*>(round.get());
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) {
        // The bonus flag still has its value from before this round, so the round that triggers
        // the bonus game plays its trigger effects.
        reelsAnimationController->ChangeDrawEffectsEnabledState(!_isInBonusGameMode);
        co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    }
    UpdateVisibleSymbols();
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
    const std::int64_t scatterSpins = KvSlotExtensionMethods::GetWonFreeSpins(round->ScatterHitResults);
    // With 5 free spins left and 10 won the display goes to 14, as this spin is used up. From a
    // count of 0 nothing is deducted and it shows 10.
    NotifyFreeSpinsCountUpdated(freeSpinsCount != 0 ? freeSpinsCount + scatterSpins - 1 : scatterSpins);
    // A round of any other result type gets only the scatters and the line hits.
    if (presented == nullptr) {
        co_await ShowLineHits(round->LineHitResults);
        co_return;
    }
    co_await TryToShowBonusScreen(*presented);
    CanChangeTimeScale = true;
    co_await ShowBonusGameEffects(freeSpinsCount, *presented);
    co_await ShowLineHits(round->LineHitResults);
    LockAcceleration();
    co_await TryToHideBonusGameScreen(freeSpinsCount, *presented);
    // Comes after the effects, which find the changed reel by comparing with the old list. Symbols
    // that join the reels in the next spin then take the new multipliers.
    UpdateMultipliersList(*presented);
    if (_isInBonusGameMode) {
        const auto* bonus = presented->BonusGameResult();
        if (bonus && !bonus->CheckpointsReached().empty())
            AllCheckpointsReached = bonus->CheckpointsReached().back() ==
                                    VivevArerezConfiguration::BonusGame::BonusPointsCheckpoints.back();
    }
    // Runs after the attempt to hide the screen, so the round that ends the bonus game also clears
    // the multipliers and later symbols carry no badge.
    ResetMultipliersListIfNotInBonusGameMode();
}

Routine VivevArerezSlotUI::TryToShowBonusScreen(const VivevArerezRoundResult& round) {
    // The flag lets the opening happen once per bonus game; a trigger during the bonus game does
    // not slide the screen in again.
    if (_isInBonusGameMode || !round.IsBonusGameTriggered) co_return;
    _isInBonusGameMode = true;
    if (auto* controller = dynamic_cast<VivevArerezSlotController*>(SlotController()))
        OverrideSymbolsProviderForAllReels(controller->BonusGameSymbolsProvider());
    // The music is the sound manager\'s; a machine shown without one (a test) plays on silently.
    if (SoundController::instanceExists()) SoundController::ChangeBackgroundMusic(bonusBGM);
    if (bonusScreen) co_await bonusScreen->Show();
}

Routine VivevArerezSlotUI::TryToHideBonusGameScreen(std::int64_t freeSpinsCount, const VivevArerezRoundResult& round) {
    // A count of 1 before the spin means this was the last one. If it won further spins, the bonus
    // game goes on.
    if (!_isInBonusGameMode || freeSpinsCount != 1 || round.WonFreeSpins() != 0) co_return;
    _isInBonusGameMode = false;
    if (auto* controller = SlotController()) OverrideSymbolsProviderForAllReels(controller->SymbolsProvider());
    if (SoundController::instanceExists()) SoundController::ChangeBackgroundMusicToSceneDefault();
    if (bonusScreen) co_await bonusScreen->Hide();
    if (reelLightsController) reelLightsController->ResetAllLights();
}

Routine VivevArerezSlotUI::ShowBonusGameEffects(std::int64_t freeSpinsCount, const VivevArerezRoundResult& round) {
    if (!_isInBonusGameMode) co_return;
    const auto* bonus = round.BonusGameResult();
    // The flights light the screen one by one; the call after them then sets the total from the
    // result.
    co_await ShowBonusSymbolHitAnimation(bonus);
    if (bonusScreen)
        bonusScreen->SetBonusPoints(bonus ? bonus->BonusPoints()
                                          : KvSlotExtensionMethods::GetHitSymbolsCountOfPayoutType(
                                                round.ScatterHitResults, SlotSymbol::KVPayoutType::FREE_SPINS));
    // With no multiplier changed, the count shown after the scatters stands and the rest is
    // skipped.
    if (bonus == nullptr || !bonus->ReelMultipliersChanged()) co_return;
    if (reelLightsController) co_await reelLightsController->ShowDrawAnimation(bonus->ReelMultipliers());
    co_await ShowSymbolMultipliersOnReel(*bonus);
    if (bonusScreen && spinButton) {
        const auto lights = bonusScreen->GetAllScreens();
        // Takes off from the first light, or from the origin when there is none.
        const Vector3 from = lights.empty() || !lights.front() ? Vector3{} : lights.front()->position();
        co_await platform::WaitForTween(
            ShowFlyingBonusSymbolsAnimation(from, CentreOf(spinButton), flyingBonusSymbolParticlesDuration, false));
    }
    // Repeats the earlier count with the round's whole win in place of the scatter spins alone.
    NotifyFreeSpinsCountUpdated(freeSpinsCount != 0 ? freeSpinsCount + round.WonFreeSpins() - 1 : round.WonFreeSpins());
    co_await platform::WaitSeconds{AfterCountWait};
}

Routine VivevArerezSlotUI::ShowBonusSymbolHitAnimation(const VivevArerezBonusGameResult* bonus) {
    std::vector<VivevArerezBonusSymbolView*> views;
    for (const auto& reel : DisplayedSymbols)
        for (const auto& view : reel)
            if (view && view->Symbol() && view->Symbol()->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS)
                if (auto* bonusView = dynamic_cast<VivevArerezBonusSymbolView*>(view.get())) views.push_back(bonusView);
    // Only as many symbols fly as there were points added: with three symbols showing and one
    // point added, the first in reel order flies. Without a bonus result they all do.
    if (bonus != nullptr && views.size() > static_cast<std::size_t>(bonus->AddedBonusPoints()))
        views.resize(static_cast<std::size_t>(std::max(0, bonus->AddedBonusPoints())));
    if (views.empty() || !bonusScreen) co_return;
    const auto targets = bonusScreen->GetNextDisabledScreens(static_cast<std::int32_t>(views.size()));
    std::vector<platform::Tween> running;
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (targets.empty()) {
            platform::Log::Warning("Target screen transform not found. i=" + std::to_string(i) + ", bonusSymbolsCount=" +
                                 std::to_string(views.size()) + ", screensCount=" + std::to_string(targets.size()));
            continue;
        }
        // When lights run short the remaining symbols share the last one: three symbols and two
        // targets use targets 0, 1 and 1.
        const auto& target = targets[std::min(i, targets.size() - 1)];
        auto* view = views[i];
        const Vector3 from = CentreOf(view->GetComponent<platform::RectTransform>());
        const Vector3 to = target ? target->position() : Vector3{};
        auto sequence = platform::Tweens::NewSequence();
        // At the default interval the symbols set off at 0, 0.15 and 0.3 seconds.
        sequence.SetDelay(flyingBonusSymbolParticlesInterval * static_cast<float>(i));
        sequence.Append(view->ShowBonusHitAnimation());
        auto screen = bonusScreen;
        const float duration = flyingBonusSymbolParticlesDuration;
        sequence.AppendCallback([this, from, to, duration, screen] {
            ShowFlyingBonusSymbolsAnimation(from, to, duration, true).OnComplete([screen] {
                if (screen) screen->LightUpNextScreen();
            });
        });
        // The callback only launches the flight, so this interval keeps the sequence open while it
        // is in the air. Without it the wait below would end before the symbols land.
        sequence.AppendInterval(duration);
        sequence.SetTarget(*this);
        running.push_back(sequence);
    }
    // The sequences run side by side, so waiting for them in turn takes as long as the slowest and
    // not their sum.
    for (const auto& tween : running) co_await platform::WaitForTween(tween);
}

Routine VivevArerezSlotUI::ShowSymbolMultipliersOnReel(const VivevArerezBonusGameResult& bonus) {
    const auto& multipliers = bonus.ReelMultipliers();
    // The size stands for no reel found.
    std::size_t reel = multipliers.size();
    for (std::size_t i = 0; i < multipliers.size(); ++i) {
        // A reel missing from the old list compares as -1, so any multiplier above 1 counts as
        // new. From {1, 1, 1} to {1, 2, 1} the search stops at reel 1; only the first changed reel
        // is animated.
        const std::int32_t previous = i < _multipliersList.size() ? _multipliersList[i] : -1;
        if (multipliers[i] > 1 && multipliers[i] != previous) {
            reel = i;
            break;
        }
    }
    if (reel >= multipliers.size() || reel >= _cyberSymbols.size()) co_return;
    std::vector<platform::Tween> running;
    for (std::size_t k = 0; k < _cyberSymbols[reel].size(); ++k) {
        const auto& view = _cyberSymbols[reel][k];
        if (!view) continue;
        view->UpdateMultiplier(multipliers[reel]);
        // Badges start one after another down the reel, at 0, 0.33 and 0.66 seconds for three
        // symbols.
        running.push_back(view->ShowMultiplierAnimated().SetDelay(BadgeInterval * static_cast<float>(k)));
    }
    for (const auto& tween : running) co_await platform::WaitForTween(tween);
    co_await platform::WaitSeconds{AfterBadgesWait};
}

}  // namespace game
