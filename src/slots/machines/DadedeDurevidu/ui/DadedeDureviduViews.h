// DadedeDurevidu's on-screen pieces: the multiplier badge ("X{0}"), used as an overlay over a cell
// while the souls fly and on the symbol views after the reels stop; the symbol view that carries a
// badge, hidden whenever the view is bound to another symbol; the soul, which appears, flies to its
// cell and fades out, removing itself; and the skull above the reels, which opens and closes by its
// animator triggers and sends the souls. Scene components; main thread.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Template.h"
#include "platform/services/Audio.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Geometry.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "platform/tween/Tween.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"

namespace game {

class SlotDadedeDureviduSymbolMultiplier : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::Text> multiplierText;

    platform::Ref<platform::RectTransform> RectTransform() const { return rectTransform; }
    // "X{0}" with the multiplier, and the badge shown.
    void ShowMultiplier(std::int64_t multiplier);
    // The same, fading in linearly from transparent over the duration.
    platform::Tween ShowMultiplierWithAnimation(std::int64_t multiplier, float duration);
    void HideMultiplier();
    // The multiplier shown; none while hidden.
    std::optional<std::int64_t> Shown() const;

private:
    std::int64_t _multiplier = 0;
};

class SlotDadedeDureviduSymbolWithMultiplierView : public KVSlotSymbolView {
public:
    // The name a symbol's "overrideSymbolView" gives, under which the scene offers the template.
    static constexpr const char* TemplateName = "SlotDadedeDureviduSymbolWithMultiplierView";

    // Editor value.
    platform::Ref<SlotDadedeDureviduSymbolMultiplier> multiplier;
    const platform::Ref<SlotDadedeDureviduSymbolMultiplier>& Multiplier() const { return multiplier; }

    void Init(const SlotSymbolInstance& symbolInstance) override;
    void Init(const SlotSymbol* symbol) override;

protected:
    void Awake() override;
};

class SlotDadedeDureviduSoul : public platform::Component {
public:
    static constexpr float StartScale = 0.3f;

    // Editor values.
    platform::Ref<platform::RectTransform> rectTransform;
    platform::Ref<platform::CanvasGroup> canvasGroup;
    platform::Ref<platform::ParticleSystem> trailParticles;
    platform::AudioClipPtr soulDestroySound;

    // Transparent at 0.3 of its size, activated, then to full opacity and size over the duration.
    platform::Tween DoShowAnimation(float duration);
    // The trail plays for the move's length while the soul moves in the world to the target.
    platform::Tween MoveToTargetMultiplier(platform::Vector3 target, float duration);
    // Fades out over the duration (its sound when it starts) and is destroyed at the end.
    platform::Tween DoDestroyAnimation(float duration);
    // The trail's length, set by the move.
    float TrailDuration() const { return _trailDuration; }

private:
    float _trailDuration = 0;
};

class SlotDadedeDureviduSkull : public platform::Component {
public:
    static constexpr const char* OpenTrigger = "SkullOpen";
    static constexpr const char* CloseTrigger = "SkullClose";

    // Editor values.
    platform::Ref<platform::RectTransform> soulSpawnPlace;
    platform::Template<SlotDadedeDureviduSoul> soulTemplate;
    platform::AnimationClip skullOpenAnimationClip;
    platform::AnimationClip skullCloseAnimationClip;
    platform::Ref<platform::Animator> skullAnimator;
    platform::AudioClipPtr skullOpenSound;
    platform::AudioClipPtr skullCloseSound;
    platform::AudioClipPtr soulFlyingSound;

    // Each plays its sound, fires its trigger and returns its clip's length in seconds.
    float ShowSkullOpenAnim();
    float ShowSkullCloseAnim();
    // A soul from the spawn place, turned toward the target, that appears (show), flies (move) and
    // fades out (destroy, from half of it before the move ends); the whole lasts
    // show + move + destroy / 2.
    platform::Sequence ShowSoulMoveAnimation(platform::Vector3 target, float move, float show, float destroy);
    // Souls sent so far.
    std::int32_t SoulsSent() const { return _soulsSent; }

private:
    std::int32_t _openTrigger = platform::Animator::StringToHash(OpenTrigger);
    std::int32_t _closeTrigger = platform::Animator::StringToHash(CloseTrigger);
    std::int32_t _soulsSent = 0;
};

}  // namespace game
