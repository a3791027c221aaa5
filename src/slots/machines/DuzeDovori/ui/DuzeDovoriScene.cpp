/*
 * Assembles the machine's scene from the common builder's parts: a symbol view template, the UI
 * component, the bonus background and the controller. Settings go into Begin, the template and UI
 * references are filled in next, and Finish takes the controller last. The template's child
 * objects start hidden because the view later reads their active flags as its state.
 */
#include "slots/machines/DuzeDovori/ui/DuzeDovoriScene.h"

#include <memory>
#include <string>

#include "platform/toolkit/DissolveEffect.h"
#include "platform/toolkit/Image.h"
#include "slots/machines/DuzeDovori/DuzeDovoriSlotController.h"
#include "slots/machines/DuzeDovori/ui/DuzeDovoriSlotUI.h"
#include "slots/machines/DuzeDovori/ui/DuzeDovoriSymbolView.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// Multipliers 2 to 5 have pictures; a lone wild's row (1) shows none.
std::vector<platform::Sprite> MultiplierPictures() {
    // Entries 0 and 1 stay empty so that a picture's index equals its multiplier; UpdateMultiplier
    // takes an empty entry as having no picture. The loop then adds 2 to 5, which makes six
    // entries in all.
    std::vector<platform::Sprite> pictures(2);
    for (int m = 2; m <= DuzeDovoriConfiguration::ReelsCount; ++m)
        pictures.push_back("Slots/DuzeDovori/multiplier_" + std::to_string(m));
    return pictures;
}

platform::Template<KVSlotSymbolView> SymbolViewTemplate(platform::Vector2 symbolSize) {
    // symbolSize is captured by value, because the template is kept in the wiring and still makes
    // views after BuildDuzeDovoriScene has returned.
    return platform::Template<KVSlotSymbolView>::Of<DuzeDovoriSymbolView>([symbolSize](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Symbol", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(symbolSize);
        // The pivot is not the rect's centre, which is why the flight in DuzeDovoriSlotUI corrects
        // its end point by the pivot's offset.
        rect->SetPivot({0.5f, 1.0f});
        auto background = GameObject::Create("StickyBackground", object);
        ui::Stretch(background);
        auto backgroundImage = background->AddComponent<platform::Image>();
        backgroundImage->SetSprite("Slots/DuzeDovori/sticky_background");
        auto dissolve = background->AddComponent<platform::DissolveEffect>();
        // BackgroundShown reads this active flag. If the object started active, an animated
        // SetSticky(true, false) would take the background as shown already and skip the dissolve.
        background->SetActive(false);
        auto picture = GameObject::Create("Picture", object);
        ui::Stretch(picture);
        auto image = picture->AddComponent<platform::Image>();
        auto multiplier = GameObject::Create("Multiplier", object);
        // Half the symbol's width and a third of its height, centred a third below the middle. For
        // a symbol 150 high the element is 50 high and spans 25 to 75 below the centre, so it ends
        // at the bottom edge.
        auto multiplierRect = ui::Centred(multiplier, {symbolSize.x / 2, symbolSize.y / 3}, {0, -symbolSize.y / 3});
        auto multiplierImage = multiplier->AddComponent<platform::Image>();
        // Hidden at first, so the first picture grows in through MultiplierAppearAnimation; an
        // active element would get the swap animation instead.
        multiplier->SetActive(false);
        auto view = object->AddComponent<DuzeDovoriSymbolView>();
        view->symbolImage = image;
        view->stickySymbolBackgroundImage = backgroundImage;
        view->backgroundDissolveEffect = dissolve;
        view->multiplierSpriteByIndex = MultiplierPictures();
        view->transparentSprite = "Slots/DuzeDovori/transparent";
        view->multiplierImage = multiplierImage;
        view->multiplierTransform = multiplierRect;
        return view;
    });
}

}  // namespace

void BuildDuzeDovoriScene() {
    SlotMachineSceneSettings settings{kDuzeDovoriSceneName, kDuzeDovoriConfigFile,
                                      MachineConfigKind::Of<DuzeDovoriConfiguration>(),
                                      DuzeDovoriConfiguration::FreeSpinsProvider};
    // Must be set before Begin reads the settings: DuzeDovoriSlotUI::Awake turns the reels into
    // StickyReel references.
    settings.stickyReels = true;
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    if (!parts) return;
    parts->wiring->symbolView = SymbolViewTemplate(settings.symbolSize);
    auto ui = parts->uiObject->AddComponent<DuzeDovoriSlotUI>();
    ui->reelsAnimationController = parts->stops;
    // Shown through the free spins; over the reels, so it lets the screen's touches through.
    auto background = GameObject::Create("BonusGameBackground", parts->canvas);
    ui::Stretch(background);
    ui->bonusGameBackgroundImage = background->AddComponent<platform::Image>();
    ui->bonusGameBackgroundImage->SetRaycastTarget(false);
    ui->bonusGameBackgroundImage->SetSprite("Slots/DuzeDovori/bonus_background");
    // Alpha 0 keeps the background invisible until a paid round wins free spins and the UI fades
    // it to 1.
    ui->bonusGameBackgroundImage->SetColor(platform::Color::white().WithAlpha(0));
    ui->stickySymbolSound = platform::MakeClip("duzedovori_sticky");
    ui->multiplierSound = platform::MakeClip("duzedovori_multiplier");
    auto& assets = parts->Assets();
    // The controller keeps the free-spin provider as a plain pointer and does not own it, so the
    // scene's assets must outlive the controller. Its constructor throws when the provider is
    // null.
    auto controller = std::make_unique<DuzeDovoriSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                                 assets.freeSpinsProvider.get());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    // Without a spin button the transform stays empty, and ShowFreeSpinsFlyingAnimation then ends
    // without flying anything.
    if (parts->scene->Board.spinButton)
        ui->spinButtonTransform = parts->scene->Board.spinButton->GetComponent<platform::RectTransform>();
}

void RegisterDuzeDovoriScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kDuzeDovoriSceneName)) scenes.Register(kDuzeDovoriSceneName, BuildDuzeDovoriScene);
}

}  // namespace game
