/*
 * Animates the gnome laid over the reels and the coin of a collected wild. The gnome's moves, size
 * changes and final fade are handed back as tweens for the caller to run or await, while
 * SetMaxSize acts at once and sets the flag that StartBaseAnimation later reads to choose between
 * pulse and glow. The wild's coin animation returns nothing, so its caller has to time it by the
 * duration it passed.
 */
#include "slots/machines/ZuDeruvuzaDarezi/ui/ZuDeruvuzaDareziSymbolViews.h"

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/LayoutElement.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void SlotZuDeruvuzaDareziGrowingGnomeSymbolView::Awake() {
    KVSlotSymbolView::Awake();
    // Laid over the reels by hand, never by a layout group.
    auto layout = gameObject().GetComponent<platform::LayoutElement>();
    if (!layout) layout = gameObject().AddComponent<platform::LayoutElement>();
    layout->SetIgnoreLayout(true);
}

void SlotZuDeruvuzaDareziGrowingGnomeSymbolView::StartBaseAnimation(float animationDuration,
                                                                   std::function<void()> onAnimationCompleted) {
    // Without a light-up component even a full-size gnome falls back to the base pulse.
    if (!_maxSize || !lightUpAnimation) {
        KVSlotSymbolView::StartBaseAnimation(animationDuration, std::move(onAnimationCompleted));
        return;
    }
    // A duration of 1.0 gives two cycles of 0.5 each. The callback then runs as soon as the glow
    // has started, not when it ends.
    lightUpAnimation->StartAnimation(LightUpAnimationCyclesCount, animationDuration * 0.5f);
    if (onAnimationCompleted) onAnimationCompleted();
}

platform::Tween SlotZuDeruvuzaDareziGrowingGnomeSymbolView::ChangeSize(std::int32_t size, float width, float height,
                                                                       float duration) {
    SoundsExtensions::PlaySound(sizeChangeSound);
    // The particles jump to their new scale at once (size 3 gives 3 on each axis) while the
    // rectangle takes the whole duration to grow.
    if (cloverParticles) cloverParticles->SetLocalScale(platform::Vector3::one() * static_cast<float>(size));
    return platform::Tweens::To<platform::Vector2>([this] { return rectTransform().sizeDelta(); },
                                                   [this](const platform::Vector2& v) { rectTransform().SetSizeDelta(v); },
                                                   platform::Vector2{width, height}, duration)
        .SetTarget(*this);
}

void SlotZuDeruvuzaDareziGrowingGnomeSymbolView::SetMaxSize(float width, float height) {
    // Nothing in this class clears the flag, so the view keeps glowing on hits until it is
    // destroyed.
    _maxSize = true;
    if (symbolImage && !maxSizeTexture.empty()) symbolImage->SetSprite(maxSizeTexture);
    rectTransform().SetSizeDelta({width, height});
}

platform::Tween SlotZuDeruvuzaDareziGrowingGnomeSymbolView::ChangeAnchorPos(float x, float y, float duration) {
    SoundsExtensions::PlaySound(symbolMoveSound);
    if (cloverParticleSystem) cloverParticleSystem->Play();
    // The callback holds its own reference to the particle system and so needs nothing from the
    // view when the move ends.
    auto particles = cloverParticleSystem;
    return platform::MoveAnchoredTo(rectTransform(), {x, y}, duration).SetTarget(*this).OnComplete([particles] {
        if (particles) particles->Stop();
    });
}

void SlotZuDeruvuzaDareziGrowingGnomeSymbolView::UpdateAnchor(platform::Vector2 min, platform::Vector2 max) {
    rectTransform().SetAnchors(min, max);
}

platform::Tween SlotZuDeruvuzaDareziGrowingGnomeSymbolView::DestroySymbol(float duration) {
    // The object is destroyed only once the fade completes; the captured reference gives the
    // callback the object without going through the view.
    auto self = gameObject().ref();
    auto& group = viewCanvasGroup ? *viewCanvasGroup : canvasGroup();
    return platform::FadeTo(group, 0.0f, duration).SetTarget(*this).OnComplete([self] { platform::GameObject::Destroy(self); });
}

void ZuDeruvuzaDareziWildSymbolView::ShowCoinCollectionAnim(float duration) {
    ++_collections;
    SoundsExtensions::PlaySound(coinCollectionSound);
    // Two yoyo loops of half the duration bring the coin back to its starting scale: 0.4 seconds
    // means 0.2 up and 0.2 down.
    if (coinRectTransform)
        platform::ScaleTo(*coinRectTransform, maxCoinCollectionScaleAnimValue, duration / 2)
            .SetLoops(2, platform::LoopType::Yoyo)
            .SetTarget(*this);
    if (coinLightUpAnimation) coinLightUpAnimation->StartAnimation(1, duration);
}

}  // namespace game
