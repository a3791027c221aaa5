// Dims the whole screen during a tutorial without an overlay picture: every active image and text of
// the scene is tinted to 0.2 of its colour (alpha kept), particles stop, outlines and interface
// effects switch off; then the tutorial lifts the elements it talks about back to their colours and
// makes their buttons clickable again. A full-screen mask swallows touches while the darkening sets
// in. Elements given to AddObjectToSkip (with everything under them), effects given to
// AddUIEffectToSkip and the developer overlay (found at set-up) are never touched, so the overlay
// stays lit and its buttons take taps through a tutorial. Lifting a graphic returns it to the colour it had before its
// first darkening; a graphic that is not darkened is left alone. Scene-wide passes see only what is
// active at that moment. Each tutorial owns one controller. A scene component; main thread.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/rx/Subject.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "ui/tutorial/ScreenDarkeningTimersData.h"

namespace game {

class ScreenDarkeningController : public platform::Component {
public:
    static constexpr float kDarkenValue = 0.2f;

    // Editor values: the touch-swallowing mask (never darkened; shown over the whole scene, moved up
    // to the scene's root canvas), the advert layer (switched off at
    // set-up) and the tutorial's own layer (active while the darkening is on).
    platform::Ref<platform::Image> preventingMask;
    platform::Ref<platform::Canvas> adsCanvas;
    platform::Ref<platform::GameObject> tutorialCanvas;

    void Initialize(platform::Ref<ScreenDarkeningTimersData> timers);
    void FadeOn();
    void FadeOff(bool instant);
    // Stops the darkening where it is: mask down, routines stopped, tutorial layer off; colours stay.
    void StopTutorial();
    void SetActivePreventingMask(bool active);
    void AddObjectToSkip(const platform::Ref<platform::GameObject>& element);
    void AddUIEffectToSkip(const platform::Ref<platform::UiEffect>& effect);
    // Every interface effect under the element, inactive ones included.
    void AddUIEffectToSkip(const platform::GameObject& effectsParent);
    // Lifts the element and its subtree; `button` makes the element's buttons clickable again.
    void HighlightItem(const platform::GameObject& element, bool button = true);
    void DarkenItem(const platform::GameObject& element);
    void DisableShininess();
    // Stops every running tween of the game, not only this controller's, without completing them.
    void KillAllTweens();

    // The moment the tutorial lifts its elements.
    platform::Observable<platform::Unit> OnSpecialComponentsHighlight() const {
        return _onSpecialComponentsHighlight.AsObservable();
    }
    bool IsExempt(const platform::GameObject& element) const;
    // Every image darkened since the last full restore, in order, duplicates kept.
    const std::vector<platform::Ref<platform::Image>>& DarkenedImages() const { return _darkenedImages; }

private:
    struct DarkenedGraphic {
        platform::Ref<platform::Graphic> graphic;
        platform::Color original;
    };

    platform::Routine Darkening();
    void DarkenImage(const platform::Ref<platform::Image>& image, bool instant);
    void DarkenText(const platform::Ref<platform::Text>& text, bool instant);
    void LiftImage(const platform::Ref<platform::Image>& image, bool enableButtons, bool instant);
    void LiftText(const platform::Ref<platform::Text>& text, bool instant);
    // Tweens the graphic's red, green and blue to `rgb`, its alpha kept at every step; `done` runs at
    // the end.
    void TintTo(platform::Graphic& graphic, platform::Color rgb, bool instant, std::function<void()> done = {});
    DarkenedGraphic* FindDarkened(const platform::Graphic& graphic);
    bool IsExempt(const platform::UiEffect& effect) const;
    // Interface effects, shines and outlines back on, particles playing (exemptions and the mask aside).
    void SwitchEffectsBackOn();

    platform::Ref<ScreenDarkeningTimersData> _timersData;
    // The developer overlay's object; none when the build shows none.
    platform::Ref<platform::GameObject> _devOverlay;
    std::vector<platform::Ref<platform::GameObject>> _runtimeObjectsToSkip;
    std::vector<platform::Ref<platform::UiEffect>> _runtimeUIEffectsToSkip;
    float _fadeTime = 0.7f;
    float _darkenValue = kDarkenValue;
    platform::Signal _onSpecialComponentsHighlight;
    std::vector<platform::Ref<platform::Image>> _darkenedImages;
    // The colour each darkened graphic had before its first darkening.
    std::vector<DarkenedGraphic> _originals;
    platform::RoutineHandle _routine{};
};

}  // namespace game
