/*
 * Drives two kinds of reel symbol through tweens that are built here. Two methods return a
 * sequence for the caller to place in its own timeline, while a hit builds and targets its pulse
 * itself. The badge container's active flag is the only record of whether a multiplier is showing:
 * the visibility methods read and write it, the flight sets it on start, and a hit pulses only
 * when it is set. The bonus symbol keeps its animator disabled except while its own sequence runs.
 */
#include "slots/machines/VivevArerez/ui/VivevArerezSymbolViews.h"

#include <string>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using platform::Ease;
using platform::Tweens;

void VivevArerezSymbolView::UpdateMultiplier(std::int32_t multiplier) {
    if (multiplierText) multiplierText->SetText("x" + std::to_string(multiplier));
}

void VivevArerezSymbolView::ChangeMultiplierVisibility(bool visible) {
    if (multiplierContainer) multiplierContainer->gameObject().SetActive(visible);
}

bool VivevArerezSymbolView::MultiplierVisible() const {
    return multiplierContainer && multiplierContainer->gameObject().activeSelf();
}

platform::Tween VivevArerezSymbolView::ShowMultiplierAnimated() {
    auto sequence = Tweens::NewSequence();
    if (!multiplierContainer) return sequence;
    auto badge = multiplierContainer;
    const auto size = GetComponent<platform::RectTransform>() ? GetComponent<platform::RectTransform>()->sizeDelta()
                                                              : platform::Vector2{};
    // The starting pose is applied when the sequence starts, not when it is built, so a badge
    // waiting in a longer timeline stays as it was until its turn.
    sequence.OnStart([badge, size] {
        if (!badge) return;
        badge->gameObject().SetActive(true);
        badge->SetAnchoredPosition({size.x / 2, size.y / 2});
        badge->SetLocalScale({0, 0, 0});
    });
    // Separate x and y tweens with different eases bend the path into an arc. Each one reads the
    // other coordinate back, so neither overwrites the other's progress. A symbol 200 wide starts
    // the badge at x = 100 and lands it at 0.
    sequence.Append(Tweens::Value(size.x / 2, 0, BadgeFlightDuration, [badge](float x) {
                        if (badge) badge->SetAnchoredPosition({x, badge->anchoredPosition().y});
                    }).SetEase(Ease::OutSine));
    sequence.Join(Tweens::Value(size.y / 2, 0, BadgeFlightDuration, [badge](float y) {
                      if (badge) badge->SetAnchoredPosition({badge->anchoredPosition().x, y});
                  }).SetEase(Ease::InSine));
    sequence.Join(platform::ScaleTo(*badge, 1.0f, BadgeFlightDuration).SetEase(Ease::InSine));
    sequence.SetTarget(*this);
    return sequence;
}

void VivevArerezSymbolView::OnSymbolHit() {
    KVSlotSymbolView::OnSymbolHit();
    if (!multiplierContainer || !multiplierContainer->gameObject().activeSelf()) return;
    auto badge = multiplierContainer;
    const auto rect = GetComponent<platform::RectTransform>();
    const auto size = rect ? rect->sizeDelta() : platform::Vector2{};
    const auto badgeSize = badge->sizeDelta();
    // A 200 by 200 symbol with a 60 by 40 badge gives the target (40, 60).
    const platform::Vector2 middle{size.x / 2 - badgeSize.x, size.y / 2 - badgeSize.y};
    auto sequence = Tweens::NewSequence();
    sequence.Append(platform::ScaleTo(*badge, badge->localScale().x * 2, HitPulseDuration));
    sequence.Join(platform::MoveAnchoredTo(*badge, middle, HitPulseDuration));
    sequence.AppendInterval(HitPulseHold);
    // One pass lasts 0.2 + 0.025 s and the second loop plays it backwards, so the badge regains
    // its scale and place after 0.45 s.
    sequence.SetLoops(2, platform::LoopType::Yoyo).SetEase(Ease::InOutSine).SetTarget(*this);
}

void VivevArerezBonusSymbolView::Awake() {
    KVSlotSymbolView::Awake();
    if (animator) animator->SetEnabled(false);
}

platform::Tween VivevArerezBonusSymbolView::ShowBonusHitAnimation() {
    // Stays 0 without an animator, controller or matching clip; the sequence then still plays the
    // sound.
    float length = 0;
    if (animator && animator->runtimeAnimatorController()) {
        const auto* state = animator->runtimeAnimatorController()->FindClip(animator->currentState());
        if (state != nullptr) length = state->length;
    }
    auto sequence = Tweens::NewSequence();
    // The callbacks hold copies instead of this, and test the animator again when they run.
    auto machine = animator;
    auto sound = loadingSound;
    const std::string start = defaultState;
    sequence.OnStart([machine, sound, start] {
        if (machine) {
            machine->SetEnabled(true);
            if (machine->HasState(start)) machine->Play(start);
        }
        SoundsExtensions::PlaySound(sound);
    });
    sequence.AppendInterval(length);
    sequence.OnComplete([machine] {
        if (machine) machine->SetEnabled(false);
    });
    sequence.SetTarget(*this);
    return sequence;
}

void VivevArerezBonusSymbolView::PlayShotSound() { SoundsExtensions::PlaySound(shotSound); }

platform::Vector3 VivevArerezBonusSymbolView::CenterPoint() const {
    return centerPointTransform ? centerPointTransform->position() : platform::Vector3{};
}

}  // namespace game
