/*
 * Drives a symbol's looks by scaling its content rectangle and firing animator triggers. Both Init
 * overloads bind through the base class and then undo what an earlier destroy left behind, so a
 * view can serve again. Both hit animations share one Pulse and differ in how they split the time.
 * The destroy path starts its tween, returns at once and leaves the waiting to its caller through
 * the returned length.
 */
#include "slots/machines/RaduvOzud/ui/RaduvOzudDestroyableSymbolView.h"

#include "foundation/extensions/RectTransformExtensions.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void RaduvOzudDestroyableSymbolView::ResetContent() {
    if (symbolContent) symbolContent->SetLocalScale({1, 1, 1});
    if (animator) animator->SetTrigger(IdleState);
}

void RaduvOzudDestroyableSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    KvSlotDestroyableFallingSymbolView::Init(symbolInstance);
    ResetContent();
}

void RaduvOzudDestroyableSymbolView::Init(const SlotSymbol* symbol) {
    KvSlotDestroyableFallingSymbolView::Init(symbol);
    ResetContent();
}

void RaduvOzudDestroyableSymbolView::Pulse(float up, float hold, float down, std::function<void()> onAnimationCompleted) {
    auto* rect = GetComponent<platform::RectTransform>().get();
    // Completion is reported at once when there is nothing to scale, so a caller waiting for the
    // callback is not left hanging.
    if (!symbolContent || rect == nullptr) {
        if (onAnimationCompleted) onAnimationCompleted();
        return;
    }
    // Read before the next line overwrites it, because the closing callback puts this value back.
    const platform::Vector2 pivot = rect->pivot();
    RectTransformExtensions::SetPivotInPlace(rect, {0.5f, 0.5f});
    platform::Ref<platform::RectTransform> self = GetComponent<platform::RectTransform>();
    platform::Tweens::NewSequence()
        .Append(platform::ScaleTo(*symbolContent, maxScaleAnimValue, up))
        .AppendInterval(hold)
        .Append(platform::ScaleTo(*symbolContent, 1.0f, down))
        .AppendCallback([self, pivot, onAnimationCompleted] {
            // The view may be gone when the sequence ends, hence the test on the captured
            // reference. The pivot is restored before the caller's callback runs.
            if (self) RectTransformExtensions::SetPivotInPlace(self.get(), pivot);
            if (onAnimationCompleted) onAnimationCompleted();
        })
        .SetTarget(*this);
}

void RaduvOzudDestroyableSymbolView::StartBaseAnimation(float animationDuration, std::function<void()> onAnimationCompleted) {
    Pulse(animationDuration / 2, 0, animationDuration / 2, std::move(onAnimationCompleted));
}

void RaduvOzudDestroyableSymbolView::StartBaseScatterAnimation(float animationDuration,
                                                               std::function<void()> onAnimationCompleted) {
    Pulse(animationDuration / 3, animationDuration / 3, animationDuration / 3, std::move(onAnimationCompleted));
}

float RaduvOzudDestroyableSymbolView::DestroyWithAnimation() {
    if (!animator) return 0;
    const auto* clips = animator->runtimeAnimatorController();
    // The clip's length counts when the animator's controller holds a clip of that name. Otherwise
    // the duration is 0, though the trigger still fires.
    const bool held = destroyAnimationClip && clips != nullptr && clips->FindClip(destroyAnimationClip->name) != nullptr;
    const float duration = held ? destroyAnimationClip->length : 0.0f;
    animator->SetTrigger(DestroyAnimTrigger);
    // With a 0.4 s clip the content is gone after 0.2 s, while the caller is told to wait 0.4 s.
    if (symbolContent) platform::ScaleTo(*symbolContent, 0.0f, duration / 2).SetTarget(*this);
    return duration;
}

}  // namespace game
