/*
 * Builds the machine's scene on the common frame. The shared builder supplies the parts and the
 * loaded assets, this code adds a component that owns the respin draw, then the UI and the
 * controller, and Finish receives the last two. One factory makes the mystery views for the reels'
 * template and for the sticky template, so both kinds have the same pictures, sounds and opacity
 * group.
 */
#include "slots/machines/DeredAdoriridure/ui/DeredAdoriridureScene.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/DeredAdoriridure/DeredAdoriridureSlotController.h"
#include "slots/machines/DeredAdoriridure/ui/DeredAdoriridureSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"

namespace game {

namespace {

using platform::GameObject;
using platform::Ref;

// The mystery view: the mystery picture, the picture of the symbol underneath, an opacity group and
// the reveal and cover sounds; pivot at the top (a reel's cell) unless the sticky layer recentres it.
Ref<SlotDeredAdoriridureMysterySymbolView> MakeMysteryView(const Ref<GameObject>& parent, platform::Vector2 symbolSize) {
    auto object = GameObject::Create("MysterySymbol", parent);
    auto rect = object->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta(symbolSize);
    rect->SetPivot({0.5f, 1.0f});
    auto image = object->AddComponent<platform::Image>();
    auto underneath = GameObject::Create("SymbolUnderneath", object);
    underneath->AddComponent<platform::RectTransform>()->SetSizeDelta(symbolSize);
    auto view = object->AddComponent<SlotDeredAdoriridureMysterySymbolView>();
    view->symbolImage = image;
    view->symbolUnderneathImage = underneath->AddComponent<platform::Image>();
    // The group sits on the view's root object, and DestroyWithFade hands it to the fade.
    view->canvasGroup = object->AddComponent<platform::CanvasGroup>();
    view->revealSound = platform::MakeClip("deredadoriridure_mystery_reveal");
    view->coverSound = platform::MakeClip("deredadoriridure_mystery_cover");
    return view;
}

// The machine's respin draw, owned with the scene's other assets.
struct RespinDraw : platform::Component {
    // The controller gets only a raw pointer to this provider, so the component on the scene's
    // root keeps it alive after the build function has returned.
    std::unique_ptr<RandomSymbolsProvider> provider;
};

}  // namespace

void BuildDeredAdoriridureScene() {
    SlotMachineSceneSettings settings{kDeredAdoriridureSceneName, kDeredAdoriridureConfigFile,
                                      MachineConfigKind::Of<DeredAdoriridureConfiguration>(),
                                      DeredAdoriridureConfiguration::FreeSpinsProvider};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without parts there is nothing to build on, and no template has been registered yet.
    if (!parts) return;
    // Both template lambdas capture this copy by value, because settings is a local that ends with
    // this function while the templates can be used later.
    const auto size = settings.symbolSize;
    SymbolViewTemplates::Current().Register(
        SlotDeredAdoriridureMysterySymbolView::TemplateName,
        platform::Template<KVSlotSymbolView>::Of<SlotDeredAdoriridureMysterySymbolView>(
            [size](const Ref<GameObject>& parent) { return MakeMysteryView(parent, size); }));

    auto& assets = parts->Assets();
    // The unchecked cast relies on the settings above, which name DeredAdoriridureConfiguration as
    // the kind to load.
    const auto& config = static_cast<const DeredAdoriridureConfiguration&>(*assets.data.config);
    auto& random = platform::Engine::Current().Service<platform::Random>();
    auto respins = parts->root->AddComponent<RespinDraw>();
    // The respin screens are drawn from the same random service that the controller is given below
    // for its reveals.
    respins->provider = assets.data.MakeProvider(config.mysterySymbolsProviderName, random);

    auto ui = parts->uiObject->AddComponent<DeredAdoriridureSlotUI>();
    ui->reelsAnimationController = parts->stops;
    auto layer = GameObject::Create("StickyLayer", parts->screen);
    // SpawnStickySymbols places its views relative to this layer and spawns nothing when the layer
    // is not set.
    ui->stickyLayer = layer->AddComponent<platform::RectTransform>();
    ui->mysterySymbolView = platform::Template<SlotDeredAdoriridureMysterySymbolView>::Of<SlotDeredAdoriridureMysterySymbolView>(
        [size](const Ref<GameObject>& parent) { return MakeMysteryView(parent, size); });
    // The services take the UI, so the UI has to exist before the controller. Both provider
    // pointers are borrowed, one from the scene's assets and one from the RespinDraw component.
    auto controller = std::make_unique<DeredAdoriridureSlotController>(
        SlotMachineSceneBuilder::Services(*parts, *ui), assets.freeSpinsProvider.get(), respins->provider.get(), random);
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterDeredAdoriridureScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kDeredAdoriridureSceneName))
        scenes.Register(kDeredAdoriridureSceneName, BuildDeredAdoriridureScene);
}

}  // namespace game
