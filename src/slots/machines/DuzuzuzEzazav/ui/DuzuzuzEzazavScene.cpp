/*
 * Builds the machine's scene in code: the shared builder makes the common parts, and the helpers
 * here add the symbol view, the background and the ladder screens, each creating its objects and
 * wiring their components. The symbol template and the UI's references are filled in before Finish
 * receives the controller, and the board's visibility controller is taken from the scene after it.
 * Registration only ties the scene's name to the build function, which does the work when it is
 * called.
 */
#include "slots/machines/DuzuzuzEzazav/ui/DuzuzuzEzazavScene.h"

#include <memory>
#include <string>

#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/DuzuzuzEzazav/DuzuzuzEzazavSlotController.h"
#include "slots/machines/DuzuzuzEzazav/ui/DuzuzuzEzazavCodeButton.h"
#include "slots/machines/DuzuzuzEzazav/ui/DuzuzuzEzazavDestroyableSymbolView.h"
#include "slots/machines/DuzuzuzEzazav/ui/DuzuzuzEzazavSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// Used for both the animator's Destroy clip and the view's own copy, so the two agree on the
// duration; a shrink over half the clip takes 0.2 seconds.
constexpr float kDestroyTime = 0.4f;
// The background's clips: into free spins, and back after a big, massive or legendary chain.
constexpr float kToBonusLength = 1.5f;
// Lengths, clip names and the controller's ToNormalGameAnimationTriggers are read at the same
// index, smallest win first, so a change of order or count has to be made in all three.
constexpr float kToStandardLengths[] = {1.0f, 1.5f, 2.0f};
constexpr const char* kToBonusClip = "ToBonusGame";
constexpr const char* kToStandardClips[] = {"BigWinToStandardGame", "MassiveWinToStandardGame", "LegendaryWinToStandardGame"};

// The root carries the view and the animator, while the image sits on the Content child. The view
// pulses and shrinks that child alone, so the root's size and the smoke beside it are not scaled
// with it.
Ref<DuzuzuzEzazavDestroyableSymbolView> MakeSymbolView(const Ref<GameObject>& parent, platform::Vector2 size) {
    auto object = GameObject::Create("Symbol", parent);
    auto rect = object->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetPivot({0.5f, 0.0f});
    auto content = GameObject::Create("Content", object);
    auto contentRect = content->AddComponent<platform::RectTransform>();
    contentRect->SetSizeDelta(size);
    auto clips = std::make_shared<platform::RuntimeAnimatorController>();
    // The states below refer to these clips by name, so a renamed clip has to change in both
    // lists.
    clips->animationClips = {{"Destroy", kDestroyTime}, {"Idle", 0}};
    clips->states = {{"Idle", "Idle"}, {"Destroy", "Destroy"}};
    auto view = object->AddComponent<DuzuzuzEzazavDestroyableSymbolView>();
    view->symbolImage = content->AddComponent<platform::Image>();
    view->symbolContent = contentRect;
    view->animator = object->AddComponent<platform::Animator>(clips);
    view->destroyAnimationClip = platform::AnimationClip{"Destroy", kDestroyTime};
    view->smokeParticles = GameObject::Create("Smoke", object)->AddComponent<platform::ParticleSystem>();
    return view;
}

Ref<DuzuzuzEzazavMultiplierScreen> MakeMultiplierScreen(const Ref<GameObject>& screen, std::size_t index) {
    auto object = GameObject::Create("MultiplierScreen" + std::to_string(index + 1), screen);
    // The screens stand 300 apart: indexes 0 to 3 give x -450, -150, 150 and 450, centred on the
    // middle, and a width of 260 leaves a gap of 40 between neighbours.
    ui::Centred(object, {260, 110}, {-450.0f + 300.0f * static_cast<float>(index), 330});
    auto view = object->AddComponent<DuzuzuzEzazavMultiplierScreen>();
    view->multiplierText = ui::Label("Multiplier", object, {260, 110}, {}, "X1");
    view->particles = GameObject::Create("Particles", object)->AddComponent<platform::ParticleSystem>();
    // Added after the text, which it has to cover while the screen is off.
    auto cover = GameObject::Create("Cover", object);
    ui::Stretch(cover);
    view->screenImage = cover->AddComponent<platform::Image>();
    view->screenImage->SetSprite("Slots/DuzuzuzEzazav/multiplier_cover");
    // Starts the screen off, with the cover opaque and the text at scale 1.
    view->InstantTurnOff();
    return view;
}

Ref<DuzuzuzEzazavBackgroundController> MakeBackground(const Ref<GameObject>& canvas, const BaseSlotConfig& config) {
    auto object = GameObject::Create("Background", canvas);
    ui::Stretch(object);
    auto clips = std::make_shared<platform::RuntimeAnimatorController>();
    // The background's Play looks a transition's clip up by name in this controller, so each clip
    // is listed here as well as in its transition; one left out is logged as an error when played.
    clips->animationClips = {{"Idle", 0}, {kToBonusClip, kToBonusLength}};
    clips->states = {{"Idle", "Idle"}, {DuzuzuzEzazavBackgroundController::ToBonusGameAnimationTrigger, kToBonusClip}};
    auto background = object->AddComponent<DuzuzuzEzazavBackgroundController>();
    // Kept by address, so the configuration has to live as long as the background reads it for the
    // win thresholds.
    background->slotConfig = &config;
    background->toBonusGameTransitionConfig = {{kToBonusClip, kToBonusLength}, platform::MakeClip("duzuzuzezazav_to_bonus")};
    // Index 1, for example, joins the 1.5-second clip MassiveWinToStandardGame with the trigger
    // MassiveWinToStandardGameTrigger and the sound duzuzuzezazav_MassiveWinToStandardGame.
    for (std::size_t i = 0; i < DuzuzuzEzazavBackgroundController::ToStandardGameTransitionsCount; ++i) {
        clips->animationClips.push_back({kToStandardClips[i], kToStandardLengths[i]});
        clips->states.push_back({DuzuzuzEzazavBackgroundController::ToNormalGameAnimationTriggers[i], kToStandardClips[i]});
        background->toStandardGameTransitionsConfig.push_back(
            {{kToStandardClips[i], kToStandardLengths[i]}, platform::MakeClip(std::string("duzuzuzezazav_") + kToStandardClips[i])});
    }
    background->transitionsAnimator = object->AddComponent<platform::Animator>(clips);
    return background;
}

}  // namespace

void BuildDuzuzuzEzazavScene() {
    SlotMachineSceneSettings settings{kDuzuzuzEzazavSceneName, kDuzuzuzEzazavConfigFile,
                                      MachineConfigKind::Of<DuzuzuzEzazavConfiguration>(),
                                      DuzuzuzEzazavConfiguration::FreeSpinsProvider};
    settings.fallingReels = true;
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without parts there is nothing to attach to, so the build ends before adding anything of its
    // own.
    if (!parts) return;
    const auto size = settings.symbolSize;
    // The size is captured by value, so the factory does not depend on this function's locals when
    // it makes a symbol.
    parts->wiring->symbolView = platform::Template<KVSlotSymbolView>::Of<DuzuzuzEzazavDestroyableSymbolView>(
        [size](const Ref<GameObject>& parent) { return MakeSymbolView(parent, size); });
    // The cast relies on the configuration kind given in the settings above; the two have to name
    // the same class.
    const auto& config = static_cast<const DuzuzuzEzazavConfiguration&>(*parts->Assets().data.config);
    auto background = MakeBackground(parts->canvas, config);

    auto ui = parts->uiObject->AddComponent<DuzuzuzEzazavSlotUI>();
    ui->reelsAnimationController = parts->fallingStops;
    ui->backgroundController = background;
    ui->bonusGameBackgroundSound = platform::MakeClip("duzuzuzezazav_free_spins_music");
    ui->multiplierChangeSound = platform::MakeClip("duzuzuzezazav_multiplier");
    // Pushed in index order, so the first entry is the leftmost screen.
    for (std::size_t i = 0; i < DuzuzuzEzazavSlotUI::MultipliersScreensCount; ++i)
        ui->multipliersScreens.push_back(MakeMultiplierScreen(parts->screen, i));
    auto transition = parts->screen->AddComponent<KvSlotDefaultScreenTransition>();
    transition->machineCanvasGroup = parts->screen->GetComponent<platform::CanvasGroup>();
    // A group already on the screen is reused, and one is added only when there is none.
    if (!transition->machineCanvasGroup) transition->machineCanvasGroup = parts->screen->AddComponent<platform::CanvasGroup>();
    transition->transitionDuration = 0.5f;
    ui->defaultScreenTransition = transition;

    // The hidden button: a corner of the screen that looks like the frame.
    auto codeObject = GameObject::Create("CodeButton", parts->screen);
    ui::Centred(codeObject, {120, 120}, {-600, 330});
    auto codeImage = codeObject->AddComponent<platform::Image>();
    codeImage->SetSprite("Slots/DuzuzuzEzazav/frame_corner");
    codeObject->AddComponent<platform::Button>();
    auto codeButton = codeObject->AddComponent<DuzuzuzEzazavCodeButton>();
    codeButton->buttonImage = codeImage;
    // The button keeps this pointer rather than a copy, so the configuration's settings have to
    // stay alive while it is in use.
    codeButton->SetCode(config.CodeButton());

    // The services are built from the UI, so it has to exist by now. The constructor throws
    // std::invalid_argument when the free-spin provider is null, which ends the build before
    // Finish.
    auto controller = std::make_unique<DuzuzuzEzazavSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                                    parts->Assets().freeSpinsProvider.get());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    transition->boardVisibilityController = parts->scene->Board.visibility;
}

void RegisterDuzuzuzEzazavScene(platform::SceneManager& scenes) {
    // A repeated call finds the name taken and leaves the first registration in place.
    if (!scenes.IsRegistered(kDuzuzuzEzazavSceneName)) scenes.Register(kDuzuzuzEzazavSceneName, BuildDuzuzuzEzazavScene);
}

}  // namespace game
