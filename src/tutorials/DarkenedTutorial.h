// What the three tutorial managers share: the screen darkening they drive, each through its own
// ScreenDarkeningController, behind the tutorial interface's darkening operations (each does nothing
// without a controller), and the making of that controller with its touch-swallowing mask. Main
// thread only.
#pragma once

#include "platform/engine/GameObject.h"
#include "platform/toolkit/Image.h"
#include "ui/tutorial/ScreenDarkeningController.h"
#include "ui/windows/UiBuilders.h"

namespace game {

template <class Interface>
class DarkenedTutorial : public Interface {
public:
    // Editor value.
    platform::Ref<ScreenDarkeningController> screenDarkeningController;

    void FadeOn() override {
        if (screenDarkeningController) screenDarkeningController->FadeOn();
    }
    void FadeOff(bool instant) override {
        if (screenDarkeningController) screenDarkeningController->FadeOff(instant);
    }
    void AddObjectToSkip(const platform::Ref<platform::GameObject>& element) override {
        if (screenDarkeningController) screenDarkeningController->AddObjectToSkip(element);
    }
    void AddUIEffectToSkip(const platform::Ref<platform::UiEffect>& effect) override {
        if (screenDarkeningController) screenDarkeningController->AddUIEffectToSkip(effect);
    }
    void AddUIEffectToSkip(const platform::GameObject& effectsParent) override {
        if (screenDarkeningController) screenDarkeningController->AddUIEffectToSkip(effectsParent);
    }
    void HighlightItem(const platform::GameObject& element, bool button = true) override {
        if (screenDarkeningController) screenDarkeningController->HighlightItem(element, button);
    }
    void DarkenItem(const platform::GameObject& element) override {
        if (screenDarkeningController) screenDarkeningController->DarkenItem(element);
    }
    void SetActivePreventingMask(bool active) override {
        if (screenDarkeningController) screenDarkeningController->SetActivePreventingMask(active);
    }
    void KillAllTweens() override {
        if (screenDarkeningController) screenDarkeningController->KillAllTweens();
    }
};

// A darkening on `object`, with its mask (clear, inactive) as a child stretched over it.
inline platform::Ref<ScreenDarkeningController> AddScreenDarkening(const platform::Ref<platform::GameObject>& object) {
    auto darkening = object->AddComponent<ScreenDarkeningController>();
    auto mask = platform::GameObject::Create("PreventingMask", object);
    ui::Stretch(mask);
    darkening->preventingMask = mask->AddComponent<platform::Image>();
    darkening->preventingMask->SetColor(platform::Color::clear());
    mask->SetActive(false);
    return darkening;
}

}  // namespace game
