/*
 * Builds RevoZuri's scene in code. The wild's view template is registered first, then the common
 * builder makes the machine, and the UI, the transition parts and the controller are attached to
 * what it returns. The UI exists before the controller because the controller's services are made
 * from it, and its references are filled in before Finish receives both.
 */
#include "slots/machines/RevoZuri/ui/RevoZuriScene.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "slots/machines/RevoZuri/RevoZuriSlotController.h"
#include "slots/machines/RevoZuri/ui/RevoZuriSlotUI.h"
#include "slots/machines/RevoZuri/ui/RevoZuriWildSymbolView.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// The transition's clips: the entry and exit animations the free spins play over the faded machine.
constexpr float kBonusEntryLength = 1.5f;
constexpr float kBonusExitLength = 1.0f;

// The lambda runs when a view is made, after this function has returned, so it keeps its own copy
// of the size.
platform::Template<KVSlotSymbolView> WildViewTemplate(platform::Vector2 symbolSize) {
    return platform::Template<KVSlotSymbolView>::Of<RevoZuriWildSymbolView>([symbolSize](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Symbol", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(symbolSize);
        rect->SetPivot({0.5f, 1.0f});
        // Behind the wild's picture.
        auto background = GameObject::Create("StickyBackground", object);
        ui::Stretch(background);
        background->AddComponent<platform::Image>()->SetSprite("Slots/RevoZuri/sticky_background");
        background->SetActive(false);
        auto picture = GameObject::Create("Picture", object);
        ui::Stretch(picture);
        auto image = picture->AddComponent<platform::Image>();
        auto badge = GameObject::Create("Multiplier", object);
        ui::Stretch(badge);
        auto text = badge->AddComponent<platform::Text>();
        auto view = object->AddComponent<RevoZuriWildSymbolView>();
        // RevoZuriWildSymbolView skips a null text or background, so a reference forgotten here
        // would leave the multiplier or the sticky frame unseen without an error.
        view->symbolImage = image;
        view->multiplierText = text;
        view->stickyBackground = background;
        view->wildSound = platform::MakeClip("revozuri_wild");
        return view;
    });
}

Ref<platform::Animator> TransitionAnimator(const Ref<GameObject>& canvas) {
    auto object = GameObject::Create("BonusGameTransition", canvas);
    ui::Stretch(object);
    object->AddComponent<platform::Image>()->SetSprite("Slots/RevoZuri/bonus_transition");
    auto clips = std::make_shared<platform::RuntimeAnimatorController>();
    clips->animationClips = {{"Idle", 0}, {RevoZuriSlotUI::BonusEntryTrigger, kBonusEntryLength},
                             {RevoZuriSlotUI::BonusExitTrigger, kBonusExitLength}};
    // State and clip share one name, taken from the constants whose hashes RevoZuriSlotUI passes
    // to SetTrigger, so a rename there carries through to here.
    clips->states = {{"Idle", "Idle"},
                     {RevoZuriSlotUI::BonusEntryTrigger, RevoZuriSlotUI::BonusEntryTrigger},
                     {RevoZuriSlotUI::BonusExitTrigger, RevoZuriSlotUI::BonusExitTrigger}};
    auto animator = object->AddComponent<platform::Animator>(clips);
    // Shown only while it plays, holding back the touches on the reels; at rest it would cover them.
    object->SetActive(false);
    return animator;
}

}  // namespace

void BuildRevoZuriScene() {
    SlotMachineSceneSettings settings{kRevoZuriSceneName, kRevoZuriConfigFile,
                                      MachineConfigKind::Of<RevoZuriConfiguration>(),
                                      RevoZuriConfiguration::FreeSpinsProvider};
    settings.stickyReels = true;
    // Done before Begin, so the view name is already known when the builder starts making the
    // machine.
    SymbolViewTemplates::Current().Register(kRevoZuriWildView, WildViewTemplate(settings.symbolSize));
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // The scene then stays without this UI and controller, while the template registered above
    // remains.
    if (!parts) return;
    auto ui = parts->uiObject->AddComponent<RevoZuriSlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->bonusGameTransitionAnimator = TransitionAnimator(parts->canvas);
    auto transition = parts->screen->AddComponent<KvSlotDefaultScreenTransition>();
    transition->machineCanvasGroup = parts->screen->GetComponent<platform::CanvasGroup>();
    if (!transition->machineCanvasGroup) transition->machineCanvasGroup = parts->screen->AddComponent<platform::CanvasGroup>();
    transition->transitionDuration = 0.5f;
    ui->defaultScreenTransition = transition;
    auto& assets = parts->Assets();
    // The controller gets a bare pointer to the provider, which stays owned by the assets, and a
    // reference to the engine's random service; both must outlive it. A null provider makes the
    // constructor throw.
    auto controller = std::make_unique<RevoZuriSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                               assets.freeSpinsProvider.get(),
                                                               platform::Engine::Current().Service<platform::Random>());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    transition->boardVisibilityController = parts->scene->Board.visibility;
}

void RegisterRevoZuriScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kRevoZuriSceneName)) scenes.Register(kRevoZuriSceneName, BuildRevoZuriScene);
}

}  // namespace game
