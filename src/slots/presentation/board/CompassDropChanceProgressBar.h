// The board's compass drop-chance bar: how likely a spin is to drop a treasure-map compass at the
// current bet, as a fill from 0 to 1. Hidden and empty when created. UpdateProgress shows the bar,
// fades it in while the fill moves to the new chance (the compass shines when it reaches the
// maximum), holds it for visibilityTime, fades it out and hides it; a new update restarts that from
// where the fill and opacity are. InstantUpdate sets the fill without showing anything. Removing the
// bar ends its animation. A scene component; main thread.
#pragma once

#include "platform/engine/Component.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ShineEffect.h"
#include "platform/tween/Tween.h"

namespace game {

class CompassDropChanceProgressBar : public platform::Component {
public:
    // Editor values, set before the bar wakes.
    // The filled picture of the bar and the time its fill takes to move (linear).
    platform::Ref<platform::Image> progressBar;
    float progressUpdateAnimDuration = 0.5f;
    platform::Ref<platform::ShineEffect> compassShiny;
    float visibilityTime = 3;
    float showDuration = 0.2f;
    float hideDuration = 1;
    platform::AudioClipPtr increaseProgressSound;
    platform::AudioClipPtr decreaseProgressSound;

    // progress from 0 to 1; increasing picks the sound, silent plays none.
    void UpdateProgress(float progress, bool increasing, bool isMaximum, bool silent);
    void InstantUpdate(float progress);
    bool Visible() const;
    float Progress() const { return progressBar ? progressBar->fillAmount() : 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Sequence _currentTween;
};

}  // namespace game
