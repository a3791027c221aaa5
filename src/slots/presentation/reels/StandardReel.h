// The scrolling reel of nearly every machine. Its state is the reel position p: the strip index in
// the window's first row plus a fraction; the position only decreases, so symbols move down (right,
// when horizontal) and new ones enter at the top. While the answer is awaited it spins at
// preResultSpeed entries per second; a stop rebuilds the strip around the drawn instances and eases
// (sine out) over ceil(d) + 1 extra laps onto them, found by instance id; a skip lands at once.
// States: resting, waiting spin, stop scheduled (the spin goes on), stopping. Main thread; the stop's
// timer and tween run on the frame loop in game time and end with the reel.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/rx/Disposable.h"
#include "platform/services/Audio.h"
#include "slots/presentation/reels/BaseReel.h"

namespace game {

class StandardReel : public BaseReel {
public:
    // Editor values.
    float preResultSpeed = 20;
    platform::AudioClipPtr reelStopSound;

    void ShowInitialSymbols(std::int32_t initialIndex) override;
    float StartReelAnimation(const std::vector<SlotSymbolInstance>& targetSymbolSubset, float startDelay,
                             float animationDuration) override;
    void SkipAnimation(const std::vector<SlotSymbolInstance>& targetSymbolSubset) override;
    void TryToStartPreResultAnimation() override;
    // One frame of the waiting spin.
    virtual void UpdatePreResultReelAnimation();

    std::int32_t CurrentSymbolIndex() const { return _currentSymbolIndex; }
    bool IsTransitioningToResult() const { return _isTransitioningToResult; }
    bool IsPreResultAnimationRunning() const { return _preResultAnimation; }
    bool IsInMotion() const override { return _preResultAnimation || _isTransitioningToResult; }

    // The strip index where the subset's instances follow each other (empty entries between them
    // skipped), compared by instance id. Throws std::logic_error "Symbols subset not found in reel
    // symbols set" with the strip's and the subset's names when it is not there.
    std::int32_t FindSymbolSubsetIndex(const std::vector<SlotSymbolInstance>& subset) const;

protected:
    void Update() override;
    void OnDestroy() override;

    // Brings the views to reel position p.
    void UpdateVisibleSymbols(double p);
    // Destroys the view at that index of VisibleSymbols (extra rows above included) and puts the given
    // view there as the reel's own child, where it is on the screen.
    void ReplaceSymbolAt(std::size_t index, const platform::Ref<KVSlotSymbolView>& symbolView);

    std::int32_t _currentSymbolIndex = -1;
    bool _isTransitioningToResult = false;
    bool _preResultAnimation = false;
    double _preResultAnimationOffset = 0;

private:
    void BeginStopTween(std::int32_t target, double extra, float animationDuration);
    void CompleteStop(std::int32_t target, double restPosition);

    struct PendingStop {
        std::uint64_t id;
        platform::Disposable timer;
    };
    std::vector<PendingStop> _pendingStops;
    std::uint64_t _nextStopId = 1;
};

}  // namespace game
