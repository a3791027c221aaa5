// ReravuDorezi's round presentation: report the free spins left, start the multiplier count (the
// display counts linearly to the round's multiplier over multiplierUpdateAnimationDuration and the
// chart takes a step) while the reels stop onto the round's screen, then the line hits and the
// free-spin scatters. When the count ends above the big-multiplier threshold − 0.01 the particles and
// the sound play, whatever the reels are doing. The paid round that won free spins fades the machine
// out, switches to the free-spin music and coin images and fades back in; the last free spin that won
// none removes the look (a retrigger repeats no transition). The display and the chart carry their
// values from round to round. A scene component; main thread.
#pragma once

#include "foundation/behaviours/ValueInterpolator.h"
#include "platform/rx/Disposable.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/LineRenderer.h"
#include "platform/toolkit/ParticleSystem.h"
#include "slots/machines/ReravuDorezi/ui/ReravuDoreziDynamicGraphRenderer.h"
#include "slots/machines/ReravuDorezi/ui/ReravuDoreziMultiplierScreen.h"
#include "slots/presentation/stops/BaseReelsAnimationController.h"
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"
#include "slots/presentation/ui/BaseSlotUI.h"

namespace game {

class ReravuDoreziSlotUI : public BaseSlotUI {
public:
    // Editor values, set before the UI wakes.
    platform::Ref<BaseReelsAnimationController> reelsAnimationController;
    platform::Ref<ReravuDoreziMultiplierScreen> multiplierScreen;
    platform::Ref<ReravuDoreziDynamicGraphRenderer> multiplierGraph;
    float multiplierUpdateAnimationDuration = 0.5f;
    platform::Ref<platform::Image> ethImage;
    platform::Ref<platform::Image> bitcoinImage;
    float cryptoImagesFadeDuration = 0.5f;
    platform::Ref<platform::LineRenderer> graphLine;
    platform::Ref<KvSlotDefaultScreenTransition> defaultScreenTransition;
    platform::Ref<platform::ParticleSystem> bigMultiplierParticles;
    platform::AudioClipPtr bigMultiplierSound;
    platform::AudioClipPtr freeSpinsBackgroundSound;

    // Starts the count to the multiplier and the chart's step; does not wait.
    void UpdateRoundMultiplier(double multiplier);
    void OnMultiplierValueUpdateAnimationCompleted();
    // The default transition's Hide or Show joined with the chart line's fade to opacity 0 or 1.
    platform::Sequence DoScreenTransition(bool show);
    platform::Tween ShowCryptoImages();
    void ChangeCryptoImagesActiveState(bool active);
    platform::Tween FadeCryptoImages(float endValue);
    void HideCryptoImages();
    void UpdateVisibleSymbols();

    double DisplayedMultiplier() const { return _valueInterpolator.CurrentValue(); }
    // The running count's tween (ended once the count is done).
    const platform::Tween& MultiplierCount() const { return _valueInterpolator.tween(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    platform::Routine RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                     std::int64_t freeSpinsCount) override;

private:
    ValueInterpolator _valueInterpolator;
    platform::Disposable _displaySubscription;
};

}  // namespace game
