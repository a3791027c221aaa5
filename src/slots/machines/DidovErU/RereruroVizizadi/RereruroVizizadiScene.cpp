/*
 * Builds the scene by passing two callbacks to the shared wheel scene builder: one supplies the
 * sliding transition, the other adds the background and the state panel to the finished parts. The
 * panel and the transition get their references here, after their components are added, which is
 * why both can pick them up late. Registration passes on the build function itself.
 */
#include "slots/machines/DidovErU/RereruroVizizadi/RereruroVizizadiScene.h"

#include "platform/toolkit/Image.h"
#include "slots/machines/DidovErU/DidovErUConfiguration.h"
#include "slots/machines/DidovErU/RereruroVizizadi/RereruroVizizadiBonusGameStateScreen.h"
#include "slots/machines/DidovErU/RereruroVizizadi/RereruroVizizadiBonusGameTransition.h"
#include "slots/machines/DidovErU/ui/DidovErUScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

void BuildRereruroVizizadiScene() {
    SlotMachineSceneSettings settings{kRereruroVizizadiSceneName, kRereruroVizizadiConfigFile,
                                      MachineConfigKind::Of<DidovErUConfiguration>(), ""};
    // Filled by the first callback and used by the second, so they have to run in that order. Both
    // capture it by reference and must not be kept after this function returns.
    Ref<RereruroVizizadiBonusGameTransition> transition;
    WheelMachineScene(
        settings, "rererurovizizadi_bonus_game_hit",
        [&](GameObject& screen) {
            transition = screen.AddComponent<RereruroVizizadiBonusGameTransition>();
            return transition;
        },
        [&](SlotMachineSceneParts& parts, WheelMachineSceneParts& wheel) {
            // The machine's background, behind the screen, which slides out as the wheel comes in.
            auto background = GameObject::Create("GameBackground", parts.canvas);
            // As the first sibling it is drawn before, and so behind, the rest of the canvas.
            background->SetAsFirstSibling();
            auto image = background->AddComponent<platform::Image>();
            image->SetSprite("Slots/RereruroVizizadi/background");
            // Keeps the full-screen picture from taking presses meant for the controls.
            image->SetRaycastTarget(false);
            transition->gameBackground = ui::Stretch(background);
            transition->bonusGameCanvas = wheel.bonusScreen->GetComponent<platform::RectTransform>();
            transition->bonusGameWheel = wheel.wheel->GetComponent<platform::RectTransform>();
            // Comes after the three references: without the wheel it would do nothing, and without
            // the canvas the width would be 0, leaving the wheel on screen and already marked as
            // placed.
            transition->Place();

            auto panelObject = GameObject::Create("BonusGameState", wheel.bonusScreen);
            ui::Centred(panelObject, {300, 200}, {480, 160});
            auto panel = panelObject->AddComponent<RereruroVizizadiBonusGameStateScreen>();
            panel->bonusGameUI = wheel.ui->bonusGameUI;
            ui::Label("SpinsTitle", panelObject, {300, 50}, {0, 75}, ui::Key("SPIN"));
            // This text and the multiplier's below match the panel's starting values of 0. The
            // panel ignores a first published 0 as unchanged, so any other text here would stay.
            panel->spinsText = ui::Label("SpinsLeft", panelObject, {300, 50}, {0, 25}, "0");
            panel->multiplierText = ui::Label("Multiplier", panelObject, {300, 60}, {0, -45}, "x0");
            panel->multiplierChangedAudioClip = platform::MakeClip("rererurovizizadi_multiplier_up");
            auto particles = GameObject::Create("WinParticles", panelObject);
            ui::Centred(particles, {40, 40});
            panel->winParticles = particles->AddComponent<platform::ParticleSystem>();
            // The particles start under the pointer, swung with the segment passing it.
            auto pivot = GameObject::Create("ParticlesPivot", wheel.wheel->gameObject().ref());
            panel->particlesStartingPointParent = ui::Centred(pivot, {10, 10});
            // The start lies 280 above the pivot, so the panel's swing of up to 11.25 degrees
            // carries it about 55 units to either side.
            panel->particlesStartingPoint = ui::Centred(GameObject::Create("ParticlesStart", pivot), {10, 10}, {0, 280});
            panel->wheelSegmentsTransform = wheel.wheel->segmentsParent;
        });
}

void RegisterRereruroVizizadiScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kRereruroVizizadiSceneName))
        scenes.Register(kRereruroVizizadiSceneName, BuildRereruroVizizadiScene);
}

}  // namespace game
