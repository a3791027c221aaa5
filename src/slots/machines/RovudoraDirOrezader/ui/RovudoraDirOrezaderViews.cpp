/*
 * Drives the feature's shield, chains and wilds through animator triggers, tweens and particles. A
 * tap on the shield goes through the subscribed callback before the cover falls, while the
 * automatic reveal skips that question and runs the same two steps. Disabling the shield undoes
 * its animation, picture, button state and subscriptions, so it is covered again when next
 * enabled. A wild's entry stores its destination, particles and callback first, and the particle
 * step then consumes the callback.
 */
#include "slots/machines/RovudoraDirOrezader/ui/RovudoraDirOrezaderViews.h"

#include "foundation/extensions/RectTransformExtensions.h"
#include "foundation/sound/SoundsExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/UiTweens.h"

namespace game {

using platform::Ref;

void RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView::OnShieldClickedSubscribe(std::function<bool()> onShieldClicked) {
    if (!button) return;
    const auto self = RefAs<RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView>();
    // When the callback answers false the button stays live and a later tap asks again.
    // Subscribing twice adds a second listener beside the first; both last until OnDisable
    // disposes them.
    _listeners.push_back(button->onClick().Subscribe([self, onShieldClicked = std::move(onShieldClicked)](platform::Unit) {
        if (!self || !onShieldClicked()) return;
        self->DisableButton();
        self->ShieldFallOffAnimation();
    }));
}

void RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView::AutoRevealShield() {
    DisableButton();
    ShieldFallOffAnimation();
}

void RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView::ShieldFallOffAnimation() {
    if (!symbolImage) return;
    auto* picture = symbolImage->gameObject().GetComponent<platform::RectTransform>().get();
    if (picture == nullptr) return;
    // The cover shakes in place, then drops: with the default shake of 1 second and the 1.5 second
    // fall it takes 2.5 seconds. The picture is the sequence's target so that OnDisable can kill
    // it.
    platform::Tweens::NewSequence()
        .Append(platform::ShakeAnchored(*picture, {15, 15}, shakeDuration, 10, 0))
        .Append(platform::MoveAnchoredTo(*picture, {0, FallOffY}, FallOffDuration))
        .SetTarget(*picture);
}

void RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView::DisableButton() {
    if (button) button->SetInteractable(false);
}

void RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView::ShowUnderneath(const std::string& sprite) {
    // Set before the image check, so Revealed() answers true even when there is no image to show.
    // Neither a tap nor AutoRevealShield sets it.
    _revealed = true;
    if (!freeSpinsAmountImage) return;
    freeSpinsAmountImage->SetSprite(sprite);
    freeSpinsAmountImage->gameObject().SetActive(true);
}

void RovudoraDirOrezaderSlotFreeSpinsShieldSymbolView::OnDisable() {
    if (symbolImage)
        if (auto picture = symbolImage->gameObject().GetComponent<platform::RectTransform>()) {
            // The tween is killed before the position is reset; a sequence still running would go
            // on moving the cover.
            platform::Tweens::Kill(*picture);
            picture->SetAnchoredPosition({0, 0});
        }
    if (freeSpinsAmountImage) freeSpinsAmountImage->gameObject().SetActive(false);
    if (button) button->SetInteractable(true);
    for (auto& listener : _listeners) listener.Dispose();
    _listeners.clear();
    _revealed = false;
    KVSlotSymbolView::OnDisable();
}

void RovudoraDirOrezaderChain::PlaceChains() {
    if (chainsAnimator) chainsAnimator->SetTrigger("Entry");
    OnParticles();
}

void RovudoraDirOrezaderChain::BreakChains() {
    if (chainsAnimator) chainsAnimator->SetTrigger("Exit");
    OffParticles();
}

void RovudoraDirOrezaderChain::OnParticles() {
    if (effectParticles) effectParticles->Play();
}

void RovudoraDirOrezaderChain::OffParticles() {
    if (effectParticles) effectParticles->Stop();
}

void RovudoraDirOrezaderWildViewBase::EnterWithAnimation(Ref<platform::RectTransform> destination,
                                                         Ref<KvSlotDirectionalParticles> particles,
                                                         std::function<void()> onComplete) {
    ++_entries;
    _destination = std::move(destination);
    _particles = std::move(particles);
    _onComplete = std::move(onComplete);
    if (wildAnimator) wildAnimator->SetTrigger("Entry");
    SoundsExtensions::PlaySound(hitSound, EntryPitch());
    // The entry animation's particle moment: the stand-in's clips carry no events, so it is now.
    RunParticles();
}

void RovudoraDirOrezaderWildViewBase::ExitWithAnimation() {
    if (wildAnimator) wildAnimator->SetTrigger("Exit");
}

void RovudoraDirOrezaderWildViewBase::RunParticles() {
    // The callback leaves the field before it runs, so it fires once per entry, and one that
    // starts a new entry does not wipe the callback that entry stores. The explicit null is needed
    // because a moved-from std::function has no specified content.
    auto done = std::move(_onComplete);
    _onComplete = nullptr;
    if (_particles && _destination) {
        _particles->StartAnimation(particlesSourcePoint, _destination, {}, std::move(done));
    } else if (done) {
        // With no particles or no destination there is no flight to wait for, so the callback runs
        // at once, before EnterWithAnimation returns.
        done();
    }
}

void RovudoraDirOrezaderWildViewBase::FadeOut(float delay) {
    const auto self = RefAs<RovudoraDirOrezaderWildViewBase>();
    auto restore = [self] {
        if (!self) return;
        // Hidden first, then made opaque, so the wild does not flash back at the end of the fade.
        self->gameObject().SetActive(false);
        if (self->canvasGroup) self->canvasGroup->SetAlpha(1);
    };
    // Without a canvas group there is nothing to fade, and the delay is skipped too: the view is
    // deactivated immediately. With one, a delay of 1 hides it after 1.5 seconds.
    if (!canvasGroup) {
        restore();
        return;
    }
    platform::Tweens::NewSequence()
        .AppendInterval(delay)
        .Append(platform::FadeTo(*canvasGroup, 0, FadeOutDuration))
        .OnComplete(std::move(restore))
        .SetTarget(*canvasGroup);
}

void RovudoraDirOrezaderSlotWildSymbolView::InitializeStickyWildSymbol(SlotPosition position, platform::Vector2 symbolSize) {
    auto& rect = rectTransform();
    // Both anchors sit on one point, which makes the size delta below the full size of the cell.
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    RectTransformExtensions::SetPivotInPlace(&rect, {0.5f, 0.5f});
    rect.SetSizeDelta(symbolSize);
    PositionOnScreen = position;
}

}  // namespace game
