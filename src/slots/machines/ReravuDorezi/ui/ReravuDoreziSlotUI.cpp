/*
 * Presents a played round and drives the multiplier display, the chart, the coin images and the
 * screen fades. The value interpolator links the parts: its updates reach the display through the
 * subscription made in Awake, and its completion decides whether the big-multiplier effects play.
 * The round routine waits for the reels, the hits and the opening transition, but lets the
 * multiplier count run on its own. Component references may be empty and are checked before use.
 */
#include "slots/machines/ReravuDorezi/ui/ReravuDoreziSlotUI.h"

#include "foundation/sound/SoundController.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"
#include "platform/tween/WaitForTween.h"
#include "slots/machines/ReravuDorezi/ReravuDoreziConfiguration.h"
#include "slots/machines/ReravuDorezi/ReravuDoreziRoundResult.h"

namespace game {

using platform::Routine;

// Subscribes before Start begins the first count, so the display receives that count's values too.
void ReravuDoreziSlotUI::Awake() {
    BaseSlotUI::Awake();
    if (reelsAnimationController) reelsAnimationController->Initialize(*this);
    _displaySubscription = _valueInterpolator.OnValueUpdated().Subscribe([this](double value) {
        if (multiplierScreen) multiplierScreen->UpdateMultiplier(value);
    });
}

void ReravuDoreziSlotUI::Start() {
    BaseSlotUI::Start();
    const auto* configuration = dynamic_cast<const ReravuDoreziConfiguration*>(Configuration());
    // The chart gets its top value and step duration before UpdateRoundMultiplier adds the first
    // point to it.
    if (multiplierGraph && configuration)
        multiplierGraph->Initialize(configuration->GetHighestNormalGameMultiplier(), multiplierUpdateAnimationDuration);
    UpdateRoundMultiplier(1);
}

// The count's callbacks capture this object, so the interpolator and the subscription are released
// before the base class is torn down.
void ReravuDoreziSlotUI::OnDestroy() {
    _valueInterpolator.Dispose();
    _displaySubscription.Dispose();
    BaseSlotUI::OnDestroy();
}

// The display follows the values in between, while the chart is given the target once, at the
// start of the count.
void ReravuDoreziSlotUI::UpdateRoundMultiplier(double multiplier) {
    _valueInterpolator.StartCounting(multiplier, multiplierUpdateAnimationDuration)
        .SetEase(platform::Ease::Linear)
        .OnComplete([this] { OnMultiplierValueUpdateAnimationCompleted(); });
    if (multiplierGraph) multiplierGraph->AddValue(static_cast<float>(multiplier));
}

void ReravuDoreziSlotUI::OnMultiplierValueUpdateAnimationCompleted() {
    const auto* configuration = dynamic_cast<const ReravuDoreziConfiguration*>(Configuration());
    if (configuration == nullptr) return;
    // The small margin keeps rounding in the count from missing the threshold: with a threshold of
    // 10, a count ending at 9.995 still plays the effects and one ending at 9.98 does not.
    if (_valueInterpolator.CurrentValue() <= static_cast<double>(configuration->BigMultiplierThresholds() - 0.01f)) return;
    if (bigMultiplierParticles) bigMultiplierParticles->Play();
    SoundsExtensions::PlaySound(bigMultiplierSound);
}

// Without a default transition the duration stays 0, and the sequence holds just the line's change
// of opacity.
platform::Sequence ReravuDoreziSlotUI::DoScreenTransition(bool show) {
    auto sequence = platform::Tweens::NewSequence();
    float duration = 0;
    if (defaultScreenTransition) {
        duration = defaultScreenTransition->TransitionDuration();
        sequence.Append(show ? defaultScreenTransition->Show() : defaultScreenTransition->Hide());
    }
    if (graphLine) {
        const auto from = graphLine->color;
        const auto to = from.WithAlpha(show ? 1.0f : 0.0f);
        // Inserted at time 0, the line's fade runs beside the transition appended above, not after
        // it. The last step assigns the target colour itself, so the end value does not depend on
        // interpolation.
        sequence.Insert(0, platform::Tweens::Value(0, 1, duration, [line = graphLine, from, to](float t) {
            if (line) line->color = t >= 1 ? to : platform::Lerp(from, to, t);
        }));
    }
    return sequence;
}

void ReravuDoreziSlotUI::ChangeCryptoImagesActiveState(bool active) {
    for (const auto& image : {ethImage, bitcoinImage})
        if (image) image->gameObject().SetActive(active);
}

// Starting opacities are read at the call, so a fade begun halfway through another continues from
// what is visible: from 0.4 towards 0 it stands at 0.2 after half the duration. For an absent
// image the start value is a filler that the callback does not use.
platform::Tween ReravuDoreziSlotUI::FadeCryptoImages(float endValue) {
    // One count drives both images, so they fade together.
    const float ethFrom = ethImage ? ethImage->color().a : endValue;
    const float bitcoinFrom = bitcoinImage ? bitcoinImage->color().a : endValue;
    return platform::Tweens::Value(0, 1, cryptoImagesFadeDuration,
                                   [eth = ethImage, bitcoin = bitcoinImage, ethFrom, bitcoinFrom, endValue](float t) {
                                       if (eth) eth->SetColor(eth->color().WithAlpha(platform::Lerp(ethFrom, endValue, t)));
                                       if (bitcoin)
                                           bitcoin->SetColor(bitcoin->color().WithAlpha(platform::Lerp(bitcoinFrom, endValue, t)));
                                   })
        .SetEase(platform::Ease::Linear)
        .SetTarget(*this);
}

// Activation comes first, because an inactive image would not be drawn during its fade.
platform::Tween ReravuDoreziSlotUI::ShowCryptoImages() {
    ChangeCryptoImagesActiveState(true);
    return FadeCryptoImages(1);
}

// Nothing waits for this fade. The images are switched off when it completes, not at the call, so
// that it can be seen.
void ReravuDoreziSlotUI::HideCryptoImages() {
    const bool anyActive = (ethImage && ethImage->gameObject().activeSelf()) ||
                           (bitcoinImage && bitcoinImage->gameObject().activeSelf());
    if (!anyActive) return;
    FadeCryptoImages(0).OnComplete([this] { ChangeCryptoImagesActiveState(false); }).SetTarget(*this);
}

void ReravuDoreziSlotUI::UpdateVisibleSymbols() { TakeDisplayedSymbolsFromReels(); }

// freeSpinsCount includes the spin being shown: 0 is a paid round, 1 the last free spin, and a
// spin played with 5 reports 4 left.
Routine ReravuDoreziSlotUI::RoundSimulationResultAnimation(std::shared_ptr<const BaseSlotRoundResult> round,
                                                          std::int64_t freeSpinsCount) {
    const auto* presented = dynamic_cast<const ReravuDoreziRoundResult*>(round.get());
    NotifyFreeSpinsCountUpdated(freeSpinsCount - 1);
    // A result of another type counts to 1. The count is not awaited, so it runs while the reels
    // stop.
    UpdateRoundMultiplier(presented ? presented->RoundMultiplier : 1.0);
    if (reelsAnimationController) co_await reelsAnimationController->ShowReelsAnimation(round->FirstDraw, std::nullopt);
    // Taken once the reels have stopped, before the hits are presented.
    UpdateVisibleSymbols();
    co_await ShowLineHits(round->LineHitResults);
    co_await ShowScatterFreeSpinHits(round->ScatterHitResults);
    const bool wonFreeSpins = round->WonFreeSpins() > 0;
    // The music and images change between the fade-out and the fade-in, while the machine is
    // hidden. Each step is awaited, so the routine ends after the screen is back.
    if (freeSpinsCount == 0 && wonFreeSpins) {
        co_await platform::WaitForTween(DoScreenTransition(false));
        // The music is the sound manager\'s; a machine shown without one (a test) plays on silently.
        if (SoundController::instanceExists()) SoundController::ChangeBackgroundMusic(freeSpinsBackgroundSound);
        co_await platform::WaitForTween(ShowCryptoImages());
        co_await platform::WaitForTween(DoScreenTransition(true));
    }
    // If the last free spin wins more, the run goes on and the look stays. The routine does not
    // wait for the images to fade out.
    if (freeSpinsCount == 1 && !wonFreeSpins) {
        HideCryptoImages();
        if (SoundController::instanceExists()) SoundController::ChangeBackgroundMusicToSceneDefault();
    }
}

}  // namespace game
