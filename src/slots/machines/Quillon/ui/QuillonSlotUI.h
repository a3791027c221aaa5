// Quillon's round presentation: report the free spins left (never any here), stop the reels onto the
// round's screen (a cleared reel comes to rest half a row off, showing nothing), take the displayed
// symbols from the reels' visible views and show the line hits; a won jackpot or mini jackpot then
// shows the six-cell line across the middle row and its overlay, which the round waits for until the
// overlay has removed itself. The machine's shop button opens the partner shop's window. A scene
// component; main thread.
#pragma once

#include "platform/engine/Template.h"
#include "platform/toolkit/Button.h"
#include "slots/machines/Quillon/ui/QuillonShopWindow.h"
#include "slots/presentation/effects/KvSlotEffect.h"
#include "slots/presentation/stops/DefaultReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class QuillonSlotUI : public BaseSlotUI {
public:
    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<DefaultReelsAnimationController> reelsAnimationController;
    platform::Template<KvSlotEffect> jackpotEffect;
    platform::Template<KvSlotEffect> miniJackpotEffect;
    platform::Ref<platform::Button> quillonStoreButton;
    platform::Template<QuillonShopWindow> quillonShopWindow;

    // The jackpot line as it is presented: line 0, the middle row of six reels, no symbol, no payout.
    static KVSlotLinesHitResult JackpotLineHit();
    // A new shop window with the machine's shop address; none without a spawner or a template.
    platform::Ref<QuillonShopWindow> OpenShopWindow();
    // The overlay of the running presentation's jackpot, until it removes itself.
    const platform::Ref<KvSlotEffect>& JackpotOverlay() const { return _overlay; }

protected:
    void Awake() override;
    void Start() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    platform::Ref<KvSlotEffect> _overlay;
};

}  // namespace game
