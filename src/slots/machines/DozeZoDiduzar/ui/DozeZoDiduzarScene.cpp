/*
 * Builds the machine's scene once per call, on top of the parts that
 * SlotMachineSceneBuilder::Begin returns. The object tree and the references between components
 * are set up first, then Finish takes the controller and joins it to the UI. The slot UI is the
 * hub: it holds the stops, the multiplier text, the background transition and the bonus screen,
 * and drives them during a round. The two wheels are built from the same configuration type that
 * the controller requires.
 */
#include "slots/machines/DozeZoDiduzar/ui/DozeZoDiduzarScene.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "slots/machines/DidovErU/ui/DidovErUScene.h"
#include "slots/machines/DozeZoDiduzar/DozeZoDiduzarSlotController.h"
#include "slots/machines/DozeZoDiduzar/ui/DozeZoDiduzarSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// Captures the size by value because the builder lambda runs later, for each symbol made, when
// this function has already returned. The concrete type is DozeZoDiduzarSymbolView, so its Init
// overrides run behind the KVSlotSymbolView interface.
platform::Template<KVSlotSymbolView> SymbolViewTemplate(platform::Vector2 symbolSize) {
    return platform::Template<KVSlotSymbolView>::Of<DozeZoDiduzarSymbolView>([symbolSize](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Symbol", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(symbolSize);
        rect->SetPivot({0.5f, 1.0f});
        auto backgroundObject = GameObject::Create("PremiumBackground", object);
        ui::Stretch(backgroundObject);
        auto background = backgroundObject->AddComponent<platform::Image>();
        background->SetSprite("Slots/DozeZoDiduzar/premium_background");
        background->SetRaycastTarget(false);
        auto view = object->AddComponent<DozeZoDiduzarSymbolView>();
        view->symbolImage = object->AddComponent<platform::Image>();
        // Without this reference ShowBackground returns early and the background keeps whatever
        // alpha it has.
        view->symbolBackground = background;
        return view;
    });
}

// Watches segmentsParent, the part whose rotation is read, rather than the wheel's own object. The
// step stays at the component's default of 22.5 degrees, a sixteenth of a turn.
Ref<DozeZoDiduzarWheelTickSound> Tick(const Ref<DidovErUBonusGameWheel>& wheel) {
    auto tick = wheel->gameObject().AddComponent<DozeZoDiduzarWheelTickSound>();
    tick->tickAudioClip = platform::MakeClip("dozezodiduzar_wheel_tick");
    tick->wheelRectTransform = wheel->segmentsParent;
    return tick;
}

}  // namespace

void BuildDozeZoDiduzarScene() {
    SlotMachineSceneSettings settings{kDozeZoDiduzarSceneName, kDozeZoDiduzarConfigFile,
                                      MachineConfigKind::Of<DozeZoDiduzarConfiguration>(), DozeZoDiduzarConfiguration::FreeSpinsProvider};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Begin can come back empty, and then nothing further is built.
    if (!parts) return;
    // This unchecked cast relies on the MachineConfigKind given in the settings above. Changing
    // the kind there without changing the type here makes the cast undefined behaviour.
    const auto& config = static_cast<const DozeZoDiduzarConfiguration&>(*parts->Assets().data.config);
    parts->wiring->symbolView = SymbolViewTemplate(settings.symbolSize);
    auto ui = parts->uiObject->AddComponent<DozeZoDiduzarSlotUI>();
    // The UI's references are filled before Finish, because Awake passes the UI to
    // reelsAnimationController and silently skips that step when the reference is empty.
    ui->reelsAnimationController = parts->stops;
    ui->bonusGameHitEffect = WheelBonusGameHitTemplate("dozezodiduzar_bonus_game_hit");
    // "X1" is a starting text: Start makes it transparent, and a bonus round writes its own
    // multiplier before showing it.
    ui->multiplierValueText = ui::Label("Multiplier", parts->screen, {240, 90}, {0, 330}, "X1");

    auto fade = parts->screen->AddComponent<KvSlotDefaultScreenTransition>();
    fade->machineCanvasGroup = parts->screen->GetComponent<platform::CanvasGroup>();
    // Reuses a canvas group already on the screen and adds one just when there is none, so the
    // transition has a group to work with either way.
    if (!fade->machineCanvasGroup) fade->machineCanvasGroup = parts->screen->AddComponent<platform::CanvasGroup>();

    // The wide background behind everything, which slides left into the bonus screen.
    auto container = GameObject::Create("BackgroundContainer", parts->canvas);
    // First among the canvas children, so that the siblings are drawn over it.
    container->SetAsFirstSibling();
    auto containerRect = ui::Stretch(container);
    auto wide = GameObject::Create("Background", container);
    auto wideRect = ui::Stretch(wide);
    // An anchor maximum of 2 makes the picture twice as wide as its container, which leaves one
    // spare screen width to slide into. On a 1920 wide canvas it spans 3840, and the transition
    // moves the container to x = -1920.
    wideRect->SetAnchorMax({2, 1});
    auto wideImage = wide->AddComponent<platform::Image>();
    wideImage->SetSprite("Slots/DozeZoDiduzar/background");
    wideImage->SetRaycastTarget(false);
    auto transition = parts->uiObject->AddComponent<DozeZoDiduzarBonusGameTransition>();
    transition->defaultScreenTransition = fade;
    transition->backgroundCanvas = parts->canvas->GetComponent<platform::RectTransform>();
    transition->backgroundContainer = containerRect;
    transition->background = wideRect;
    ui->bonusGameTransition = transition;

    // Hangs from the canvas, not from parts->screen, whose canvas group belongs to the transition
    // that hides the machine.
    auto screen = GameObject::Create("WheelsBonusGame", parts->canvas);
    ui::Stretch(screen);
    auto bonus = screen->AddComponent<DozeZoDiduzarBonusGameUi>();
    ui->bonusGameUI = bonus;
    // Each wheel has to be built from the list its results index into: ShowBonusGameResult turns
    // this one by the free-spins game's WheelSegmentIndex and multipliersWheel by the other
    // game's.
    bonus->wheel = BuildWheelView(screen, "FreeSpinsWheel", config.freeSpinsWheel, {-360, 40}, "");
    bonus->multipliersWheel = BuildWheelView(screen, "MultipliersWheel", config.multipliersWheel, {360, 40}, "");
    Tick(bonus->wheel);
    Tick(bonus->multipliersWheel);
    auto spin = ui::MakeButton("SpinWheel", screen, {260, 110}, {0, -360}, ui::Key("SPIN"));
    auto spinGroup = spin->gameObject().AddComponent<platform::CanvasGroup>();
    // The button starts invisible and deaf to clicks; WaitForSpinButtonClick is the step of the
    // bonus screen that waits for it.
    spinGroup->SetAlpha(0);
    spinGroup->SetInteractable(false);
    bonus->spinButton = spin;

    // The free-spins provider is passed as a raw pointer and stays owned by the assets, so they
    // must outlive the controller. The constructor throws if that pointer is null, which is why
    // the settings name FreeSpinsProvider.
    auto controller = std::make_unique<DozeZoDiduzarSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                                    parts->Assets().freeSpinsProvider.get(),
                                                                    platform::Engine::Current().Service<platform::Random>());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    fade->boardVisibilityController = parts->scene->Board.visibility;
    // Awake and bound; shown only while a bonus game plays.
    screen->SetActive(false);
}

// Hands the builder over without calling it, so registering creates no scene objects.
void RegisterDozeZoDiduzarScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kDozeZoDiduzarSceneName)) scenes.Register(kDozeZoDiduzarSceneName, BuildDozeZoDiduzarScene);
}

}  // namespace game
