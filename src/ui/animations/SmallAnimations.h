// Small self-contained animations that layouts attach to objects: a press bounce for buttons, a
// slide-in for dialog panels, lighting up, a loading text with growing dots, floating, pulsing,
// spinning, a scrolling backdrop and a picture cycle. Each runs on the tween engine or on routines,
// in game time, and ends with its object. Settings a component reads when it wakes are set while its
// object is inactive (see the platform notes). Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/tween/Tween.h"

namespace game {

// Each click scales the object to endScaleValue and back over animationDuration; a click during a
// bounce starts another one at once, from the object's resting scale.
class ButtonScaleAnimation : public platform::Component {
public:
    platform::Ref<platform::RectTransform> scalingObject;
    platform::Ref<platform::Button> button;
    float endScaleValue = 0;
    float animationDuration = 0.2f;

protected:
    void Start() override;
    void OnDestroy() override { _bounce.Kill(); }

private:
    void Bounce();

    platform::Vector3 _restingScale = platform::Vector3::one();
    platform::Tween _bounce;
};

// Slides the panel into its place from outside the container each time it is enabled (0.5 s).
class DialogPanelEntryAnimation : public platform::Component {
public:
    enum class EntrySide { TOP = 0, BOTTOM = 1, LEFT = 2, RIGHT = 3 };
    static constexpr double EntryDuration = 0.5;

    platform::Ref<platform::RectTransform> dialogContainer;
    platform::Ref<platform::RectTransform> content;
    EntrySide entrySide = EntrySide::TOP;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    platform::Vector2 _target;
};

// Lights an element up and back: the fill of an interface colour effect, or the opacity of an overlay.
class LightUpAnimation : public platform::Component {
public:
    enum class LightUpBasedOn { UI_EFFECT = 0, CANVAS_GROUP_MASK = 1 };
    static constexpr std::int32_t Endless = -1;

    LightUpBasedOn animationBasedOn = LightUpBasedOn::UI_EFFECT;
    float animationCycleDuration = 1.5f;
    std::int32_t animationCycleCount = Endless;
    float startEffectFactorValue = 0;
    float endEffectFactorValue = 0.23f;
    platform::Ease ease = platform::Ease::Linear;
    bool startAnimationOnAwake = false;
    platform::Ref<platform::UiColorEffect> effect;
    platform::Ref<platform::CanvasGroup> canvasGroupMask;

    // Starts a light-up (the overrides become the settings) and returns its whole duration in
    // seconds, -1 when endless; while one runs, returns the time it has left (-1 when endless).
    float StartAnimation(std::optional<std::int32_t> cycles = std::nullopt, std::optional<float> cycleDuration = std::nullopt);
    void StartAnimationVoid() { StartAnimation(); }
    // Tweens the factor back to its start value over (factor x half a cycle / the lit value); one that
    // would take no time, or no finite time, sets it at once.
    platform::Tween SmoothlyKillAnimation();
    void KillAnimation();
    float CurrentLightUpEffectFactor() const;
    bool IsLightingUp() const { return _lightUp.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override { _lightUp.Kill(); }
    void OnDestroy() override;

private:
    void SetUp();
    void SetFactor(float factor);

    platform::Tween _lightUp;
    platform::Tween _fade;
};

// The translation of "LOADING" followed by 0, 1, 2, 3, 0 ... dots, one step a second.
// Routines run while their component is enabled, so it starts with the first enable after waking.
class LoadingTextAnimation : public platform::Component {
protected:
    void Awake() override { _started = false; }
    void OnEnable() override;

private:
    bool _started = true;
};

// Floats up by yPosTranslationValue and back, endlessly, after startDelay.
class ObjectLevitationAnimation : public platform::Component {
public:
    float startDelay = 0;
    float cycleDuration = 0;
    float yPosTranslationValue = 0;
    platform::Ease ease = platform::Ease::Linear;

protected:
    void Start() override;
};

// Shrinks from extreme to minimum and grows back, endlessly.
class ObjectPulsatingAnimation : public platform::Component {
public:
    float cycleDuration = 2;
    platform::Vector3 extreme{1.1f, 1.1f, 1.1f};
    platform::Vector3 minimum{0.9f, 0.9f, 0.9f};

protected:
    void Awake() override;
};

class ObjectRotationAnimation : public platform::Component {
public:
    float turnoverDuration = 2;
    bool infiniteRotating = true;
    bool startAnimationOnAwake = true;
    float zRotationValue = 360;
    std::int32_t rotationsCount = 1;

    void ShowRotationAnimation();
    void KillAnimation() { _rotation.Kill(); }
    bool IsRotating() const { return _rotation.IsActive(); }

protected:
    void Awake() override;

private:
    platform::Tween _rotation;
};

// Scrolls a raw image's texture sideways by x texture widths a second.
class ParallaxImageEffect : public platform::Component {
public:
    float x = 0;

protected:
    void Update() override;
};

// Shows the pictures in turn, one every swapDuration, starting from the second; stops after
// swapCyclesCount pictures unless that is -1.
class SpriteSwapAnimation : public platform::Component {
public:
    static constexpr std::int32_t Endless = -1;
    float swapDuration = 0;
    std::int32_t swapCyclesCount = 0;
    std::vector<platform::Sprite> spritesQueue;

protected:
    void Awake() override { _started = false; }
    void OnEnable() override;

private:
    bool _started = true;
};

}  // namespace game
