// Two progress bars: FillingProgressBar fills an image (at once or smoothly, one fill tween at a time)
// and SlicedImageProgressBar reveals a fixed-size picture behind a mask that grows from the left.
#pragma once

#include <optional>

#include "platform/engine/Component.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"

namespace game {

class FillingProgressBar : public platform::Component {
public:
    platform::Ref<platform::Image> progressBar;
    std::optional<platform::Ease> progressUpdateAnimationEase = platform::Ease::Linear;
    float progressUpdateAnimDuration = 0.5f;

    bool IsEaseSelected() const { return progressUpdateAnimationEase.has_value(); }

    // The fill, 0 to 1, read or set at once.
    float Progress() const { return progressBar ? progressBar->fillAmount() : 0; }
    void SetProgress(float progress) {
        if (progressBar) progressBar->SetFillAmount(progress);
    }
    // Stops a running fill where it is and fills from there to the target; callers may chain on the
    // tween returned.
    platform::Tween UpdateProgressSmoothly(float target);
    void KillAnimation();
    void SetProgressBarAlpha(float alpha);
    bool IsAnimating() const { return _currentTween.IsActive(); }

protected:
    void OnDestroy() override { KillAnimation(); }

private:
    platform::Tween _currentTween;
};

class SlicedImageProgressBar : public platform::Component {
public:
    platform::Ref<platform::RectTransform> root;
    platform::Ref<platform::RectTransform> mask;
    platform::Ref<platform::RectTransform> progress;

    float RootWidth() const { return root ? root->rect().width : 0; }
    // Grows the mask to the progress's share of the root's width (not clamped).
    platform::Tween FillProgressAmount(float progressAmount, float duration);
    void ConfigureMask();
    void ConfigureProgress();
    static void SetMiddleLeftAnchors(platform::RectTransform& rect);

protected:
    void Start() override {
        ConfigureMask();
        ConfigureProgress();
    }
};

}  // namespace game
