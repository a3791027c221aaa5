// ZuDeruvuzaDarezi's own symbol views. The growing gnome: the gnome's view laid over the reels through
// a bonus game, which moves to each free spin's cell, grows square by square and takes its full-size
// picture, glowing instead of pulsing on a hit once full; layout groups ignore it. The wild: a coin
// that pulses and lights up when the wild is collected. Scene components; main thread.
#pragma once

#include <cstdint>
#include <string>

#include "platform/services/Audio.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"
#include "ui/animations/SmallAnimations.h"

namespace game {

class SlotZuDeruvuzaDareziGrowingGnomeSymbolView : public KVSlotSymbolView {
public:
    static constexpr const char* TemplateName = "SlotZuDeruvuzaDareziGrowingGnomeSymbolView";
    static constexpr std::int32_t LightUpAnimationCyclesCount = 2;

    // Editor values.
    platform::Ref<platform::CanvasGroup> viewCanvasGroup;
    platform::AudioClipPtr symbolMoveSound;
    platform::Ref<platform::RectTransform> cloverParticles;
    platform::Ref<platform::ParticleSystem> cloverParticleSystem;
    platform::AudioClipPtr sizeChangeSound;
    std::string maxSizeTexture;
    platform::Ref<LightUpAnimation> lightUpAnimation;

    // Before full size the base pulse; at full size the light-up, 2 cycles of half the duration.
    void StartBaseAnimation(float animationDuration, std::function<void()> onAnimationCompleted) override;
    platform::Tween ChangeSize(std::int32_t size, float width, float height, float duration);
    void SetMaxSize(float width, float height);
    platform::Tween ChangeAnchorPos(float x, float y, float duration);
    void UpdateAnchor(platform::Vector2 min, platform::Vector2 max);
    platform::Tween DestroySymbol(float duration);
    bool ReachedMaxSize() const { return _maxSize; }

protected:
    void Awake() override;

private:
    bool _maxSize = false;
};

class ZuDeruvuzaDareziWildSymbolView : public KVSlotSymbolView {
public:
    static constexpr const char* TemplateName = "ZuDeruvuzaDareziWildSymbolView";

    // Editor values.
    platform::Ref<platform::RectTransform> coinRectTransform;
    platform::Ref<LightUpAnimation> coinLightUpAnimation;
    float maxCoinCollectionScaleAnimValue = 1.2f;
    platform::AudioClipPtr coinCollectionSound;

    // The coin's pulse there and back and one light-up cycle over the duration.
    void ShowCoinCollectionAnim(float duration);
    std::int32_t Collections() const { return _collections; }

private:
    std::int32_t _collections = 0;
};

}  // namespace game
