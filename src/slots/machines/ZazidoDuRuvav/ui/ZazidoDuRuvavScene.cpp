/*
 * Builds the machine's scene in code. It registers the wild's view template, lets
 * SlotMachineSceneBuilder begin the common parts, adds this machine's UI, dragon, focus layer and
 * jackpot overlay to them, and hands the UI and controller to Finish. The symbol views and the
 * overlay are given as templates, lambdas that build an object under the parent they receive. The
 * UI's references are filled in before Finish, as its coroutines skip whatever is unset.
 */
#include "slots/machines/ZazidoDuRuvav/ui/ZazidoDuRuvavScene.h"

#include <memory>

#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/ZazidoDuRuvav/KOKSlotController.h"
#include "slots/machines/ZazidoDuRuvav/ui/KOKSlotUI.h"
#include "slots/machines/ZazidoDuRuvav/ui/KOKSlotWildSymbolView.h"
#include "slots/machines/common/CascadeViews.h"
#include "slots/machines/common/JackpotValueText.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// In seconds, in place of the view's default of 2. DestroyWithAnimation uses it both as the shrink
// time and as the wait it returns.
constexpr float kDestroyDelay = 0.5f;

// A symbol view whose image sits on a content rectangle that shrinks away, with a hidden destroy effect.
template <class View>
Ref<View> MakeView(const Ref<GameObject>& parent, platform::Vector2 size, const char* name) {
    const auto [object, contentRect] = MakeCascadeSymbolViewObject(parent, size, name);
    // Parented to the view's object and not to contentRect, so that shrinking the content does not
    // shrink the effect with it.
    auto effect = GameObject::Create("DestroyEffect", object);
    effect->SetActive(false);
    auto view = object->template AddComponent<View>();
    view->symbolImage = contentRect->gameObject().AddComponent<platform::Image>();
    view->symbolContent = contentRect;
    view->destroyEffectObject = effect;
    view->destroyDelay = kDestroyDelay;
    return view;
}

platform::Template<KVSlotSymbolView> WildView(platform::Vector2 size) {
    // The size is captured by value because the lambda outlives this call inside the returned
    // template.
    return platform::Template<KVSlotSymbolView>::Of<KOKSlotWildSymbolView>([size](const Ref<GameObject>& parent) {
        auto view = MakeView<KOKSlotWildSymbolView>(parent, size, "Wild");
        // The animator, the WildOn object and the Sparks particles are what SetLit switches;
        // MakeView builds none of them, so plain symbols go without.
        view->animator = view->gameObject().template AddComponent<platform::Animator>();
        auto lit = GameObject::Create("WildOn", view->gameObject().ref());
        lit->AddComponent<platform::Image>()->SetSprite("Slots/ZazidoDuRuvav/wild_on");
        view->wildOn = lit;
        view->particleSystems = {GameObject::Create("Sparks", view->gameObject().ref())->AddComponent<platform::ParticleSystem>()};
        return view;
    });
}

platform::Template<KvSlotEffect> JackpotOverlay() {
    return platform::Template<KvSlotEffect>::Of<KvSlotEffect>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("WildJackpot", parent);
        ui::Stretch(object);
        ui::Label("WildJackpotTitle", object, {900, 200}, {}, "WILD JACKPOT");
        // KOKSlotUI's ShowJackpotEffect waits until this component's object is gone, so the effect
        // has to remove itself or the round would not finish.
        auto effect = object->AddComponent<KvSlotEffect>();
        effect->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        effect->sound = platform::MakeClip("zazidoduruvav_wild_jackpot");
        effect->customAnimationTime = 3;
        return effect;
    });
}

}  // namespace

void BuildZazidoDuRuvavScene() {
    SlotMachineSceneSettings settings{kZazidoDuRuvavSceneName, kZazidoDuRuvavConfigFile, MachineConfigKind::Of<KOKSlotConfig>(),
                                      KOKSlotConfig::FreeSpinsProvider};
    settings.fallingReels = true;
    // Registered before Begin, under the name by which the configuration's wild asks for its view,
    // so the name can already be resolved while the common parts are built.
    SymbolViewTemplates::Current().Register(kZazidoDuRuvavWildView, WildView(settings.symbolSize));
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // An empty result ends the build here, before any of this machine's own UI or controller
    // exists.
    if (!parts) return;
    const auto size = settings.symbolSize;
    // The general symbol view. The wild does not come from this template but from the one
    // registered by name above.
    parts->wiring->symbolView = platform::Template<KVSlotSymbolView>::Of<KokSlotDestroyableSymbolView>(
        [size](const Ref<GameObject>& parent) { return MakeView<KokSlotDestroyableSymbolView>(parent, size, "Symbol"); });
    auto ui = parts->uiObject->AddComponent<KOKSlotUI>();
    // Awake skips Initialize when this reference is unset, so it has to be in place before the UI
    // wakes.
    ui->reelsAnimationController = parts->fallingStops;
    auto focused = GameObject::Create("FocusedSymbols", parts->screen);
    // ShowWildDragonAnimation moves the wilds under this layer for the length of their hit.
    // Without the layer they stay where they are and the rest of the scene still plays.
    ui->focusedSymbolsLayer = ui::Stretch(focused);
    auto dragonObject = GameObject::Create("Dragon", parts->screen);
    dragonObject->AddComponent<platform::RectTransform>();
    // Over the reels, a picture only: the screen's touches go through it.
    auto dragonImage = dragonObject->AddComponent<platform::Image>();
    dragonImage->SetSprite("Slots/ZazidoDuRuvav/dragon");
    dragonImage->SetRaycastTarget(false);
    auto dragon = dragonObject->AddComponent<KOKDragonAnimation>();
    dragon->animator = dragonObject->AddComponent<platform::Animator>();
    // With an empty key ShowDragonAnimation would still restart the particles but leave the
    // animator alone.
    dragon->dragonFireTriggerKey = "Fire";
    dragon->particleSystemsToStart = {GameObject::Create("Fire", dragonObject)->AddComponent<platform::ParticleSystem>()};
    ui->dragonAnimation = dragon;
    ui->dragonSound = platform::MakeClip("zazidoduruvav_dragon");
    ui->wildJackpotEffect = JackpotOverlay();
    // The services are made from both the parts and the UI, so the controller can only be built
    // once these exist.
    auto controller = std::make_unique<KOKSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                          parts->Assets().freeSpinsProvider.get());
    // Set while the controller is still held here, since Finish takes ownership of it.
    controller->jackpotValueText = BuildJackpotValueText(parts->screen, "WildJackpot", "WILD JACKPOT", {0, 330});
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterZazidoDuRuvavScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kZazidoDuRuvavSceneName)) scenes.Register(kZazidoDuRuvavSceneName, BuildZazidoDuRuvavScene);
}

}  // namespace game
