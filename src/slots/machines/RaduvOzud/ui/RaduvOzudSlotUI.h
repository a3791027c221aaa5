// RaduvOzud's round presentation on falling reels. While the spin's answer is awaited the old grid
// falls out and the paid round's first grid falls in; each pass then plays its falls (the paid
// round's first one only once), its line hits and its destroy, fall and refill groups. Free spins add
// wild views over the reels, under a container whose origin is the fixed cell's centre: the fixed
// wild, shown from the paid round that wins free spins until the last free spin, and each free-spin
// round's extra wilds, which fly out of it to their cells in random order after a 0.5 s pause, pulse
// with the hits through them, leave with the first evaluation's hits and fade out at the round's end.
// The free-spin music plays from the paid round that won them; a retrigger changes neither. A scene
// component; main thread.
#pragma once

#include <utility>
#include <vector>

#include "platform/engine/Template.h"
#include "slots/machines/RaduvOzud/RaduvOzudRoundResult.h"
#include "slots/machines/RaduvOzud/ui/RaduvOzudWildSymbolView.h"
#include "slots/presentation/stops/FallingSymbolsReelAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class RaduvOzudSlotUI : public BaseSlotUI {
public:
    static constexpr double FreeSpinWildsDelay = 0.5;

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<FallingSymbolsReelAnimationController> reelsAnimationController;
    // The length of the wild views' hit pulse.
    float defaultLineHitAnimationDuration = 1.0f;
    float wildAnimationFlyDuration = 0.35f;
    float guarantedWildScaleAnimationDuration = 0.3f;
    float guarantedWildEntryAndExitAnimationDuration = 0.4f;
    platform::AudioClipPtr bonusGameBackgroundSound;
    platform::Ref<platform::RectTransform> freeSpinsWildContainer;
    // The wild symbol's own view (the configuration's wild symbol's overrideSymbolView).
    platform::Template<RaduvOzudWildSymbolView> wildSymbolView;

    const platform::Ref<RaduvOzudWildSymbolView>& GuarantedWildOnScreen() const { return _guarantedWildOnScreen; }
    const std::vector<std::pair<platform::Ref<RaduvOzudWildSymbolView>, SlotPosition>>& AdditionalWildsOnScreen() const {
        return _additionalWildsOnScreen;
    }
    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols();

protected:
    void Awake() override;
    bool HasPreResultsFall(const BaseSlotRoundResult& firstRound) const override;
    platform::Routine RunPreResultsAnimationFallingReels(std::shared_ptr<const BaseSlotRoundResult> firstRound) override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;
    void OnLineHit(const HitInfo& hitInfo) override;

private:
    platform::Routine PlayGroups(std::span<const FallingSymbolsActionGroup> groups);
    platform::Routine ShowRespinsResults(const RaduvOzudRoundResult& round);
    platform::Routine ShowRespinRound(const RaduvOzudRoundResult& round, std::size_t index);
    platform::Routine ApplyAdditionalWilds(std::vector<SlotPosition> positions);
    platform::Routine ApplyGuarantedWild();
    void DestroyAdditionalWildsHit(const std::vector<KVSlotLinesHitResult>& lineHits);
    void PlayAdditionalWildPreHitAnimation(const std::vector<SlotPosition>& hitPositions);
    platform::Routine StartFreeSpins();
    platform::Routine FinishFreeSpins();
    platform::Routine DeleteGuarantedWild();
    void DeleteUndestroyedAdditionalWilds();
    // A wild view under the container at the container-local position.
    platform::Ref<RaduvOzudWildSymbolView> SpawnAdditionalWild(platform::Vector2 localPosition);
    platform::Vector2 CellOffset(const SlotPosition& cell) const;

    platform::Ref<RaduvOzudWildSymbolView> _guarantedWildOnScreen;
    std::vector<std::pair<platform::Ref<RaduvOzudWildSymbolView>, SlotPosition>> _additionalWildsOnScreen;
    // The paid round whose first fall the pre-results played.
    const BaseSlotRoundResult* _fallShownFor = nullptr;
};

}  // namespace game
