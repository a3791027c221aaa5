// DidovErU's round presentation (RereruroVizizadi's too): report the free spins left, stop the reels on
// the round's screen, take the displayed symbols, show the line hits and the bonus scatters; when the
// round drew a wheel game, lock the time acceleration, play the bonus hit effect until it has gone and
// hand the game to the wheel bonus screen until the machine is back. The game's coins are the round's;
// the balance follows from the engine after all rounds. A scene component; main thread.
#pragma once

#include "platform/engine/Template.h"
#include "slots/machines/DidovErU/ui/DidovErUBonusGameUI.h"
#include "slots/presentation/effects/KvSlotEffect.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

// Creates the effect under the container and waits until it has removed itself (at once without either).
platform::Routine ShowEffectUntilGone(const platform::Template<KvSlotEffect>& effect,
                                      platform::Ref<platform::RectTransform> container);

class DidovErUSlotUI : public BaseSlotUI {
public:
    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<DidovErUBonusGameUI> bonusGameUI;
    platform::Template<KvSlotEffect> bonusGameEffect;

    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }
    platform::Routine ShowBonusGameEffect(const platform::Template<KvSlotEffect>& effect) {
        return ShowEffectUntilGone(effect, EffectsContainer());
    }
    // Bonus games shown so far, for the scene's checks.
    int BonusGamesShown() const { return _bonusGames; }

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    int _bonusGames = 0;
};

}  // namespace game
