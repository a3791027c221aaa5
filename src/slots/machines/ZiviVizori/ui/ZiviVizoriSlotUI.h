// ZiviVizori's round presentation over sticky reels: each sticky wild of the bonus game is a copy on
// the reels' overlay. A round first glides the copies to the cells the bonus game moved their wilds
// to (0.8 s together, one sound), then reports the free spins left and stops the reels on the drawn
// screen; a free spin then copies its new sticky wilds one after another, each badge growing in before
// the next, and every round shows its line hits and free-spin scatters. The paid round that starts
// the bonus game fades the machine out, switches the background, frame, music and reel strips to the
// bonus look, fades it in and copies its wilds (multiplier 1, no badge); the last free spin hands the
// copies back to the reels and switches everything back. A scene component; main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/Audio.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "slots/machines/ZiviVizori/ZiviVizoriBonusGame.h"
#include "slots/machines/ZiviVizori/ui/ZiviVizoriBonusGameBackgroundTransition.h"
#include "slots/presentation/reels/StickyReel.h"
#include "slots/presentation/stops/DefaultReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class ZiviVizoriSlotUI : public BaseSlotUI {
public:
    using StickyGrid = ZiviVizoriBonusGame::StickyGrid;
    static constexpr float StickyMoveDuration = 0.8f;
    static constexpr float MachineFadeDuration = 0.5f;

    // Editor values, set before the UI wakes.
    platform::Ref<DefaultReelsAnimationController> reelsAnimationController;
    platform::Ref<platform::CanvasGroup> slotMachineCanvasGroup;
    platform::Ref<ZiviVizoriBonusGameBackgroundTransition> backgroundTransition;
    platform::Ref<platform::Image> slotMachineFrameImage;
    platform::Sprite slotFrameNormal;
    platform::Sprite slotFameBonus;
    platform::AudioClipPtr bonusGameBackground;
    platform::AudioClipPtr symbolMoveSound;
    // Fills the spinning strips through the bonus game.
    KVSlotSymbolsProvider* bonusGameSymbolsProvider = nullptr;
    float backgroundTransitionAnimationDuration = 1;

    // Unbinds every copy, glides each to its wild's new cell and binds it there; nothing without a grid.
    platform::Routine MoveStickySymbols(const StickyGrid* grid);
    // Copies each sticky wild a reel has no copy of yet, its badge grown in before the next one.
    platform::Routine UpdateStickySymbols(const StickyGrid* grid);
    platform::Routine ChangeBonusGameUIState(bool isBonusGame);
    // Every reel takes its copies back.
    void UnsetStickySymbols();
    // The world position of each cell's symbol view (its top centre), by reel and by the first reel's rows.
    void CreateReelSymbolsPositionsMatrix();
    // DisplayedSymbols = each reel's visible views, the sticky copies in place of their rows' views.
    void UpdateVisibleSymbols();

    const std::vector<platform::Ref<StickyReel>>& StickyReels() const { return _stickyReels; }
    const std::vector<std::vector<platform::Vector2>>& ReelSymbolPositions() const { return _reelSymbolPositions; }

protected:
    // Logs an error for a reel that is not a sticky reel, and leaves it out.
    void Awake() override;
    void Start() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    std::vector<platform::Ref<StickyReel>> _stickyReels;
    std::vector<std::vector<platform::Vector2>> _reelSymbolPositions;
};

}  // namespace game
