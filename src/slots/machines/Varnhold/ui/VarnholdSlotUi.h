// Varnhold's round presentation. The previous round's duel overlays fade out; the reels stop onto
// the screen as drawn; in an expanded round each duel reel, left to right, gets its overlay (moved
// over the PvP symbol's reel, a winner side drawn at random), one after another, and the reel's own
// symbol views hide behind it. A full wall of duel reels is celebrated with flashes instead of its
// lines; otherwise the line hits are shown, each dimming the overlays of the reels it does not
// cross, then the coin and free-spin scatters. The reels take the free spins' draw once a paid
// round has won free spins and the base draw back after the last one. The partner button opens the
// partner game's home page from the machine's file. A scene component; main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/Varnhold/VarnholdRoundResult.h"
#include "slots/machines/Varnhold/ui/SlotVarnholdPvPSymbolExpandAnimation.h"
#include "slots/presentation/stops/DefaultReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class VarnholdSlotUi : public BaseSlotUI {
public:
    static constexpr float PauseBetweenExpansions = 0.3f;
    static constexpr float WallCelebrationTail = 0.3f;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<DefaultReelsAnimationController> reelsAnimationController;
    platform::Template<SlotVarnholdPvPSymbolExpandAnimation> pvpSymbolExpandAnimation;
    platform::Ref<platform::RectTransform> pvpSymbolExpandAnimContainer;
    platform::AudioClipPtr highlightSound;
    platform::Ref<platform::Button> partnerButton;

    // The current round's overlays, one entry per reel (none for a reel without a duel); empty when
    // the round was not expanded.
    const std::vector<platform::Ref<SlotVarnholdPvPSymbolExpandAnimation>>& Overlays() const { return _overlays; }
    // Every overlay on a reel that holds none of the hit's cells dims over the hit's duration.
    void DimOverlaysOutside(const HitInfo& hitInfo);
    // How many wall celebrations have been played.
    int WallCelebrations() const { return _wallCelebrations; }

protected:
    void Awake() override;
    void Start() override;
    void OnLineHit(const HitInfo& hitInfo) override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    platform::Routine ShowPvpExpansions(const VarnholdRoundResult& round);
    platform::Routine PlayWallCelebration();
    void RemoveOverlays();
    void SetReelViewsVisible(bool visible);

    std::vector<platform::Ref<SlotVarnholdPvPSymbolExpandAnimation>> _overlays;
    int _wallCelebrations = 0;
};

}  // namespace game
