/*
 * Presents a round step by step: reels, wall badge, line hits, scatter hits, flying free-spin
 * symbols, then the switch of reels. RoundSimulationResultAnimation awaits each step in turn, with
 * FlyFreeSpins as one of them; FocusOnFreeSpinSymbols is a separate effect on the first two reels.
 * The view may be destroyed during a wait, so the coroutines keep a reference to it and test it
 * before they touch members again.
 */
#include "slots/machines/RovovAvivarud/ui/RovovAvivarudSlotUI.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "slots/machines/RovovAvivarud/RovovAvivarudRoundResult.h"
#include "slots/machines/RovovAvivarud/RovovAvivarudSlotController.h"
#include "slots/machines/common/SymbolViewCopies.h"
#include "slots/presentation/presenters/KVSlotLineHitAnimator.h"
#include "slots/presentation/reels/BaseReel.h"

namespace game {
namespace {

bool PaysFreeSpins(const platform::Ref<KVSlotSymbolView>& view) {
    return view && view->Symbol() != nullptr && view->Symbol()->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS;
}

}  // namespace

void RovovAvivarudSlotUI::Start() {
    BaseSlotUI::Start();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
}

void RovovAvivarudSlotUI::OnLineHit(const HitInfo& hitInfo) {
    BaseSlotUI::OnLineHit(hitInfo);
    if (multiplierIndicator && multiplierIndicator->IsVisible()) multiplierIndicator->OnLineHit();
}

platform::Routine RovovAvivarudSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                                     std::int64_t freeSpinsCount) {
    const auto self = RefAs<RovovAvivarudSlotUI>();
    // The round is taken by value, so the coroutine keeps the result alive and this pointer stays
    // valid across the waits.
    const auto* presented = dynamic_cast<const RovovAvivarudRoundResult*>(round.get());
    // Shows one spin fewer than the count passed in; symbols that fly later raise it. With 5
    // passed in the display starts at 4, and the first symbol to land brings it to 5.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    if (!self) co_return;
    TakeDisplayedSymbolsFromReels();
    // The badge comes before the line hits so that OnLineHit can find it visible and animate it
    // with them.
    if (presented != nullptr && presented->IsSymbolWall && multiplierIndicator)
        co_await multiplierIndicator->Show(WallMultiplier);
    if (!self) co_return;
    co_await ShowLineHits(round->LineHitResults);
    if (!self) co_return;
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
    if (!self) co_return;
    // Spins added by the symbols themselves fly, even when a coin scatter hit beside them.
    const bool freeSpinScatterHit =
        std::any_of(round->ScatterHitResults.begin(), round->ScatterHitResults.end(), [](const KVSlotScatterHitResult& hit) {
            return hit.Symbol != nullptr && hit.Symbol->payoutType == SlotSymbol::KVPayoutType::FREE_SPINS;
        });
    // The flight is for spins won without a free-spin scatter hit, which the step above has
    // already presented.
    if (round->WonFreeSpins() > 0 && !freeSpinScatterHit) co_await FlyFreeSpins(freeSpinsCount);
    if (!self) co_return;
    if (multiplierIndicator) co_await multiplierIndicator->Hide();
    if (!self) co_return;
    if (auto* controller = dynamic_cast<RovovAvivarudSlotController*>(SlotController()))
        SwitchReelsForFreeSpins(*round, freeSpinsCount, controller->FreeSpinsSymbolsProvider(), controller->SymbolsProvider());
    for (const auto& reel : Reels())
        if (reel) reel->UpdateReelSymbolsList({});
}

platform::Routine RovovAvivarudSlotUI::FlyFreeSpins(std::int64_t freeSpins) {
    const auto self = RefAs<RovovAvivarudSlotUI>();
    std::vector<platform::Ref<KVSlotSymbolView>> flying;
    for (const auto& reel : Reels())
        if (reel)
            for (const auto& view : reel->VisibleSymbolViews())
                if (PaysFreeSpins(view)) flying.push_back(view);
    const double duration = flyingFreeSpinsAnimDuration;
    // Shared with the tween callbacks, which can still run after this coroutine has ended.
    auto arrived = std::make_shared<std::int64_t>(0);
    // Flights that ended, landed or cut short with their copy: the round goes on once all have.
    auto ended = std::make_shared<std::size_t>(0);
    std::size_t started = 0;
    for (std::size_t i = 0; i < flying.size(); ++i) {
        if (!self) co_return;
        if (i > 0) co_await platform::WaitSeconds{flyingFreeSpinAnimDelay};
        // A view lost during the delay is passed over and not counted in started, so the last wait
        // does not hang on it.
        if (!self || !flying[i]) continue;
        auto copy = CopySymbolView(*this, *flying[i], EffectsContainer());
        if (!copy) continue;
        if (flyingFreeSpinParticles)
            if (auto particles = flyingFreeSpinParticles.Instantiate(copy->gameObject().ref())) particles->Play();
        auto& rect = copy->rectTransform();
        platform::Vector3 target = rect.position();
        if (spinButtonTransform) {
            target = spinButtonTransform->position();
            // Aims left of the button's position by half the copy's width in world units: 200 wide
            // at a scale of 0.5 gives 50.
            target.x -= rect.sizeDelta().x * rect.lossyScale().x / 2;
        }
        // With a duration of 1 second the copy moves for the whole second and shrinks to nothing
        // between 0.5 and 1.
        platform::Tweens::NewSequence()
            .Append(platform::MoveTo(rect, target, duration))
            .Insert(duration / 2, platform::ScaleTo(rect, 0, duration / 2))
            .OnComplete([self, copy, arrived, freeSpins] {
                // The old value of arrived is added, so with freeSpins at 5 two landings show 5
                // and then 6.
                if (self) self->NotifyFreeSpinsCountUpdated(freeSpins + (*arrived)++);
                if (copy) platform::GameObject::Destroy(copy->gameObject().ref());
            })
            .OnKill([ended] { ++*ended; })
            .SetTarget(*this);
        ++started;
    }
    if (flying.empty()) co_return;
    co_await platform::WaitSeconds{duration};
    // The count shown must be raised before the next round starts.
    platform::WaitUntil landed{[ended, started] { return *ended >= started; }};
    co_await landed;
}

// Lifts the free-spin symbols of the first two reels into the presenter's container for the given
// time and keeps a put-back function for each. Without a UI configuration or its animator it ends
// at once.
platform::Routine RovovAvivarudSlotUI::FocusOnFreeSpinSymbols(float duration) {
    const auto self = RefAs<RovovAvivarudSlotUI>();
    const auto presenter = commonSlotUIConfiguration ? commonSlotUIConfiguration->lineHitAnimator : nullptr;
    if (!presenter) co_return;
    std::vector<std::function<void()>> putBack;
    const auto& reels = Reels();
    for (std::size_t r = 0; r < reels.size() && r < 2; ++r)
        if (reels[r])
            for (const auto& view : reels[r]->VisibleSymbolViews())
                if (PaysFreeSpins(view)) putBack.push_back(LiftIntoContainer(view, presenter->focusedSymbolsContainer));
    co_await platform::WaitSeconds{duration};
    if (!self) co_return;
    for (auto& back : putBack)
        if (back) back();
}

}  // namespace game
