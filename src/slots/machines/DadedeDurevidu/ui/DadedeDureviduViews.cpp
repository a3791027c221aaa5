/*
 * Sets the start state of badge, soul and skull at once and returns the timed part as a tween for
 * the caller. A skull builds a soul's whole flight as one sequence: it spawns the soul, turns it,
 * then chains its appearance, move and fade, and the soul destroys its own object when the fade
 * completes. Where a scene reference is missing its visual step is skipped, while the soul's
 * tweens and the skull's flight keep their length through plain intervals.
 */
#include "slots/machines/DadedeDurevidu/ui/DadedeDureviduViews.h"

#include <cmath>
#include <string>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

void SlotDadedeDureviduSymbolMultiplier::ShowMultiplier(std::int64_t multiplier) {
    _multiplier = multiplier;
    if (multiplierText) multiplierText->SetText("X" + std::to_string(multiplier));
    gameObject().SetActive(true);
}

// The alpha drops to zero before the badge is activated, so the number is not seen at full opacity
// before the fade. Without a canvas group the badge shows at once and the returned tween is empty.
platform::Tween SlotDadedeDureviduSymbolMultiplier::ShowMultiplierWithAnimation(std::int64_t multiplier, float duration) {
    if (canvasGroup) canvasGroup->SetAlpha(0);
    ShowMultiplier(multiplier);
    if (!canvasGroup) return {};
    return platform::FadeTo(*canvasGroup, 1.0f, duration).SetEase(platform::Ease::Linear).SetTarget(*this);
}

void SlotDadedeDureviduSymbolMultiplier::HideMultiplier() { gameObject().SetActive(false); }

// The badge's own active flag decides, because hiding leaves the last number in _multiplier.
std::optional<std::int64_t> SlotDadedeDureviduSymbolMultiplier::Shown() const {
    if (!gameObject().activeSelf()) return std::nullopt;
    return _multiplier;
}

void SlotDadedeDureviduSymbolWithMultiplierView::Awake() {
    KVSlotSymbolView::Awake();
    if (multiplier) multiplier->HideMultiplier();
}

// Hidden after the base binds, so a reused view does not carry the previous symbol's multiplier; a
// badge meant to be seen has to be shown after Init.
void SlotDadedeDureviduSymbolWithMultiplierView::Init(const SlotSymbolInstance& symbolInstance) {
    KVSlotSymbolView::Init(symbolInstance);
    if (multiplier) multiplier->HideMultiplier();
}

void SlotDadedeDureviduSymbolWithMultiplierView::Init(const SlotSymbol* symbol) {
    KVSlotSymbolView::Init(symbol);
    if (multiplier) multiplier->HideMultiplier();
}

platform::Tween SlotDadedeDureviduSoul::DoShowAnimation(float duration) {
    if (canvasGroup) canvasGroup->SetAlpha(0);
    if (rectTransform) rectTransform->SetLocalScale(platform::Vector3::one() * StartScale);
    gameObject().SetActive(true);
    auto sequence = platform::Tweens::NewSequence().SetTarget(*this);
    if (canvasGroup) sequence.Join(platform::FadeTo(*canvasGroup, 1.0f, duration).SetEase(platform::Ease::Linear));
    if (rectTransform) sequence.Join(platform::ScaleTo(*rectTransform, 1.0f, duration).SetEase(platform::Ease::Linear));
    // With nothing to animate, the interval keeps the sequence at its duration, so the move
    // appended after it does not start early.
    if (!canvasGroup && !rectTransform) sequence.AppendInterval(duration);
    return sequence;
}

platform::Tween SlotDadedeDureviduSoul::MoveToTargetMultiplier(platform::Vector3 target, float duration) {
    _trailDuration = duration;
    if (trailParticles) trailParticles->Play();
    if (!rectTransform) return platform::Tweens::NewSequence().AppendInterval(duration).SetTarget(*this);
    return platform::MoveTo(*rectTransform, target, duration).SetEase(platform::Ease::Linear).SetTarget(*this);
}

platform::Tween SlotDadedeDureviduSoul::DoDestroyAnimation(float duration) {
    // The callbacks hold the object's ref and the sound by value instead of reaching through this.
    auto self = gameObject().ref();
    auto fade = canvasGroup ? platform::FadeTo(*canvasGroup, 0.0f, duration).SetEase(platform::Ease::Linear)
                            : platform::Tween(platform::Tweens::NewSequence().AppendInterval(duration));
    auto sound = soulDestroySound;
    return fade.SetTarget(*this)
        .OnStart([sound] { SoundsExtensions::PlaySound(sound); })
        .OnComplete([self] { platform::GameObject::Destroy(self); });
}

float SlotDadedeDureviduSkull::ShowSkullOpenAnim() {
    SoundsExtensions::PlaySound(skullOpenSound);
    if (skullAnimator) skullAnimator->SetTrigger(_openTrigger);
    return skullOpenAnimationClip.length;
}

float SlotDadedeDureviduSkull::ShowSkullCloseAnim() {
    SoundsExtensions::PlaySound(skullCloseSound);
    if (skullAnimator) skullAnimator->SetTrigger(_closeTrigger);
    return skullCloseAnimationClip.length;
}

platform::Sequence SlotDadedeDureviduSkull::ShowSoulMoveAnimation(platform::Vector3 target, float move, float show,
                                                                  float destroy) {
    const auto parent = soulSpawnPlace ? soulSpawnPlace->gameObject().ref() : gameObject().ref();
    auto soul = soulTemplate.Instantiate(parent);
    ++_soulsSent;
    auto sequence = platform::Tweens::NewSequence();
    if (!soul) return sequence.AppendInterval(show + move + destroy / 2);
    soul->gameObject().SetActive(false);
    if (soul->rectTransform) {
        // Its right-hand axis toward the target, in the screen plane.
        const auto from = soul->rectTransform->position();
        // A target 3 right and 3 up gives 45 degrees, one straight below gives -90.
        const float degrees = std::atan2(target.y - from.y, target.x - from.x) * 180.0f / 3.14159265f;
        soul->rectTransform->SetLocalRotationZ(degrees);
    }
    SoundsExtensions::PlaySound(soulFlyingSound);
    sequence.Append(soul->DoShowAnimation(show));
    sequence.Append(soul->MoveToTargetMultiplier(target, move));
    // The fade straddles the end of the move. With show 0.2, move 0.5 and destroy 0.2 it starts at
    // 0.6 and ends at 0.8, the same length the interval above gives when no soul was made.
    sequence.Insert(show + move - destroy / 2, soul->DoDestroyAnimation(destroy));
    return sequence;
}

}  // namespace game
