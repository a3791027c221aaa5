/*
 * Assembles the machine's scene in code on top of the frame that SlotMachineSceneBuilder::Begin
 * returns, then passes it to Finish. In between, the builder function replaces the symbol draws,
 * swaps the hit presenter, fills the UI's editor values and creates the controller last, because
 * the controller's services are taken from the parts and that UI. The assets hold the free-spin
 * draw, and the controller gets a plain pointer to the same object. The helpers return the
 * component the UI works with, not the object made to carry it.
 */
#include "slots/machines/DodozOvov/ui/DodozOvovScene.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "slots/machines/DodozOvov/DodozOvovSlotController.h"
#include "slots/machines/DodozOvov/ui/DodozOvovSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/presenters/KVSlotMultiwaysLineHitAnimator.h"
#include "ui/windows/UiBuilders.h"

namespace game {

namespace {

using platform::GameObject;
using platform::Ref;

// Two nested objects carry the view: the root stays one cell large, while InitializeStickySymbol
// stretches the picture child over the symbol's rows. The opacity group sits on the root, above
// the picture, and is the one DestroyWithFade hands on for fading.
Ref<SlotDodozOvovStickySymbolView> MakeStickyView(const Ref<GameObject>& parent, platform::Vector2 symbolSize) {
    auto object = GameObject::Create("StickySymbol", parent);
    object->AddComponent<platform::RectTransform>()->SetSizeDelta(symbolSize);
    auto picture = GameObject::Create("Picture", object);
    picture->AddComponent<platform::RectTransform>()->SetSizeDelta(symbolSize);
    auto view = object->AddComponent<SlotDodozOvovStickySymbolView>();
    view->symbolImage = picture->AddComponent<platform::Image>();
    view->canvasGroup = object->AddComponent<platform::CanvasGroup>();
    return view;
}

Ref<TextValueIncrementationAnimation> WaysCounter(const Ref<GameObject>& parent, const char* name, float x) {
    auto object = GameObject::Create(name, parent);
    object->AddComponent<platform::RectTransform>()->SetAnchoredPosition({x, 0});
    auto counter = object->AddComponent<TextValueIncrementationAnimation>();
    counter->text = object->AddComponent<platform::Text>();
    counter->displayMethod = TextValueIncrementationAnimation::DisplayMethod::FULL_VALUE;
    // Groups the thousands: six reels of six symbols each make 46656 ways, shown as 46,656.
    counter->pattern = "#,##0";
    return counter;
}

// A full-screen picture over the reels: it lets the screen's touches through.
Ref<platform::CanvasGroup> BonusLayer(const Ref<GameObject>& parent, const char* name, const char* sprite) {
    auto object = GameObject::Create(name, parent);
    ui::Stretch(object);
    auto image = object->AddComponent<platform::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    auto group = object->AddComponent<platform::CanvasGroup>();
    // Starts invisible; SwitchBonusGameMode later fades this same group to 1 and back to 0.
    group->SetAlpha(0);
    return group;
}

}  // namespace

void BuildDodozOvovScene() {
    SlotMachineSceneSettings settings{kDodozOvovSceneName, kDodozOvovConfigFile, MachineConfigKind::Of<DodozOvovConfiguration>(),
                                      DodozOvovConfiguration::FreeSpinsProvider};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Everything below dereferences parts, so without a frame no UI or controller is made.
    if (!parts) return;
    auto& assets = parts->Assets();
    auto& random = platform::Engine::Current().Service<platform::Random>();
    // Both draws fill the reels by their drawn sizes, the reels' strips included.
    assets.baseProvider = DodozOvovRandomSymbolsProvider::Make(assets.data, "base", random);
    auto freeSpins = DodozOvovRandomSymbolsProvider::Make(assets.data, DodozOvovConfiguration::FreeSpinsProvider, random);
    // The plain pointer is taken before the move, which leaves freeSpins empty. The draw lives on
    // in the assets, so they must outlast the controller that uses it.
    auto* freeSpinsDraw = freeSpins.get();
    assets.freeSpinsProvider = std::move(freeSpins);

    // Ways have no line to draw: the ways presenter takes the pay-line presenter's place.
    auto payLines = parts->wiring->lineHitAnimator;
    auto ways = GameObject::Create("WaysHits", parts->root)->AddComponent<KVSlotMultiwaysLineHitAnimator>();
    ways->dimNotAnimatedSymbols = true;
    // The container is read from the old presenter before that one is destroyed below; with no old
    // presenter the reference stays empty.
    ways->focusedSymbolsContainer = payLines ? payLines->focusedSymbolsContainer : Ref<platform::RectTransform>{};
    parts->wiring->lineHitAnimator = ways;
    if (payLines) GameObject::Destroy(payLines->gameObject().ref());

    auto ui = parts->uiObject->AddComponent<DodozOvovSlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->backgroundBonusGame = BonusLayer(parts->canvas, "BonusBackground", "Slots/DodozOvov/background_bonus");
    ui->frameBonusGame = BonusLayer(parts->screen, "BonusFrame", "Slots/DodozOvov/frame_bonus");
    auto layer = GameObject::Create("StickyLayer", parts->screen);
    ui->stickyLayer = layer->AddComponent<platform::RectTransform>();
    const auto size = settings.symbolSize;
    // size is captured by value because the template makes views during free-spin rounds, after
    // this function's locals are gone.
    ui->stickySymbolView = platform::Template<SlotDodozOvovStickySymbolView>::Of<SlotDodozOvovStickySymbolView>(
        [size](const Ref<GameObject>& parent) { return MakeStickyView(parent, size); });
    // Six centred reels reach 3 cell widths to each side, so 3.5 puts a counter half a cell beyond
    // the outer reel: with cells 100 wide the reels end at 300 and the counters stand at -350 and
    // 350.
    ui->linesLeft = WaysCounter(parts->screen, "WaysLeft", -size.x * 3.5f);
    ui->linesRight = WaysCounter(parts->screen, "WaysRight", size.x * 3.5f);
    ui->bonusGameSoundtrack = platform::MakeClip("dodozovov_bonus_music");
    ui->stickySymbolSound = platform::MakeClip("dodozovov_sticky");
    ui->bonusGameTransitionTime = 0.5f;

    auto controller = std::make_unique<DodozOvovSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                                freeSpinsDraw, random);
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterDodozOvovScene(platform::SceneManager& scenes) {
    // Hands over the builder as a function, so registering creates no scene objects by itself.
    if (!scenes.IsRegistered(kDodozOvovSceneName)) scenes.Register(kDodozOvovSceneName, BuildDodozOvovScene);
}

}  // namespace game
