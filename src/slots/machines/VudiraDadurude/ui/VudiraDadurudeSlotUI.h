// VudiraDadurude's round presentation: report the free spins left; run the jackpot progress back to 0
// (one step per jackpotProgressDecrementAnimationDuration, waiting for it) when it shows any; stop the
// reels on the round's screen while each stopped reel adds its jackpot symbols (drawn and inserted) to
// the progress; take the displayed symbols, show the line hits and the coin scatters; for a jackpot
// round the jackpot effect with the fast speed locked; the bonus-game scatters; and with a gift bonus
// the bonus-game effect, the machine and board faded out, the gift screen at the round's bet to its
// end, and the machine faded in again. A scene component; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "slots/machines/VudiraDadurude/VudiraDadurudeConfiguration.h"
#include "slots/machines/VudiraDadurude/VudiraDadurudeRoundResult.h"
#include "slots/machines/VudiraDadurude/ui/VudiraDadurudeBonusGameUi.h"
#include "slots/machines/VudiraDadurude/ui/VudiraDadurudeJackpotProgress.h"
#include "slots/presentation/effects/KvSlotEffect.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class VudiraDadurudeSlotUI : public BaseSlotUI {
public:
    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    const VudiraDadurudeConfiguration* configuration = nullptr;
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<VudiraDadurudeJackpotProgress> jackpotProgress;
    float jackpotProgressDecrementAnimationDuration = 0.1f;
    platform::Template<KvSlotEffect> bonusGameHitEffect;
    platform::Template<KvSlotEffect> jackpotHitEffect;
    platform::Ref<KvSlotDefaultScreenTransition> defaultScreenTransition;
    platform::Ref<VudiraDadurudeBonusGameUi> bonusGameUi;

    void UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }
    platform::Routine StartBonusGame(const VudiraDadurudeRoundResult::BonusGameResults& bonusGameResults, std::int64_t bet);
    platform::Routine ShowEffect(const platform::Template<KvSlotEffect>& effect);
    void OnReelStopped(std::int32_t reelIndex);

protected:
    void Awake() override;
    void OnDestroy() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    SlotGrid _drawnSymbols;
    std::vector<platform::Disposable> _reelSubscriptions;
};

}  // namespace game
