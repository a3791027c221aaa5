/*
 * Implements small visual effects as components that start themselves from Awake, Start or
 * OnEnable, or on a call. Most hand a looping tween to the engine and keep its handle where it
 * must later be stopped; the loading text and the picture cycle are coroutines that wait between
 * steps, and the parallax effect moves a little each frame. Back-and-forth effects use yoyo loops,
 * in which one full cycle is two loops of half the cycle's duration.
 */
#include "ui/animations/SmallAnimations.h"

#include <cmath>
#include <string>

#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/RawImage.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using platform::Ref;
using platform::Routine;
using platform::Tween;
using platform::Tweens;

void ButtonScaleAnimation::Start() {
    if (!button) return;
    // Recorded once, before any bounce, so the scale of an object caught in mid-bounce is never
    // taken for the resting one.
    if (scalingObject) _restingScale = scalingObject->localScale();
    auto self = RefAs<ButtonScaleAnimation>();
    button->onClick()
        .Subscribe([self](platform::Unit) {
            if (self) self->Bounce();
        })
        .AddTo(*this);
}

void ButtonScaleAnimation::Bounce() {
    if (!scalingObject) return;
    // The order matters: the killed tween leaves the object partly scaled, and a new one started
    // from there would also return there. Restoring the resting scale first stops repeated clicks
    // from shifting the size.
    _bounce.Kill();
    scalingObject->SetLocalScale(_restingScale);
    // Two yoyo loops make one bounce: with a duration of 0.2 the object takes 0.1 s to reach the
    // end scale and 0.1 s to come back.
    _bounce = platform::ScaleTo(*scalingObject, endScaleValue, animationDuration / 2.0)
                  .SetEase(platform::Ease::InOutSine)
                  .SetLoops(2, platform::LoopType::Yoyo);
}

void DialogPanelEntryAnimation::Awake() {
    if (!content) return;
    // The laid-out position must be read before the panel is moved outside below, as OnEnable
    // slides the panel to it.
    _target = content->anchoredPosition();
    const float halfContainerWidth = dialogContainer ? dialogContainer->rect().width / 2 : 0;
    const float halfContainerHeight = dialogContainer ? dialogContainer->rect().height / 2 : 0;
    const auto panel = content->rect();
    // Just the coordinate along the entry side changes; the other keeps its laid-out value, so the
    // panel moves in a straight line.
    auto outside = _target;
    switch (entrySide) {
        // The horizontal sides use the panel's whole width, the vertical ones half its height. A
        // 400 x 300 panel in a 1000 x 600 container starts at x = 900 for RIGHT and at y = 450 for
        // TOP. Without a container its half sizes count as 0.
        case EntrySide::RIGHT: outside.x = panel.width + halfContainerWidth; break;
        case EntrySide::LEFT: outside.x = -(halfContainerWidth + panel.width); break;
        case EntrySide::TOP: outside.y = panel.height / 2 + halfContainerHeight; break;
        case EntrySide::BOTTOM: outside.y = -(panel.height / 2 + halfContainerHeight); break;
    }
    content->SetAnchoredPosition(outside);
}

void DialogPanelEntryAnimation::OnEnable() {
    if (content) platform::MoveAnchoredTo(*content, _target, EntryDuration).SetEase(platform::Ease::Linear);
}

void LightUpAnimation::OnEnable() {
    if (startAnimationOnAwake) StartAnimation();
}

void LightUpAnimation::OnDestroy() {
    _lightUp.Kill();
    _fade.Kill();
}

void LightUpAnimation::SetUp() {
    if (animationBasedOn == LightUpBasedOn::UI_EFFECT) {
        if (!effect) return;
        effect->mode = platform::UiColorEffect::Mode::None;
        effect->colorMode = platform::UiColorEffect::ColorMode::Fill;
        effect->blurFactor = 0;
        effect->effectFactor = startEffectFactorValue;
    } else if (canvasGroupMask) {
        canvasGroupMask->SetAlpha(0);
    }
}

void LightUpAnimation::SetFactor(float factor) {
    if (animationBasedOn == LightUpBasedOn::UI_EFFECT) {
        if (effect) effect->effectFactor = factor;
    } else if (canvasGroupMask) {
        canvasGroupMask->SetAlpha(factor);
    }
}

float LightUpAnimation::CurrentLightUpEffectFactor() const {
    if (animationBasedOn == LightUpBasedOn::UI_EFFECT) return effect ? effect->effectFactor : 0;
    return canvasGroupMask ? canvasGroupMask->alpha() : 0;
}

float LightUpAnimation::StartAnimation(std::optional<std::int32_t> cycles, std::optional<float> cycleDuration) {
    // A call during a light-up neither restarts it nor applies the overrides. With 3 cycles of 1.5
    // s, a call made 1 s after the start returns 3.5.
    if (_lightUp.IsActive()) {
        if (animationCycleCount == Endless) return -1;
        return static_cast<float>(_lightUp.Duration(true) - _lightUp.Elapsed(true));
    }
    // A fade still running would write the same factor as the new light-up, so it ends before the
    // starting state is set.
    _fade.Kill();
    SetUp();
    // Stored in the settings, so later calls without arguments use them too.
    if (cycleDuration) animationCycleDuration = *cycleDuration;
    if (cycles) animationCycleCount = *cycles;
    // A count of 0, or a negative one other than Endless, leaves the element in its starting state
    // and reports no duration.
    if (animationCycleCount <= 0 && animationCycleCount != Endless) return 0;
    auto self = RefAs<LightUpAnimation>();
    _lightUp = Tweens::Value(startEffectFactorValue, endEffectFactorValue, animationCycleDuration / 2.0,
                             [self](float factor) {
                                 if (self) self->SetFactor(factor);
                             })
                   .SetTarget(*this)
                   .SetEase(ease)
                   .SetLoops(animationCycleCount == Endless ? -1 : 2 * animationCycleCount, platform::LoopType::Yoyo);
    if (animationCycleCount == Endless) return -1;
    return static_cast<float>(animationCycleCount) * animationCycleDuration;
}

Tween LightUpAnimation::SmoothlyKillAnimation() {
    _lightUp.Kill();
    _fade.Kill();
    // Read after both tweens are killed, so the fade begins exactly where the light stopped.
    const float current = CurrentLightUpEffectFactor();
    // The time shrinks with the light that is left: at factor 0.115, with a lit value of 0.23 and
    // a cycle of 1.5 s, the fade takes 0.375 s.
    const double duration = current * (animationCycleDuration / 2.0) / endEffectFactorValue;
    // The negated comparison also catches NaN, which 0 / 0 gives when both the factor and the lit
    // value are 0. The caller then gets an empty tween.
    if (!(duration > 0) || !std::isfinite(duration)) {
        SetFactor(startEffectFactorValue);
        return {};
    }
    auto self = RefAs<LightUpAnimation>();
    _fade = Tweens::Value(current, startEffectFactorValue, duration,
                          [self](float factor) {
                              if (self) self->SetFactor(factor);
                          })
                .SetTarget(*this)
                .SetEase(ease);
    return _fade;
}

void LightUpAnimation::KillAnimation() {
    _lightUp.Kill();
    _fade.Kill();
    // Puts the element back in its starting state at once, where SmoothlyKillAnimation fades it.
    SetUp();
}

namespace {

Routine ShowLoadingDots(Ref<platform::Text> text) {
    for (int dots = 0;; dots = (dots + 1) % 4) {
        // Checked after every wait, because the text can be destroyed in the meantime; the routine
        // then ends.
        if (!text) co_return;
        text->SetText(I18n::Get("LOADING") + std::string(static_cast<std::size_t>(dots), '.'));
        co_await platform::WaitSeconds(1);
    }
}

// The pictures are taken by value, so the coroutine keeps its own copy and later changes to the
// component's queue don't reach a running cycle.
Routine SwapSprites(Ref<platform::Image> image, std::vector<platform::Sprite> sprites, float every, std::int32_t count) {
    std::size_t index = 1;
    for (std::int32_t shown = 0; count == SpriteSwapAnimation::Endless || shown < count; ++shown) {
        // Waiting comes before swapping, so the picture already shown stays for one interval. With
        // three pictures the indices then run 1, 2, 0, 1.
        co_await platform::WaitSeconds(every);
        if (!image) co_return;
        if (index >= sprites.size()) index = 0;
        image->SetSprite(sprites[index]);
        ++index;
    }
}

}  // namespace

void LoadingTextAnimation::OnEnable() {
    // The flag is true until Awake clears it, so just the first enable after waking starts the
    // routine and later ones don't add a second.
    if (_started) return;
    _started = true;
    StartRoutine(ShowLoadingDots(GetComponent<platform::Text>()));
}

void ObjectLevitationAnimation::Start() {
    auto rect = GetComponent<platform::RectTransform>();
    if (!rect) return;
    auto local = rect->localPosition();
    rect->SetLocalPosition({local.x, local.y, 0});
    platform::MoveLocalYTo(*rect, local.y + yPosTranslationValue, cycleDuration)
        .SetEase(ease)
        .SetDelay(startDelay)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

void ObjectPulsatingAnimation::Awake() {
    auto rect = GetComponent<platform::RectTransform>();
    if (!rect) return;
    // The tween starts from the current scale, so this sets one end of the pulse; the tween's
    // target is the other.
    rect->SetLocalScale(extreme);
    platform::ScaleTo(*rect, minimum, cycleDuration / 2.0)
        .SetEase(platform::Ease::Linear)
        .SetLoops(-1, platform::LoopType::Yoyo);
}

void ObjectRotationAnimation::Awake() {
    if (startAnimationOnAwake) ShowRotationAnimation();
}

void ObjectRotationAnimation::ShowRotationAnimation() {
    auto rect = GetComponent<platform::RectTransform>();
    if (!rect) return;
    // Stops the earlier spin, which would otherwise keep writing the same angle; the new one goes
    // on from the angle reached.
    _rotation.Kill();
    auto& target = *rect;
    _rotation = Tweens::To<float>([&target] { return target.localRotationZ(); },
                                  [&target](const float& degrees) { target.SetLocalRotationZ(degrees); }, zRotationValue,
                                  turnoverDuration)
                    .SetTarget(target)
                    .SetEase(platform::Ease::Linear)
                    .SetLoops(infiniteRotating ? -1 : rotationsCount, platform::LoopType::Restart);
}

void ParallaxImageEffect::Update() {
    auto image = GetComponent<platform::RawImage>();
    if (!image) return;
    auto uv = image->uvRect();
    // Scaling by the frame time keeps the speed independent of the frame rate: x = 0.5 moves 0.01
    // in a frame of 0.02 s.
    uv.x += x * static_cast<float>(platform::Time::deltaTime());
    image->SetUvRect(uv);
}

void SpriteSwapAnimation::OnEnable() {
    if (_started) return;
    // Set before the checks below, so an enable that finds no image, fewer than two pictures or a
    // zero count still uses up the one start.
    _started = true;
    auto image = GetComponent<platform::Image>();
    if (!image || spritesQueue.size() < 2 || swapCyclesCount == 0) return;
    StartRoutine(SwapSprites(image, spritesQueue, swapDuration, swapCyclesCount));
}

}  // namespace game
