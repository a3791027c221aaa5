// DozeZoDiduzar's round presentation: report the free spins left, stop the reels on the round's screen,
// show the line hits and the bonus scatters; when the round spun the wheels, lock the time
// acceleration, hand the reels the free-spin weights, play the bonus hit effect, slide to the bonus
// screen, show "X{multiplier}" and spin both wheels, report the added free spins once they stop and
// slide back. After the last free spin that won none the reels take the base weights again and the
// multiplier fades out over 0.5 s. A scene component; main thread.
#pragma once

#include "platform/engine/Template.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Text.h"
#include "slots/machines/DidovErU/ui/DidovErUSlotUI.h"
#include "slots/machines/DozeZoDiduzar/ui/DozeZoDiduzarViews.h"
#include "slots/presentation/effects/KvSlotEffect.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class DozeZoDiduzarSlotUI : public BaseSlotUI {
public:
    // Editor values, set before the UI wakes.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Template<KvSlotEffect> bonusGameHitEffect;
    platform::Ref<DozeZoDiduzarBonusGameUi> bonusGameUI;
    platform::Ref<DozeZoDiduzarBonusGameTransition> bonusGameTransition;
    platform::Ref<platform::Text> multiplierValueText;

    void UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }
    // The multiplier text's opacity group (the text fades with it, and the terminal hides it at 0).
    platform::Ref<platform::CanvasGroup> MultiplierGroup() const;
    platform::Routine ShowBonusGameEffect(const platform::Template<KvSlotEffect>& effect) {
        return ShowEffectUntilGone(effect, EffectsContainer());
    }

protected:
    void Awake() override;
    void Start() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;
};

}  // namespace game
