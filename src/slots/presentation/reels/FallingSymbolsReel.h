// One reel of a cascade machine: its symbols do not scroll but fall into the window from above, are
// destroyed with their own animation, fall into the gaps below them, or fall out of the window with
// the previous round. The cascade stop sequence (FallingSymbolsReelAnimationController) hands it this
// reel's actions of one group; the reel animates them on the frame loop in game time.
//
// Window: VisibleSymbols holds exactly R entries (R = the reel's rows), row 0 at the top, each a view
// or empty; every view has its pivot at its bottom centre and is anchored at the reel's top centre, so
// the view of row r rests at (0, -(r + 1) * height). A new view starts at (0, 0), just above the
// window. Entries change when an animation ends: a fallen view becomes its row's entry, a destroyed or
// removed view leaves its row empty when it goes back to the pool (unless a later action has filled
// the row meanwhile), so the window never holds a pooled view. A scene component; main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "foundation/random/RandomRobin.h"
#include "platform/rx/Disposable.h"
#include "platform/services/Audio.h"
#include "platform/tween/Ease.h"
#include "slots/engine/SlotConfig.h"
#include "slots/engine/cascade/FallingSymbolsAction.h"
#include "slots/presentation/reels/BaseReel.h"

namespace game {

class FallingSymbolsReel : public BaseReel {
public:
    // Editor values. Without a configuration the reel's rows come from the reel sizes given to Init.
    const BaseSlotConfig* slotConfig = nullptr;
    // One is played whenever a falling or moving symbol lands; empty entries are dropped.
    std::vector<platform::AudioClipPtr> symbolsFallingSounds;
    // One is played whenever a symbol is destroyed.
    std::vector<platform::AudioClipPtr> symbolDestroySounds;

    // This reel's row count R.
    std::int32_t SymbolsCountOnReel() const;

    // The cascade controller's timings, given to every reel when it is initialised.
    void SetValuesForAnimation(float interval, float reelAnimationDuration, float reelStartAnimationDelay,
                               platform::Ease animationEase);
    float Interval() const { return _interval; }
    float ReelAnimationDuration() const { return _reelAnimationDuration; }
    float ReelStartAnimationDelay() const { return _reelStartAnimationDelay; }

    // The whole window: R entries, empty ones included.
    std::vector<platform::Ref<KVSlotSymbolView>> VisibleSymbolViews() const override;
    // The window becomes R views at rest, row k showing strip entry (initialIndex + k) modulo its length.
    void ShowInitialSymbols(std::int32_t initialIndex) override;
    void SetupInstantiatedSymbol(const platform::Ref<KVSlotSymbolView>& symbolView,
                                 const SlotSymbolInstance& symbolInstance) override;

    // Starts every action of this reel's list (in the group's order) and returns the time from now at
    // which the last of them ends; 0 for an empty list. With i an action's index and T the duration:
    //  CREATE to row r: falls from above the window for (r + 1) / R * T after interval * i + startDelay
    //    + T - that, so every created symbol lands at startDelay + T (plus its interval term);
    //  MOVE a -> b: falls for (|a - b| + 1) / R * T, landing at the same moment;
    //  DESTROY at a: at once, whatever the delays; the view is pooled d + 0.02 s later, d the length of
    //    its destroy animation;
    //  REMOVE at a: after interval * (i + R - a) + startDelay falls (R - a) / R * T out of the window
    //    and is pooled.
    // An action whose row holds no view has nothing to animate and is skipped. Throws
    // std::out_of_range for a row outside the window.
    float StartActionsAnimation(std::span<const FallingSymbolsAction> actions, float startDelay, float animationDuration);
    float StartActionsAnimation(const std::vector<FallingSymbolsAction>& actions, float startDelay,
                                float animationDuration) {
        return StartActionsAnimation(std::span<const FallingSymbolsAction>(actions), startDelay, animationDuration);
    }

    // Refused: a falling reel plays cascade actions only.
    float StartReelAnimation(const std::vector<SlotSymbolInstance>& targetSymbolSubset, float startDelay,
                             float animationDuration) override;
    void SkipAnimation(const std::vector<SlotSymbolInstance>& targetSymbolSubset) override;
    void TryToStartPreResultAnimation() override {}
    bool IsInMotion() const override { return _animating > 0; }

protected:
    void OnDestroy() override;

private:
    platform::Ref<KVSlotSymbolView> EntryAt(std::int32_t row) const;
    void CheckRow(std::int32_t row) const;
    // Tweens the view's vertical position to y after delay over duration; `landed` runs at the end.
    void Fall(const platform::Ref<KVSlotSymbolView>& view, float y, double delay, double duration,
              std::function<void()> landed);
    // What a fall does when it lands: the falling sound, and the view becomes the row's entry.
    std::function<void()> Landing(const platform::Ref<KVSlotSymbolView>& view, std::int32_t row);
    // Pools the view; its row is emptied when the row still shows it.
    void Pool(const platform::Ref<KVSlotSymbolView>& view, std::int32_t row);
    void PlayFallingSound();
    void PlayDestroySound();
    void PrepareSounds();

    float _interval = 0.1f;
    float _reelAnimationDuration = 0.6f;
    float _reelStartAnimationDelay = 0.15f;
    platform::Ease _animationEase = platform::Ease::InCubic;
    bool _soundsPrepared = false;
    std::optional<RandomRobin> _symbolsFallingRandomRobin;
    std::optional<RandomRobin> _symbolsDestroyRandomRobin;
    std::int32_t _animating = 0;

    struct PendingDestroy {
        std::uint64_t id;
        platform::Disposable timer;
    };
    std::vector<PendingDestroy> _pendingDestroys;
    std::uint64_t _nextDestroyId = 1;
};

}  // namespace game
