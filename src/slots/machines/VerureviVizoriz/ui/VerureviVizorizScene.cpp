/*
 * Builds the machine's scene in one pass: the wild view's template, the common frame, the texts,
 * the overlay layer, the particles and sounds, then the controller. The UI component is added
 * early and its fields are filled as the parts are made, because the UI reads them when it wakes.
 * The controller comes last, since its services are taken from the parts and the UI.
 */
#include "slots/machines/VerureviVizoriz/ui/VerureviVizorizScene.h"

#include <memory>

#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/VerureviVizoriz/VerureviVizorizSlotController.h"
#include "slots/machines/VerureviVizoriz/ui/VerureviVizorizSlotUI.h"
#include "slots/machines/VerureviVizoriz/ui/VerureviVizorizWildSymbol.h"
#include "slots/machines/common/DirectionalParticlesLayer.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// Makes the template for a wild view, on the reels and as a sticky overlay alike. The symbol size
// is captured by value, so the template can be instantiated after the build's settings are gone.
// The pivot is at the top centre; SpawnStickyWilds moves it to the middle for overlays.
platform::Template<KVSlotSymbolView> WildViewTemplate(platform::Vector2 symbolSize) {
    return platform::Template<KVSlotSymbolView>::Of<VerureviVizorizWildSymbol>([symbolSize](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Symbol", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(symbolSize);
        rect->SetPivot({0.5f, 1.0f});
        auto image = object->AddComponent<platform::Image>();
        auto source = ui::Centred(GameObject::Create("ParticlesSource", object), {0, 0});
        auto view = object->AddComponent<VerureviVizorizWildSymbol>();
        view->symbolImage = image;
        view->particlesSourcePoint = source;
        view->hitSound = platform::MakeClip("verurevivizoriz_wild_hit");
        return view;
    });
}

}  // namespace

void BuildVerureviVizorizScene() {
    SlotMachineSceneSettings settings{kVerureviVizorizSceneName, kVerureviVizorizConfigFile,
                                      MachineConfigKind::Of<VerureviVizorizConfiguration>(),
                                      VerureviVizorizConfiguration::FreeSpinsProvider};
    // The name must match the wild symbols' overrideSymbolView, by which SpawnStickyWilds looks
    // the template up. The registration stands even if the build stops at the check below.
    SymbolViewTemplates::Current().Register(VerureviVizorizWildSymbol::TemplateName, WildViewTemplate(settings.symbolSize));
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    if (!parts) return;
    auto ui = parts->uiObject->AddComponent<VerureviVizorizSlotUI>();
    ui->reelsAnimationController = parts->stops;
    const auto size = settings.symbolSize;
    const float reelsWidth = size.x * VerureviVizorizConfiguration::Reels;
    // The height is half of three rows plus 90: with symbols 180 high, 270 + 90 = 360.
    ui->multiplierText = ui::Label("MultiplierText", parts->screen, {240, 110}, {0, size.y * 1.5f + 90}, "x1");
    ui->linesAmountLeft = ui::Label("LinesAmountLeft", parts->screen, {80, 80}, {-reelsWidth / 2 - 60, 0}, "");
    ui->linesAmountRight = ui::Label("LinesAmountRight", parts->screen, {80, 80}, {reelsWidth / 2 + 60, 0}, "");
    // The overlays' origin is the centre of the reels: half the grid right of and below its top-left.
    auto corner = SlotMachineSceneBuilder::OverReelsLayer(*parts, "StickyLayer");
    auto centre = ui::Centred(GameObject::Create("StickyWilds", corner->gameObject().ref()), {0, 0});
    centre->SetAnchors({0, 1}, {0, 1});
    // With 5 reels, 3 rows and symbols of 200 by 180, this is (500, -270) from the top-left
    // corner.
    centre->SetAnchoredPosition({reelsWidth / 2, -size.y * VerureviVizorizConfiguration::Rows / 2});
    ui->stickyLayer = centre;
    ui->directionalParticles = BuildDirectionalParticlesLayer(parts->screen, "WildParticles", "Spark", 40,
                                                               {"Slots/VerureviVizoriz/spark_a", "Slots/VerureviVizoriz/spark_b"}, 8);
    ui->multiplierIncreaseSound = platform::MakeClip("verurevivizoriz_multiplier_increase");
    ui->stickyWildSound = platform::MakeClip("verurevivizoriz_sticky_wild");
    // The controller keeps a plain pointer to the free-spin provider held by the parts' assets, so
    // those assets must outlive it. Without a provider the constructor throws.
    auto controller = std::make_unique<VerureviVizorizSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                                      parts->Assets().freeSpinsProvider.get());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterVerureviVizorizScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kVerureviVizorizSceneName))
        scenes.Register(kVerureviVizorizSceneName, BuildVerureviVizorizScene);
}

}  // namespace game
