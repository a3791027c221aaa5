/*
 * Plays a round as a coroutine, one stage after another: reels, line hits, scatters, then the
 * intro and the board screen if the round has a board game. The component may be gone when a wait
 * ends, so self is tested before the next stage touches it. The coroutine holds the shared round
 * pointer, which keeps the result alive until the end.
 */
#include "slots/machines/ZedadodaRodaduzev/ui/ZedadodaRodaduzevSlotUI.h"

#include <functional>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/ZedadodaRodaduzev/ZedadodaRodaduzevSlotRoundResult.h"

namespace game {

using platform::Routine;

Routine ZedadodaRodaduzevSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                               std::int64_t freeSpinsCount) {
    const auto self = RefAs<ZedadodaRodaduzevSlotUI>();
    // The count passed on leaves out the spin now being played: 5 becomes 4.
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    const auto& reels = Reels();
    for (std::size_t i = 0; i < reels.size(); ++i)
        if (reels[i] && i < round->FirstDraw.size())
            reels[i]->StartReelAnimation(round->FirstDraw[i], 0.0f,
                                         static_cast<float>(ReelStopSeconds + ReelStopStep * static_cast<double>(i)));
    // With five reels the last one stops at 1.8 s and the wait ends at 2.05 s, one ReelStopStep
    // later.
    co_await platform::WaitSeconds{ReelStopSeconds + ReelStopStep * static_cast<double>(reels.size())};
    if (!self) co_return;
    UpdateVisibleSymbols();
    co_await ShowLineHits(round->LineHitResults);
    if (!self) co_return;
    co_await ShowScatterSymbolHits(round->ScatterHitResults, SlotSymbol::KVPayoutType::CUSTOM);
    if (!self) co_return;
    // The cast is unchecked: this UI must only be given rounds of this machine. A null game means
    // an ordinary round, which ends here.
    const auto* game = static_cast<const ZedadodaRodaduzevSlotRoundResult&>(*round).BonusGameResult();
    if (game == nullptr) co_return;
    LockAcceleration();
    co_await PlayIntro();
    if (!self) co_return;
    CanChangeTimeScale = true;
    if (!bonusGameUI) co_return;
    bonusGameUI->gameObject().SetActive(true);
    // Named, so that GCC destroys the callback once (a temporary in the awaited expression it would
    // destroy twice).
    std::function<void()> onSpinStarted = [self] {
        if (self) self->RestoreAutoSpinsTimeScale();
    };
    auto sequence = bonusGameUI->StartBonusGameSequence(*game, std::move(onSpinStarted));
    co_await std::move(sequence);
}

Routine ZedadodaRodaduzevSlotUI::PlayIntro() {
    ++_introsPlayed;
    if (!bonusGameAnimationContainer || !bonusGameAnimationSymbol) co_return;
    const auto group = bonusGameAnimationContainer;
    const auto symbol = bonusGameAnimationSymbol;
    group->gameObject().SetActive(true);
    SoundsExtensions::PlaySound(bonusGameSound);
    group->SetAlpha(0);
    symbol->SetLocalScale({0, 0, 1});
    // Lasts 3.6 s: 0.5 fading in, 0.5 growing, 2.0 swelling to 1.2 and 0.6 fading out. The joined
    // shrink takes 0.3 s, so the symbol is gone halfway through the fade.
    auto intro = platform::Tweens::NewSequence()
                     .Append(platform::FadeTo(*group, 1.0f, 0.5))
                     .Append(platform::ScaleTo(*symbol, 1.0f, 0.5).SetEase(platform::Ease::OutSine))
                     .Append(platform::ScaleTo(*symbol, 1.2f, 2.0))
                     .Append(platform::FadeTo(*group, 0.0f, 0.6))
                     .Join(platform::ScaleTo(*symbol, 0.0f, 0.3).SetEase(platform::Ease::InSine))
                     .OnComplete([group] {
                         if (group) group->gameObject().SetActive(false);
                     })
                     .SetTarget(*group);
    auto wait = platform::WaitForTween(intro);
    co_await wait;
}

}  // namespace game
