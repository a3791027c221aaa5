/*
 * Runs timed effects from Update methods that add up frame time, with follow-up work stored as
 * callbacks. The effect root owns one effect instance and derives its shade from the elapsed time.
 * The gold controller hands the root a callback that starts the flash, and the flash's midpoint
 * action swaps the colours and sprites. A stored callback is taken out of its member before it is
 * called, so it runs at most once.
 */
#include "bets/roulette/MiniRouletteEffects.h"

#include <algorithm>

#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace game {

namespace {

void SetAlpha(const platform::Ref<platform::Image>& image, float alpha) {
    if (!image) return;
    auto c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

}  // namespace

void MiniRouletteEffectAnimation::Awake() {
    if (!animator) animator = gameObject().GetComponent<platform::Animator>();
    const auto* controller = animator ? animator->runtimeAnimatorController() : nullptr;
    // Leaving without a clip keeps AnimationDuration as it was; at 0 the root ends the effect on
    // its next Update.
    if (!controller || controller->states.empty()) return;
    // The current state name can still be empty when the effect wakes, and the controller's first
    // state is measured then.
    const auto* state = animator->currentState().empty() ? &controller->states.front() : controller->FindState(animator->currentState());
    if (const auto* clip = state ? controller->FindClip(state->clip) : nullptr) AnimationDuration = clip->length;
}

void MiniRouletteEffectAnimationRoot::StartAnimation(const platform::Template<MiniRouletteEffectAnimation>& effect,
                                                     std::function<void()> done) {
    if (backgroundImage) backgroundImage->SetRaycastTarget(true);
    if (_animatedObject) platform::GameObject::Destroy(_animatedObject->gameObject().ref());
    _animatedObject = {};
    _done = nullptr;
    if (!effect) return End();
    _animatedObject = effect.Instantiate(gameObject().ref());
    _done = std::move(done);
    _elapsed = 0;
    _fadeOutFrom = -1;
}

void MiniRouletteEffectAnimationRoot::Update() {
    if (!_animatedObject) return;
    _elapsed += static_cast<float>(platform::Time::deltaTime());
    const float duration = _animatedObject->AnimationDuration;
    // With the default fades and a 2 second clip, alpha climbs to 0.75 by 0.5 s, holds until 1.5 s
    // and is down to 0.375 at 1.75 s.
    const float fadeOutStart = std::max(0.0f, duration - fadeOutDuration);
    float alpha = fadeInDuration > 0 ? std::min(1.0f, _elapsed / fadeInDuration) * targetAlpha : targetAlpha;
    if (_elapsed >= fadeOutStart) {
        // Fixed on the first fading frame, because the fade-in may still be raising alpha: a 0.6
        // second clip starts fading out at 0.1 s from about 0.15. The value -1 means not yet
        // fixed.
        if (_fadeOutFrom < 0) _fadeOutFrom = alpha;
        alpha = fadeOutDuration > 0 ? _fadeOutFrom * std::max(0.0f, 1 - (_elapsed - fadeOutStart) / fadeOutDuration) : 0;
    }
    SetAlpha(backgroundImage, alpha);
    if (_elapsed >= duration) End();
}

void MiniRouletteEffectAnimationRoot::End() {
    if (backgroundImage) {
        backgroundImage->SetRaycastTarget(false);
        SetAlpha(backgroundImage, 0);
    }
    // Taken out here but called last, so that a done which starts another effect does not have its
    // new instance destroyed or its callback cleared by the lines below.
    auto done = std::exchange(_done, nullptr);
    if (_animatedObject) platform::GameObject::Destroy(_animatedObject->gameObject().ref());
    _animatedObject = {};
    if (done) done();
}

void GoldGameController::StartGoldGame(const std::optional<MiniRouletteStateResponse>& previous) {
    SoundsExtensions::PlaySound(goldGameSound);
    const bool wasGolden = previous && previous->goldenRound;
    // Holds a reference to the controller instead of this, and both callbacks check it, so they do
    // nothing if the controller is gone by the time they run.
    auto after = [self = RefAs<GoldGameController>(), wasGolden] {
        if (!self || wasGolden) return;
        self->FlashAnimation([self] {
            if (self) self->SetGoldGame();
        });
    };
    if (rouletteEffectAnimationRoot)
        rouletteEffectAnimationRoot->StartAnimation(goldGameAnim, after);
    else
        after();
}

void GoldGameController::StopGoldGame() {
    FlashAnimation([self = RefAs<GoldGameController>()] {
        if (self) self->SetDefault();
    });
}

void GoldGameController::SetGoldGame() {
    _gold = true;
    if (_greenNumberItem) _greenNumberItem->SetColor(goldNumberColor);
    if (goldDropAreaImage) goldDropAreaImage->SetSprite(goldDropAreaSprite);
    if (header) header->SetSprite(goldGameHeaderSprite);
    if (tableImage) tableImage->SetSprite(goldTableSprite);
}

void GoldGameController::SetDefault() {
    _gold = false;
    // Index 0 gives the pocket its own green back.
    if (_greenNumberItem) _greenNumberItem->SelectColorByIndex(0);
    if (goldDropAreaImage) goldDropAreaImage->SetSprite(goldDropAreaDefaultSprite);
    if (header) header->SetSprite(goldGameHeaderDefaultSprite);
    if (tableImage) tableImage->SetSprite(defaultTableSprite);
}

void GoldGameController::FlashAnimation(std::function<void()> mid) {
    ++_flashes;
    // A flash started during another runs its own midpoint; the earlier one's is run first.
    if (auto earlier = std::exchange(_mid, nullptr)) earlier();
    _mid = std::move(mid);
    // Zero or more means a flash is running and a negative time means idle, which is what Update
    // and flashing() test.
    _flashTime = 0;
    if (flashImage) {
        flashImage->gameObject().SetActive(true);
        flashImage->SetRaycastTarget(true);
        flashImage->SetColor({1, 1, 1, 0});
    }
}

void GoldGameController::Update() {
    if (_flashTime < 0) return;
    _flashTime += static_cast<float>(platform::Time::deltaTime());
    if (_flashTime < kFlashHalfSeconds) {
        SetAlpha(flashImage, _flashTime / kFlashHalfSeconds);
        return;
    }
    // Emptying _mid makes the action run in the first frame at or past the midpoint and not again.
    // A frame long enough to skip the whole falling half still runs it before the flash is closed.
    if (auto mid = std::exchange(_mid, nullptr)) mid();
    if (_flashTime < 2 * kFlashHalfSeconds) {
        // Falls from 1 to 0 over the second half: at 0.75 s it is 2 - 1.5 = 0.5.
        SetAlpha(flashImage, 2 - _flashTime / kFlashHalfSeconds);
        return;
    }
    _flashTime = -1;
    if (flashImage) {
        SetAlpha(flashImage, 0);
        flashImage->SetRaycastTarget(false);
        flashImage->gameObject().SetActive(false);
    }
}

}  // namespace game
