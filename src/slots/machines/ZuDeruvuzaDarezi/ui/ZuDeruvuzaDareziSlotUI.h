// ZuDeruvuzaDarezi's round presentation. A paid round stops the reels onto its screen and presents its
// line hits. A bonus game hit hands the reels the free-spin draw, lays a copy of the gnome's view over
// the reels (the growing gnome), shows the bonus game effect and adds its free spins to the board; its
// wilds, and every free spin's, are collected one by one (each wild's coin pulses while one more light
// of the collected-wilds screen comes on), and a reached stage flashes and resets the lights to the
// next requirement, steps the gnome-size picture, announces and adds its extra free spins, and grows
// the gnome square by square, closing and opening the gate over the screen for the full size. In a
// free spin the gnome first moves to its new cell; at full size the reels skip onto their screen and
// the gnome glows instead of showing the lines. The last free spin puts the lights, the picture, the
// reels' draw back and fades the gnome away. A scene component; main thread.
#pragma once

#include <optional>

#include "platform/engine/Template.h"
#include "slots/machines/ZuDeruvuzaDarezi/ZuDeruvuzaDareziRoundResult.h"
#include "slots/machines/ZuDeruvuzaDarezi/ui/ZuDeruvuzaDareziScreens.h"
#include "slots/machines/ZuDeruvuzaDarezi/ui/ZuDeruvuzaDareziSymbolViews.h"
#include "slots/presentation/effects/ExtraFreeSpinsEffect.h"
#include "slots/presentation/effects/KvSlotEffect.h"
#include "slots/presentation/stops/DefaultReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class ZuDeruvuzaDareziConfiguration;

class ZuDeruvuzaDareziSlotUI : public BaseSlotUI {
public:
    // Pause after a full-size round's reels skip onto its screen.
    static constexpr float FullSizeStopWait = 0.5f;
    static constexpr const char* BadWildPositionError = "Critical error - bad wild symbol position!";

    // Editor values, set before the UI wakes; the stop sequence is initialised with the UI then.
    platform::Ref<DefaultReelsAnimationController> reelsAnimationController;
    platform::Template<ExtraFreeSpinsEffect> extraFreeSpinsEffect;
    platform::Template<KvSlotEffect> bonusGameHitEffect;
    platform::Ref<platform::RectTransform> growingGnomeSymbolHitAnimationContainer;
    // Its top-left corner is the top-left corner of cell (0, 0).
    platform::Ref<platform::RectTransform> growingGnomeSymbolContainer;
    platform::Ref<ZuDeruvuzaDareziGnomeSymbolSizeScreen> gnomeSymbolSizeScreen;
    platform::Ref<SlotZuDeruvuzaDareziCollectedWildsScreen> collectedWildsScreen;
    platform::Ref<SlotZuDeruvuzaDareziMachineScreenGate> screenGate;
    float wildSymbolCollectingAnimationDuration = 0.4f;
    float gnomeSymbolSizeScreenIncrementationDuration = 0.4f;
    float wildsScreenFlashingAnimationDuration = 0.6f;
    float gnomeSymbolMoveAnimationDuration = 0.4f;
    float gnomeSymbolGrowingAnimationDuration = 0.4f;
    float gateOpenCloseAnimationDuration = 0.5f;

    // DisplayedSymbols = each reel's visible symbol views, reel by reel.
    void UpdateVisibleSymbols();
    // The free-spin count the board shows.
    std::int64_t CurrentlyDisplayedFreeSpinsCount() const { return currentlyDisplayedFreeSpinsCount; }
    // The growing gnome; none outside a bonus game.
    SlotZuDeruvuzaDareziGrowingGnomeSymbolView* CurrentGrowingGnomeSymbolView() const {
        return currentGrowingGnomeSymbolView.get();
    }

    void SetupCollectedWildsScreen();
    void SpawnGrowingGnomeSymbolView(SlotPosition position);
    platform::Routine MoveGrowingGnomeSymbol(SlotPosition position);
    platform::Routine StartBonusGameHitSequence(std::optional<SlotPosition> position);
    platform::Routine ShowBonusGameHitEffect();
    platform::Routine StartWildCollectingSequence(const ZuDeruvuzaDareziRoundResult& round);
    platform::Routine UpdateCollectedWildsScreen(bool isMax, std::optional<std::int32_t> requirement);
    platform::Routine UpdateGrowingGnomeSymbolSize(std::int32_t from, std::int32_t to, std::optional<SlotPosition> position);
    platform::Routine ShowExtraFreeSpinsEffect(std::int32_t count);
    void FinishBonusGameSequence();

protected:
    void Awake() override;
    void Start() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;
    void OnLineHit(const HitInfo& hitInfo) override;

private:
    const ZuDeruvuzaDareziConfiguration* MachineConfiguration() const;
    platform::Routine ShowGnomeLineHit(platform::Ref<SlotZuDeruvuzaDareziGrowingGnomeSymbolView> view, float duration);
    platform::Vector2 CellPosition(SlotPosition cell) const;

    platform::Ref<SlotZuDeruvuzaDareziGrowingGnomeSymbolView> currentGrowingGnomeSymbolView;
    std::shared_ptr<const ZuDeruvuzaDareziRoundResult> roundResults;
    std::int64_t currentlyDisplayedFreeSpinsCount = 0;
};

}  // namespace game
