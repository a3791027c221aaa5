// DodozOvov's round presentation: every round first counts the ways of its screen (the product of
// the reels' symbol counts) on two counters. A paid round stops the reels and shows its ways and
// free-spins scatter hits. A free-spin round switches the bonus look on (music, background and frame)
// when it is off and plays its sticky session respin by respin: the reels stop on each respin's
// screen, the newly sticky symbols appear as views above the reels (with a sound each and a 0.7 s
// wait when any appear), and the last respin's hits are shown with the sticky views standing in for
// the reels' symbols; then the sticky views fade out. The round played with one free spin left
// switches the look off, even when it won more. A scene component; main thread.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/DodozOvov/DodozOvovRoundResult.h"
#include "slots/machines/DodozOvov/ui/SlotDodozOvovStickySymbolView.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/ui/BaseSlotUI.h"
#include "ui/animations/TextValueIncrementationAnimation.h"

namespace game {

class DodozOvovSlotUI : public BaseSlotUI {
public:
    static constexpr float SpawnWait = 0.7f;

    // Editor values, set before the UI wakes.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<platform::RectTransform> stickyLayer;
    platform::Template<SlotDodozOvovStickySymbolView> stickySymbolView;
    platform::AudioClipPtr bonusGameSoundtrack;
    platform::AudioClipPtr stickySymbolSound;
    platform::Ref<platform::CanvasGroup> backgroundBonusGame;
    platform::Ref<platform::CanvasGroup> frameBonusGame;
    platform::Ref<TextValueIncrementationAnimation> linesLeft;
    platform::Ref<TextValueIncrementationAnimation> linesRight;
    float bonusGameTransitionTime = 1.0f;

    bool BonusGameActive() const { return _bonusGameActive; }
    const std::vector<platform::Ref<SlotDodozOvovStickySymbolView>>& StickySymbols() const { return _stickySymbols; }
    // The ways each round counted to, in order, and how often the bonus look was switched on or off.
    const std::vector<std::int64_t>& WaysCounted() const { return _waysCounted; }
    int BonusLookSwitches() const { return _lookSwitches; }

protected:
    void Awake() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    void UpdateLinesAmount(const SlotGrid& screen);
    void SwitchBonusGameMode(bool on);
    platform::Routine ShowStickySymbolsSession(std::shared_ptr<const BaseSlotRoundResult> round);
    platform::Routine SpawnStickySymbols(const std::vector<DodozOvovStickyEntry>& entries);
    platform::Routine ShowLineHitsWithStickySymbols(const std::vector<KVSlotLinesHitResult>& hits);

    std::vector<platform::Ref<SlotDodozOvovStickySymbolView>> _stickySymbols;
    bool _bonusGameActive = false;
    std::vector<std::int64_t> _waysCounted;
    int _lookSwitches = 0;
};

}  // namespace game
