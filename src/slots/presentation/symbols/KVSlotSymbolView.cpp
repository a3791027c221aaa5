/*
 * Binds a pooled view to a symbol and plays its hit feedback. Awake secures the rectangle and the
 * opacity group and records the row size; both Init overloads then set the picture and pass
 * through InitializeWithSymbol, which derives the height. A hit raises OnSymbolHit and then either
 * pulses the scale or completes at once, so a caller waiting on the completion is served in both
 * cases.
 */
#include "slots/presentation/symbols/KVSlotSymbolView.h"

#include <utility>

#include "foundation/extensions/RectTransformExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using platform::Vector2;

void KVSlotSymbolView::Awake() {
    // A view template without a rectangle or an opacity group still gets one, so sizing and
    // transparency never reach a missing component.
    _rectTransform = gameObject().GetComponent<platform::RectTransform>();
    if (!_rectTransform) _rectTransform = gameObject().AddComponent<platform::RectTransform>();
    _canvasGroup = gameObject().GetComponent<platform::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = gameObject().AddComponent<platform::CanvasGroup>();
    // Read once the rectangle is certain to exist; later sizing multiplies this height, unless
    // OverrideStartSize replaces it.
    _startSize = _rectTransform->rect().size();
}

void KVSlotSymbolView::Init(const SlotSymbolInstance& symbolInstance) {
    if (symbolImage) symbolImage->SetSprite(symbolInstance.IsEmpty() ? std::string() : symbolInstance.Symbol()->image);
    _symbolInstance = symbolInstance;
    InitializeWithSymbol(symbolInstance.Symbol());
}

// GetId reads the instance, not the symbol, so after this overload it can still give the id of the
// instance bound earlier.
void KVSlotSymbolView::Init(const SlotSymbol* symbol) {
    if (symbolImage) symbolImage->SetSprite(symbol ? symbol->image : std::string());
    InitializeWithSymbol(symbol);
}

// The height is always derived from _startSize, not from the current size, so rebinding a pooled
// view does not accumulate: with a 200 by 150 row a symbol of size 3 becomes 200 by 450, and a
// null symbol gets height 0.
void KVSlotSymbolView::InitializeWithSymbol(const SlotSymbol* symbol) {
    _symbol = symbol;
    const float rows = symbol ? static_cast<float>(symbol->symbolSize) : 0.0f;
    _rectTransform->SetSizeWithCurrentAnchors(platform::Axis::Horizontal, _startSize.x);
    _rectTransform->SetSizeWithCurrentAnchors(platform::Axis::Vertical, _startSize.y * rows);
    gameObject().SetName(symbol ? symbol->symbolName : "Unknown");
}

// Without the base animation the completion runs inside this call, so a caller must be ready for
// it before the call returns.
void KVSlotSymbolView::StartSymbolHitAnimation(float animationDuration, std::function<void()> onAnimationCompleted) {
    OnSymbolHit();
    if (useBaseAnimation)
        StartBaseAnimation(animationDuration, std::move(onAnimationCompleted));
    else if (onAnimationCompleted)
        onAnimationCompleted();
}

void KVSlotSymbolView::StartScatterSymbolHitAnimation(float animationDuration,
                                                       std::function<void()> onAnimationCompleted) {
    OnSymbolHit();
    if (useBaseAnimation)
        StartBaseScatterAnimation(animationDuration, std::move(onAnimationCompleted));
    else if (onAnimationCompleted)
        onAnimationCompleted();
}

// An override takes over the completion as well: the hit methods hand it on and do not call it
// themselves.
void KVSlotSymbolView::StartBaseAnimation(float animationDuration, std::function<void()> onAnimationCompleted) {
    Pulse(animationDuration, false, std::move(onAnimationCompleted));
}

void KVSlotSymbolView::StartBaseScatterAnimation(float animationDuration, std::function<void()> onAnimationCompleted) {
    Pulse(animationDuration, true, std::move(onAnimationCompleted));
}

void KVSlotSymbolView::Pulse(float animationDuration, bool holdAtPeak, std::function<void()> onAnimationCompleted) {
    // A pulse still running ends first, so that its pivot and its completion are not lost.
    if (_pulse.IsActive()) _pulse.Complete();
    auto& rect = *_rectTransform;
    // Read after the running pulse has completed, so this is the view's own pivot and not the
    // temporary centre.
    const Vector2 previousPivot = rect.pivot();
    // Scale about the centre without moving the view; the pivot goes back once the pulse is over.
    RectTransformExtensions::SetPivotInPlace(&rect, {0.5f, 0.5f});
    // A duration of 0.9 s gives 0.3 s growing, 0.3 s held and 0.3 s shrinking with the hold, or
    // 0.45 s each way without it.
    const double step = holdAtPeak ? animationDuration / 3.0 : animationDuration / 2.0;
    auto sequence = platform::Tweens::NewSequence().Append(platform::ScaleTo(rect, maxScaleAnimValue, step));
    if (holdAtPeak) sequence.AppendInterval(step);
    sequence.Append(platform::ScaleTo(rect, 1.0f, step));
    auto self = RefAs<KVSlotSymbolView>();
    _pulse = sequence;
    // The callback holds a reference instead of the bare view, because the view may be destroyed
    // before the pulse ends. The pivot is restored before the completion runs, so a new pulse
    // started from there reads the right one.
    sequence.SetTarget(*this).OnComplete([self, previousPivot, done = std::move(onAnimationCompleted)] {
        if (auto* view = self.get()) RectTransformExtensions::SetPivotInPlace(view->_rectTransform.get(), previousPivot);
        if (done) done();
    });
}

void KVSlotSymbolView::TryToStartAnimatorControlledHitAnimation() {
    // The state is checked first, so an animator without the hit state is not sent the trigger.
    if (hasAnimatorControlledHitAnimation && animator && animator->HasState(LineHitState))
        animator->SetTrigger(_hitAnimationTrigger);
}

std::optional<float> KVSlotSymbolView::GetLineHitAnimationTime() const {
    if (!hasAnimatorControlledHitAnimation || !animator || !symbolHitAnimationClip) return std::nullopt;
    return symbolHitAnimationClip->length;
}

void KVSlotSymbolView::OnSymbolHit() {
    if (onSymbolHit) onSymbolHit();
}

std::optional<std::string> KVSlotSymbolView::GetId() const {
    if (_symbolInstance.IsEmpty()) return std::nullopt;
    return _symbolInstance.InstanceId();
}

platform::Tween KVSlotSymbolView::ChangeTransparency(float alpha, float animDuration) {
    return platform::FadeTo(*_canvasGroup, alpha, animDuration);
}

void KVSlotSymbolView::ChangeTransparencyInstant(float alpha) { _canvasGroup->SetAlpha(alpha); }

}  // namespace game
