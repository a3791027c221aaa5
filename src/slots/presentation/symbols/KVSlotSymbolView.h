// One symbol shown on a reel: the symbol's picture sized to its height in rows, and the hit
// animations the hit presenters ask for (a scale pulse about the centre, or the view's own animation
// state). Reels take views from their pools and bind them to drawn instances; machines derive their
// own views and extend the virtual operations. Main thread; tweens run on the frame loop.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"
#include "slots/engine/SlotSymbol.h"

namespace game {

class KVSlotSymbolView : public platform::Component {
public:
    static constexpr const char* LineHitState = "LineHit";

    // Editor values.
    platform::Ref<platform::Image> symbolImage;
    bool useBaseAnimation = true;
    float maxScaleAnimValue = 1.2f;
    bool hasAnimatorControlledHitAnimation = false;
    platform::Ref<platform::Animator> animator;
    std::optional<platform::AnimationClip> symbolHitAnimationClip;
    // Raised on every hit (particles, sounds).
    std::function<void()> onSymbolHit;

    // Editor aids: which fields the inspector shows.
    virtual bool ShowMaxScaleAnimValue() const { return useBaseAnimation; }
    virtual bool ShowAnimatorField() const { return hasAnimatorControlledHitAnimation; }

    // Binds the view to a drawn instance (an empty instance shows nothing, zero rows tall).
    virtual void Init(const SlotSymbolInstance& symbolInstance);
    // Binds the view to a bare symbol; the instance kept stays as it was.
    virtual void Init(const SlotSymbol* symbol);
    virtual void StartBaseAnimation(float animationDuration, std::function<void()> onAnimationCompleted);
    virtual void StartBaseScatterAnimation(float animationDuration, std::function<void()> onAnimationCompleted);
    // The clip's length when the view plays its own hit animation; none otherwise.
    virtual std::optional<float> GetLineHitAnimationTime() const;
    virtual void OnSymbolHit();

    // The size of one symbol row.
    void OverrideStartSize(platform::Vector2 newStartSize) { _startSize = newStartSize; }
    platform::Vector2 StartSize() const { return _startSize; }

    void StartSymbolHitAnimation(float animationDuration, std::function<void()> onAnimationCompleted = {});
    void StartScatterSymbolHitAnimation(float animationDuration, std::function<void()> onAnimationCompleted = {});
    void TryToStartAnimatorControlledHitAnimation();

    // The bound instance's id; none without an instance.
    std::optional<std::string> GetId() const;
    platform::Tween ChangeTransparency(float alpha, float animDuration);
    void ChangeTransparencyInstant(float alpha);

    const SlotSymbolInstance& SymbolInstance() const { return _symbolInstance; }
    const SlotSymbol* Symbol() const { return _symbol; }
    platform::RectTransform& rectTransform() const { return *_rectTransform; }
    platform::CanvasGroup& canvasGroup() const { return *_canvasGroup; }

protected:
    static inline const std::int32_t IdleAnimationTrigger = platform::Animator::StringToHash("Idle");

    // Takes the rectangle's size as the size of one row.
    void Awake() override;
    // Sizes the view to the symbol's rows and names it after the symbol.
    void InitializeWithSymbol(const SlotSymbol* symbol);

    SlotSymbolInstance _symbolInstance;
    const SlotSymbol* _symbol = nullptr;
    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    platform::Vector2 _startSize;

private:
    void Pulse(float animationDuration, bool holdAtPeak, std::function<void()> onAnimationCompleted);

    std::int32_t _hitAnimationTrigger = platform::Animator::StringToHash(LineHitState);
    platform::Sequence _pulse;
};

}  // namespace game
