// RevoZuri's round presentation over sticky reels. Every wild view a reel makes while a round is
// presented shows the multiplier drawn for its instance in that round ("X{m}" from 2 up). Through the
// free spins each wild (match type WILD) is copied onto the reels' overlay as soon as its reel stops,
// with its sticky background and multiplier, and stays there over the spinning reels until the last
// free spin hands the copies back to their reels. The paid round that wins free spins switches the
// strips to the free-spin draw and plays the entry transition (machine and board fade out, the
// animator's "Bonus_Entry", fade in); the last free spin that wins none switches back and plays the
// exit. A retrigger plays no transition. A scene component; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/toolkit/Animator.h"
#include "slots/machines/RevoZuri/RevoZuriRoundResult.h"
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"
#include "slots/presentation/reels/StickyReel.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class RevoZuriSlotUI : public BaseSlotUI {
public:
    static constexpr const char* BonusEntryTrigger = "Bonus_Entry";
    static constexpr const char* BonusExitTrigger = "Bonus_Exit";

    // Editor values, set before the UI wakes.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<platform::Animator> bonusGameTransitionAnimator;
    platform::Ref<KvSlotDefaultScreenTransition> defaultScreenTransition;

    // Fades the machine and the board out, plays the entry or exit animation to its longest clip's
    // end, and fades them in again.
    platform::Routine BonusGameTransition(bool entryTransition);
    // DisplayedSymbols = every sticky reel's visible views (a row's copy in place of its view).
    void UpdateVisibleSymbols();

    const std::vector<platform::Ref<StickyReel>>& StickyReels() const { return _reels; }
    bool IsInFreeSpinsState() const { return _isInFreeSpinsState; }

protected:
    // Logs an error for a reel that is not a sticky reel, and leaves it out.
    void Awake() override;
    void OnDestroy() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    void OnSymbolInstantiated(const platform::Ref<KVSlotSymbolView>& view);
    void OnReelStopped(std::int32_t reelIndex);
    void UpdateVisibleSymbolsOnReel(std::int32_t reelIndex);
    // In free spins: every WILD the stopped reel shows gets its copy on the overlay.
    void UpdateStickySymbols(std::int32_t reelIndex);

    std::vector<platform::Ref<StickyReel>> _reels;
    std::vector<platform::Disposable> _reelSubscriptions;
    bool _isInFreeSpinsState = false;
    // The presented round, whose multipliers the wilds show; none between rounds.
    std::shared_ptr<const RevoZuriRoundResult> _wildSymbolInstancesByMultiplier;
    const std::int32_t _bonusEntryTriggerId = platform::Animator::StringToHash(BonusEntryTrigger);
    const std::int32_t _bonusExitTriggerId = platform::Animator::StringToHash(BonusExitTrigger);
};

}  // namespace game
