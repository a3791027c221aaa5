/*
 * Builds the machine's scene in code: it registers the wild's view, lets the common builder lay
 * out the machine, then adds this machine's view, background, frame and sounds. The controller
 * comes last, because it needs the services and the free-spin provider that the builder supplies.
 * View and controller share that provider, so the reels spin with the same weights the free spins
 * are drawn with.
 */
#include "slots/machines/ZiviVizori/ui/ZiviVizoriScene.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "slots/machines/ZiviVizori/ZiviVizoriSlotController.h"
#include "slots/machines/ZiviVizori/ui/ZiviVizoriSlotUI.h"
#include "slots/machines/ZiviVizori/ui/ZiviVizoriWildSymbolView.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// Returns a template whose function builds a new symbol object under the parent it is given. The
// size is captured by value, because the function runs after this one has returned.
platform::Template<KVSlotSymbolView> WildViewTemplate(platform::Vector2 symbolSize) {
    return platform::Template<KVSlotSymbolView>::Of<ZiviVizoriWildSymbolView>([symbolSize](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Symbol", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(symbolSize);
        rect->SetPivot({0.5f, 1.0f});
        auto image = object->AddComponent<platform::Image>();
        auto badge = GameObject::Create("Multiplier", object);
        ui::Stretch(badge);
        auto text = badge->AddComponent<platform::Text>();
        // The badge starts inactive, so a new wild shows no multiplier until its badge is switched
        // on.
        badge->SetActive(false);
        auto view = object->AddComponent<ZiviVizoriWildSymbolView>();
        view->symbolImage = image;
        view->multiplierText = text;
        view->multiplierUpdateSound = platform::MakeClip("zivivizori_multiplier");
        return view;
    });
}

// A picture over the reels that lets the screen's touches through.
Ref<platform::Image> Picture(const Ref<GameObject>& object, const std::string& sprite) {
    auto image = object->AddComponent<platform::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return image;
}

// The two looks: the normal and the bonus pictures over each other, and the wide picture that slides.
Ref<ZiviVizoriBonusGameBackgroundTransition> BuildBackground(const Ref<GameObject>& canvas) {
    auto root = GameObject::Create("Background", canvas);
    auto parentRect = ui::Stretch(root);
    auto wide = GameObject::Create("Panorama", root);
    auto wideRect = wide->AddComponent<platform::RectTransform>();
    // Twice the parent's width, so the slide leaves no gap. With both centred, a parent 1000 wide
    // shows -500 to 500, and the picture covers -500 to 1500 at x = 500 and -1500 to 500 at x =
    // -500. The size is taken once, here, so the root must be stretched first.
    wideRect->SetSizeDelta({parentRect->rect().width * 2, parentRect->rect().height});
    Picture(wide, "Slots/ZiviVizori/background_panorama");
    auto normal = GameObject::Create("Normal", root);
    ui::Stretch(normal);
    auto normalImage = Picture(normal, "Slots/ZiviVizori/background_normal");
    auto bonus = GameObject::Create("Bonus", root);
    ui::Stretch(bonus);
    auto bonusImage = Picture(bonus, "Slots/ZiviVizori/background_bonus");
    auto transition = root->AddComponent<ZiviVizoriBonusGameBackgroundTransition>();
    // The sets are named after the bonus look: the normal picture is the one that turns
    // transparent in it. The transition's Start reads both lists, so they must be filled before it
    // runs.
    transition->bonusGameTransparentImages = {normalImage};
    transition->bonusGameOpaqueImages = {bonusImage};
    transition->backgroundRT = wideRect;
    transition->backgroundParent = parentRect;
    return transition;
}

}  // namespace

void BuildZiviVizoriScene() {
    // The last argument names the second weight table; without its provider the controller's
    // constructor throws.
    SlotMachineSceneSettings settings{kZiviVizoriSceneName, kZiviVizoriConfigFile,
                                      MachineConfigKind::Of<ZiviVizoriConfiguration>(),
                                      ZiviVizoriConfiguration::FreeSpinsProvider};
    settings.stickyReels = true;
    // The template takes the symbol size as it stands now, so a change to settings.symbolSize
    // belongs above this line.
    SymbolViewTemplates::Current().Register(kZiviVizoriWildView, WildViewTemplate(settings.symbolSize));
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without parts there is nothing to attach to, and the build stops here.
    if (!parts) return;
    auto ui = parts->uiObject->AddComponent<ZiviVizoriSlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->backgroundTransition = BuildBackground(parts->canvas);
    // The group sits on the screen object, which also holds the frame added below, while the
    // background is attached to the canvas itself.
    ui->slotMachineCanvasGroup = parts->screen->AddComponent<platform::CanvasGroup>();
    auto frame = GameObject::Create("Frame", parts->screen);
    ui::Stretch(frame);
    ui->slotFrameNormal = "Slots/ZiviVizori/frame_normal";
    ui->slotFameBonus = "Slots/ZiviVizori/frame_bonus";
    // Takes the path from the view's own field, so the picture shown at the start and the one the
    // view knows as normal cannot differ.
    ui->slotMachineFrameImage = Picture(frame, ui->slotFrameNormal);
    ui->bonusGameBackground = platform::MakeClip("zivivizori_bonus_music");
    ui->symbolMoveSound = platform::MakeClip("zivivizori_sticky_move");
    auto& assets = parts->Assets();
    // A plain pointer: the assets keep ownership, so they must outlive both the view and the
    // controller.
    ui->bonusGameSymbolsProvider = assets.freeSpinsProvider.get();
    // Here the random numbers come from the engine's shared service, while the simulated machine
    // uses the generator of its own parts.
    auto controller = std::make_unique<ZiviVizoriSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                                 assets.freeSpinsProvider.get(),
                                                                 platform::Engine::Current().Service<platform::Random>());
    // Ownership of the controller passes on here, so the local variable is empty afterwards.
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterZiviVizoriScene(platform::SceneManager& scenes) {
    // A repeated call changes nothing, and a scene already registered under this name is kept.
    if (!scenes.IsRegistered(kZiviVizoriSceneName)) scenes.Register(kZiviVizoriSceneName, BuildZiviVizoriScene);
}

}  // namespace game
