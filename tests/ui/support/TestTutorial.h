// A small first-game tutorial for the tests: availability set by the test, every darkening operation
// passed to its own ScreenDarkeningController, and the calls it hears recorded in order.
#pragma once

#include <string>
#include <vector>

#include "ui/tutorial/ITutorialable.h"
#include "ui/tutorial/ScreenDarkeningController.h"
#include "ui/tutorial/TutorialScene.h"

namespace uitest {

// The darkening methods forward straight to `darkening`, and availability and the slot flags are
// plain fields that a test may set at any time. Skip, finish and reward calls end here: they are
// written to `heard` and change nothing else, so a test that expects a tutorial to end has to end
// it itself.
class TestTutorial : public game::IGameTutorialManager {
public:
    bool available = true;
    bool slotDone = false;
    bool betIncreased = false;
    // Initialize checks this for null; FadeOn, FadeOff and the other forwarders dereference it
    // directly, so it must be set before any of them is called.
    platform::Ref<game::ScreenDarkeningController> darkening;
    platform::Ref<game::ScreenDarkeningTimersData> timers;
    // FadeOn, HighlightItem, DarkenItem, AddUIEffectToSkip, KillAllTweens and DisableShininess
    // leave no entry, so an exact comparison of this list says nothing about them.
    std::vector<std::string> heard;

    bool TutorialAvailable() const override { return available; }
    bool CheckAvailability() override { return available; }
    void Initialize() override {
        heard.push_back("Initialize");
        // The call is recorded first, so a tutorial without a controller still shows that it was
        // initialised.
        if (darkening) darkening->Initialize(timers);
    }
    platform::Ref<game::ScreenDarkeningTimersData> TimersData() const override { return timers; }
    void FadeOn() override { darkening->FadeOn(); }
    void FadeOff(bool instant) override {
        heard.push_back("FadeOff");
        darkening->FadeOff(instant);
    }
    void ReedemTutorialReward() override { heard.push_back("ReedemTutorialReward"); }
    void AssignRewardCanvas(const platform::Ref<platform::Canvas>&) override { heard.push_back("AssignRewardCanvas"); }
    void AddObjectToSkip(const platform::Ref<platform::GameObject>& element) override {
        // The entry carries the object's name, for example "AddObjectToSkip Notifications"; an
        // empty reference is recorded as "none" and still passed on to the controller.
        heard.push_back("AddObjectToSkip " + (element ? element->name() : std::string("none")));
        darkening->AddObjectToSkip(element);
    }
    void AddUIEffectToSkip(const platform::Ref<platform::UiEffect>& effect) override { darkening->AddUIEffectToSkip(effect); }
    void AddUIEffectToSkip(const platform::GameObject& parent) override { darkening->AddUIEffectToSkip(parent); }
    void HighlightItem(const platform::GameObject& element, bool button) override { darkening->HighlightItem(element, button); }
    void DarkenItem(const platform::GameObject& element) override { darkening->DarkenItem(element); }
    void SetActivePreventingMask(bool active) override {
        heard.push_back(active ? "SetActivePreventingMask on" : "SetActivePreventingMask off");
        darkening->SetActivePreventingMask(active);
    }
    void KillAllTweens() override { darkening->KillAllTweens(); }
    void SkipTutorial() override { heard.push_back("SkipTutorial"); }
    void FinishTutorial() override { heard.push_back("FinishTutorial"); }
    bool SlotTutorialDone() const override { return slotDone; }
    void SetSlotTutorialDone(bool done) override { slotDone = done; }
    bool SlotTutorialBetIncreased() const override { return betIncreased; }
    void SetSlotTutorialBetIncreased(bool increased) override { betIncreased = increased; }
    void DisableShininess() override { darkening->DisableShininess(); }
};

// A tutorial object (inactive until the caller has finished it) with its controller, a full-screen
// mask and default timers.
inline platform::Ref<TestTutorial> MakeTestTutorial(const platform::Ref<platform::GameObject>& parent = {}) {
    auto object = platform::GameObject::Create("TestTutorial", parent);
    auto tutorial = object->AddComponent<TestTutorial>();
    tutorial->darkening = object->AddComponent<game::ScreenDarkeningController>();
    // The timers are only attached here. The controller receives them when Initialize runs, which
    // is left to the caller or to the manager under test.
    tutorial->timers = object->AddComponent<game::ScreenDarkeningTimersData>();
    auto mask = platform::GameObject::Create("PreventingMask", object);
    tutorial->darkening->preventingMask = mask->AddComponent<platform::Image>();
    // The mask starts switched off, so finding it active later means that something put it up.
    mask->SetActive(false);
    return tutorial;
}

// Makes a test tutorial the first-game tutorial of every scene built from now on, available as asked;
// `made` follows the latest one.
inline void ProvideGameTutorial(platform::Ref<TestTutorial>& made, bool available = true) {
    // `made` is captured by reference and written whenever the provider runs, so the caller's
    // variable must outlive the last scene built with it. `available` is copied: changing the
    // caller's value afterwards has no effect on later scenes.
    game::TutorialProviders::current().gameTutorialManager = [&made, available](const platform::Ref<platform::GameObject>& parent) {
        made = MakeTestTutorial(parent);
        // Set before the tutorial is handed over, so whoever receives it reads the requested
        // answer from the first query.
        made->available = available;
        return platform::Ref<game::IGameTutorialManager>(made);
    };
}

}  // namespace uitest
