// RivaDera's round presentation: report the free spins left and bring up the multiplier badge when the
// round's multiplier is above 1; fade the wild-reel pictures over the round's wild reels (and the
// other reels back in); stop the reels on the round's screen; take the displayed symbols with each
// wild reel's cells standing for its picture's symbol view, so that a line through a wild reel plays
// the picture; show the line hits and the free-spin scatters with the free-spins effect; after a paid
// round with the gift pick switch the strips to the free-spin draw and play the gift screen to its
// end; after the last free spin switch them back and take the badge down. Every presented line hit
// punches the badge. Reels are counted from 0: wild-reel picture r − 1 covers reel r. A scene
// component; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Text.h"
#include "slots/machines/RivaDera/RivaDeraConfiguration.h"
#include "slots/machines/RivaDera/RivaDeraRoundResult.h"
#include "slots/machines/RivaDera/ui/RivaDeraSlotBonusGame.h"
#include "slots/presentation/effects/KVSlotMultiplierIndicator.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class RivaDeraSlotUI : public BaseSlotUI {
public:
    static constexpr double WildReelFadeSeconds = 0.5;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    const RivaDeraConfiguration* configuration = nullptr;
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<RivaDeraSlotBonusGame> bonusGame;
    platform::Ref<KVSlotMultiplierIndicator> multiplierIndicator;
    // The badge's value, written "x3" as it comes up.
    platform::Ref<platform::Text> multiplierText;
    // Picture r − 1 covers reel r, with an opacity group of its own.
    std::vector<platform::Ref<platform::CanvasGroup>> wildReelImages;

    void UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }
    void UpdateWildReelsVisibility(const std::vector<std::int32_t>& wildReels);
    void ReplaceDisplayedSymbolsWithWildReels(const std::vector<std::int32_t>& wildReels);
    const std::vector<platform::Ref<KVSlotSymbolView>>& WildReelSymbols() const { return _wildReelSymbols; }

protected:
    void Awake() override;
    void OnLineHit(const HitInfo& hitInfo) override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    std::vector<platform::Ref<platform::CanvasGroup>> _reelsCanvasGroups;
    std::vector<platform::Ref<KVSlotSymbolView>> _wildReelSymbols;
};

}  // namespace game
