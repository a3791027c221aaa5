/*
 * Darkens the scene for a guided tutorial, lifts chosen items out of the dark and puts the colours
 * back. Initialize comes first, then FadeOn runs the Darkening routine in timed steps: touches
 * blocked, effects off, images and texts tinted, the highlight signal sent, touches allowed again.
 * The darkening methods record a graphic's colour in _originals; the lifting methods restore it
 * and erase the record, so a graphic without one is left alone. The scene-wide sweeps pass over
 * the skip lists, which have to be filled before FadeOn to count from its first step.
 */
#include "ui/tutorial/ScreenDarkeningController.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/ShineEffect.h"
#include "platform/tween/Tweens.h"
#include "ui/overlay/DevelopmentBuildOverlay.h"

namespace game {

using namespace platform;

namespace {

template <class T>
std::vector<Ref<T>> ActiveInScene() {
    return Engine::Current().FindObjectsOfType<T>();
}

// Walks up the parents, so a skipped object covers everything below it at whatever depth.
bool IsSelfOrUnder(const GameObject& element, const GameObject& root) {
    for (const GameObject* o = &element; o; o = o->parent().get())
        if (o == &root) return true;
    return false;
}

}  // namespace

void ScreenDarkeningController::Initialize(Ref<ScreenDarkeningTimersData> timers) {
    _timersData = std::move(timers);
    // Without timers _fadeTime keeps the value it had, and Darkening uses a default-constructed
    // set.
    if (_timersData) _fadeTime = _timersData->screenFadeDurationTime;
    if (DevelopmentBuildOverlay::instanceExists()) _devOverlay = DevelopmentBuildOverlay::instance()->gameObject().ref();
    if (adsCanvas) adsCanvas->SetEnabled(false);
}

bool ScreenDarkeningController::IsExempt(const GameObject& element) const {
    if (_devOverlay && IsSelfOrUnder(element, *_devOverlay)) return true;
    return std::ranges::any_of(_runtimeObjectsToSkip, [&](const Ref<GameObject>& skip) {
        return skip && IsSelfOrUnder(element, *skip);
    });
}

// Matches this one effect by identity; other effects on the same object are still switched.
bool ScreenDarkeningController::IsExempt(const UiEffect& effect) const {
    return std::ranges::any_of(_runtimeUIEffectsToSkip, [&](const Ref<UiEffect>& e) { return e.get() == &effect; });
}

void ScreenDarkeningController::AddObjectToSkip(const Ref<GameObject>& element) {
    if (element) _runtimeObjectsToSkip.push_back(element);
}

void ScreenDarkeningController::AddUIEffectToSkip(const Ref<UiEffect>& effect) {
    if (effect) _runtimeUIEffectsToSkip.push_back(effect);
}

void ScreenDarkeningController::AddUIEffectToSkip(const GameObject& effectsParent) {
    for (const auto& effect : effectsParent.GetComponentsInChildren<UiEffect>(true)) _runtimeUIEffectsToSkip.push_back(effect);
}

void ScreenDarkeningController::SetActivePreventingMask(bool active) {
    if (!preventingMask) return;
    auto& mask = preventingMask->gameObject();
    if (active) {
        // Laid over everything the scene holds, whenever it was made, so that it takes every touch.
        auto top = mask.parent();
        while (top && top->parent()) top = top->parent();
        if (top && mask.parent() != top) mask.SetParent(top);
        mask.SetAsLastSibling();
    }
    mask.SetActive(active);
}

void ScreenDarkeningController::FadeOn() {
    if (tutorialCanvas) tutorialCanvas->SetActive(true);
    _routine = StartRoutine(Darkening());
}

Routine ScreenDarkeningController::Darkening() {
    // Lives in the coroutine's frame, so the reference below stays valid across the waits.
    const ScreenDarkeningTimersData defaults;
    const ScreenDarkeningTimersData& timers = _timersData ? *_timersData : defaults;
    SetActivePreventingMask(true);
    for (const auto& particles : ActiveInScene<ParticleSystem>())
        if (!IsExempt(particles->gameObject())) particles->Stop();
    for (const auto& outline : ActiveInScene<Outline>())
        if (!IsExempt(outline->gameObject())) outline->SetEnabled(false);
    for (const auto& effect : ActiveInScene<UiEffect>())
        if (!IsExempt(effect->gameObject()) && !IsExempt(*effect)) effect->SetEnabled(false);
    co_await WaitSeconds(timers.screenFadeDelayTime);

    // The mask is skipped because DarkenImage would tint it along with the scene. The searches run
    // after the delay, so graphics that appeared during it are darkened too.
    const GameObject* mask = preventingMask ? &preventingMask->gameObject() : nullptr;
    for (const auto& image : ActiveInScene<Image>())
        if (&image->gameObject() != mask && !IsExempt(image->gameObject())) DarkenImage(image, false);
    for (const auto& text : ActiveInScene<Text>())
        if (!IsExempt(text->gameObject())) DarkenText(text, false);
    co_await WaitSeconds(timers.tutorialComponentsHighlightDelayTime);

    // Sent while the mask is still up, so subscribers can highlight items before touches get
    // through.
    _onSpecialComponentsHighlight.OnNext(Unit{});
    co_await WaitSeconds(timers.disablingPreventingMaskDelayTime);
    SetActivePreventingMask(false);
}

ScreenDarkeningController::DarkenedGraphic* ScreenDarkeningController::FindDarkened(const Graphic& graphic) {
    // Dropping the records of destroyed graphics can move the others: the returned pointer holds
    // only until _originals next changes.
    std::erase_if(_originals, [](const DarkenedGraphic& d) { return !d.graphic; });
    auto it = std::ranges::find_if(_originals, [&](const DarkenedGraphic& d) { return d.graphic.get() == &graphic; });
    return it == _originals.end() ? nullptr : &*it;
}

void ScreenDarkeningController::TintTo(Graphic& graphic, Color rgb, bool instant, std::function<void()> done) {
    // A tint still running on this graphic would keep writing its own colour against the new one.
    Tweens::Kill(graphic);
    // Read once and written back at each step, so only red, green and blue change: a graphic at
    // alpha 0.4 stays at 0.4 whatever alpha rgb carries.
    const float alpha = graphic.color().a;
    const Color target{rgb.r, rgb.g, rgb.b, alpha};
    if (instant || _fadeTime <= 0) {
        graphic.SetColor(target);
        if (done) done();
        return;
    }
    // The tween may outlive the graphic, so its callbacks test a reference before using it.
    auto ref = graphic.RefAs<Graphic>();
    auto tween = Tweens::To<Color>([ref] { return ref ? ref->color() : Color{}; },
                                   [ref, alpha](const Color& c) {
                                       if (ref) ref->SetColor(c.WithAlpha(alpha));
                                   },
                                   target, _fadeTime)
                     .SetTarget(graphic);
    if (done) tween.OnComplete(std::move(done));
}

void ScreenDarkeningController::DarkenImage(const Ref<Image>& image, bool instant) {
    if (!image) return;
    _darkenedImages.push_back(image);
    auto c = image->color();
    // With a _darkenValue of 0.5, (1.2, 0.8, 0.4) is cut to (1, 0.8, 0.4), which is recorded as
    // the original, and fades to (0.5, 0.4, 0.2).
    c = {std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), c.a};
    image->SetColor(c);
    // An existing record is kept; a second darkening would otherwise store the dark tint as the
    // original.
    if (!FindDarkened(*image)) _originals.push_back({image, c});
    if (auto button = image->GetComponent<Button>()) {
        button->SetTransition(Transition::None);
        button->SetInteractable(false);
        button->SetEnabled(false);
    }
    TintTo(*image, {c.r * _darkenValue, c.g * _darkenValue, c.b * _darkenValue, c.a}, instant);
}

void ScreenDarkeningController::DarkenText(const Ref<Text>& text, bool instant) {
    if (!text) return;
    const auto c = text->color();
    if (!FindDarkened(*text)) _originals.push_back({text, c});
    TintTo(*text, {c.r * _darkenValue, c.g * _darkenValue, c.b * _darkenValue, c.a}, instant);
}

void ScreenDarkeningController::LiftImage(const Ref<Image>& image, bool enableButtons, bool instant) {
    if (!image) return;
    auto* darkened = FindDarkened(*image);
    if (!darkened) return;
    // Copied before the erase below, which invalidates the pointer.
    const Color original = darkened->original;
    // Erased at once, not when the fade ends, so a second lift of the same image does nothing.
    std::erase_if(_originals, [&](const DarkenedGraphic& d) { return d.graphic.get() == image.get(); });
    // The button comes back only when the colour has arrived; the image may be gone by then, hence
    // the test.
    TintTo(*image, original, instant, [image, enableButtons] {
        if (!enableButtons || !image) return;
        if (auto button = image->GetComponent<Button>()) {
            button->SetTransition(Transition::ColorTint);
            button->SetInteractable(true);
            button->SetEnabled(true);
        }
    });
}

void ScreenDarkeningController::LiftText(const Ref<Text>& text, bool instant) {
    if (!text) return;
    auto* darkened = FindDarkened(*text);
    if (!darkened) return;
    const Color original = darkened->original;
    std::erase_if(_originals, [&](const DarkenedGraphic& d) { return d.graphic.get() == text.get(); });
    TintTo(*text, original, instant);
}

// The element itself is lifted even if it is exempt; the skip lists apply only to the child
// search. With button false the graphics brighten but their buttons stay off.
void ScreenDarkeningController::HighlightItem(const GameObject& element, bool button) {
    LiftImage(element.GetComponent<Image>(), button, false);
    LiftText(element.GetComponent<Text>(), false);
    for (const auto& image : element.GetComponentsInChildren<Image>())
        if (!IsExempt(image->gameObject())) LiftImage(image, button, false);
    for (const auto& text : element.GetComponentsInChildren<Text>())
        if (!IsExempt(text->gameObject())) LiftText(text, false);
}

// Switches off outlines along with the colours, but leaves particles running.
void ScreenDarkeningController::DarkenItem(const GameObject& element) {
    DarkenImage(element.GetComponent<Image>(), false);
    DarkenText(element.GetComponent<Text>(), false);
    if (auto outline = element.GetComponent<Outline>()) outline->SetEnabled(false);
    for (const auto& image : element.GetComponentsInChildren<Image>())
        if (!IsExempt(image->gameObject())) DarkenImage(image, false);
    for (const auto& text : element.GetComponentsInChildren<Text>())
        if (!IsExempt(text->gameObject())) DarkenText(text, false);
    for (const auto& outline : element.GetComponentsInChildren<Outline>())
        if (!IsExempt(outline->gameObject())) outline->SetEnabled(false);
}

void ScreenDarkeningController::SwitchEffectsBackOn() {
    const GameObject* mask = preventingMask ? &preventingMask->gameObject() : nullptr;
    auto eligible = [&](const GameObject& o) { return &o != mask && !IsExempt(o); };
    for (const auto& effect : ActiveInScene<UiEffect>())
        if (eligible(effect->gameObject()) && !IsExempt(*effect)) effect->SetEnabled(true);
    for (const auto& shine : ActiveInScene<ShineEffect>())
        if (eligible(shine->gameObject())) shine->SetEnabled(true);
    for (const auto& outline : ActiveInScene<Outline>())
        if (eligible(outline->gameObject())) outline->SetEnabled(true);
    for (const auto& particles : ActiveInScene<ParticleSystem>())
        if (!IsExempt(particles->gameObject())) particles->Play();
}

void ScreenDarkeningController::FadeOff(bool instant) {
    SwitchEffectsBackOn();
    // Taken out first, so the next FadeOn starts with an empty list; an image listed twice is
    // lifted once, since the first lift erases its record.
    auto images = std::move(_darkenedImages);
    _darkenedImages.clear();
    for (const auto& image : images) LiftImage(image, true, instant);
    // Texts have no list of their own: the scene is searched, and LiftText ignores those without a
    // record.
    for (const auto& text : ActiveInScene<Text>())
        if (!IsExempt(text->gameObject())) LiftText(text, instant);
    if (tutorialCanvas) tutorialCanvas->SetActive(false);
}

void ScreenDarkeningController::StopTutorial() {
    // StopAllRoutines can end Darkening before its last step, which drops the mask, so without
    // this line the mask could stay up and go on taking touches. Darkened colours are left as they
    // are; FadeOff restores them.
    SetActivePreventingMask(false);
    StopAllRoutines();
    if (tutorialCanvas) tutorialCanvas->SetActive(false);
}

// FadeOff switches these back on through SwitchEffectsBackOn.
void ScreenDarkeningController::DisableShininess() {
    for (const auto& shine : ActiveInScene<ShineEffect>())
        if (!IsExempt(shine->gameObject())) shine->SetEnabled(false);
}

void ScreenDarkeningController::KillAllTweens() { Tweens::KillAll(); }

}  // namespace game
