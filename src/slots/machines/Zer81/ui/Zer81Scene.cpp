/*
 * Builds the Zer81 scene on top of the common machine frame. Begin makes the shared parts; the
 * code here then registers the wild view, swaps the pay-line presenter for the ways presenter and
 * adds the UI; Finish receives that UI and the controller. The presenter gets the same
 * configuration that Begin loaded.
 */
#include "slots/machines/Zer81/ui/Zer81Scene.h"

#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/Zer81/Zer81SlotController.h"
#include "slots/machines/Zer81/ui/Zer81MultiwaysLineHitAnimator.h"
#include "slots/machines/Zer81/ui/Zer81SlotUI.h"
#include "slots/machines/Zer81/ui/Zer81WildSymbolView.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

namespace {

using platform::GameObject;
using platform::Ref;

// The wild's view: the standard symbol view with its multiplier text across the lower part, hidden.
platform::Template<KVSlotSymbolView> WildViewTemplate(platform::Vector2 symbolSize) {
    // symbolSize is captured by value because the factory can run after this function has
    // returned.
    return platform::Template<KVSlotSymbolView>::Of<Zer81WildSymbolView>([symbolSize](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Symbol", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(symbolSize);
        rect->SetPivot({0.5f, 1.0f});
        auto image = object->AddComponent<platform::Image>();
        // The label is a third of the symbol's height and is moved by the same amount: a 150 by
        // 150 symbol gets a 150 by 50 label at y -50.
        auto text = ui::Label("Multiplier", object, {symbolSize.x, symbolSize.y / 3}, {0, -symbolSize.y / 3});
        text->gameObject().SetActive(false);
        auto view = object->AddComponent<Zer81WildSymbolView>();
        view->symbolImage = image;
        view->multiplierText = text;
        return view;
    });
}

}  // namespace

void BuildZer81Scene() {
    SlotMachineSceneSettings settings{kZer81SceneName, kZer81ConfigFile, MachineConfigKind::Of<Zer81Configuration>(), ""};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Begin can return nothing; then neither the wild's template nor the UI is set up.
    if (!parts) return;
    const auto* config = dynamic_cast<const Zer81Configuration*>(parts->Assets().data.config.get());
    SymbolViewTemplates::Current().Register(Zer81WildSymbolView::TemplateName, WildViewTemplate(settings.symbolSize));

    // Ways have no line to draw: the ways presenter takes the pay-line presenter's place.
    auto payLines = parts->wiring->lineHitAnimator;
    auto ways = GameObject::Create("WaysHits", parts->root)->AddComponent<Zer81MultiwaysLineHitAnimator>();
    ways->dimNotAnimatedSymbols = true;
    // Copied before the pay-line presenter's object is destroyed below; without such a presenter
    // the reference stays empty.
    ways->focusedSymbolsContainer = payLines ? payLines->focusedSymbolsContainer : Ref<platform::RectTransform>{};
    ways->config = config;
    parts->wiring->lineHitAnimator = ways;
    if (payLines) GameObject::Destroy(payLines->gameObject().ref());

    auto ui = parts->uiObject->AddComponent<Zer81SlotUI>();
    // Zer81SlotUI::Awake initialises the stops and skips an empty reference, so this must be set
    // before the UI wakes.
    ui->reelsAnimationController = parts->stops;
    auto controller = std::make_unique<Zer81SlotController>(SlotMachineSceneBuilder::Services(*parts, *ui));
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterZer81Scene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kZer81SceneName)) scenes.Register(kZer81SceneName, BuildZer81Scene);
}

}  // namespace game
