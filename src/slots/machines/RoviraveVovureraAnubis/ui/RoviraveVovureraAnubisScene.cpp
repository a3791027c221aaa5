/*
 * Builds the machine's scene in code. Small factory functions each wrap a lambda that creates a
 * game object, adds its components and wires them into the view's public fields; these run later,
 * when a template is instantiated. The build function registers the symbol templates by name,
 * begins the common machine frame, fills the fields of the UI component with templates, clips and
 * layers, then gives the UI and a new controller to the common builder to finish. One symbol size
 * feeds both the templates and the placing of the labels, so the two stay in step.
 */
#include "slots/machines/RoviraveVovureraAnubis/ui/RoviraveVovureraAnubisScene.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/LineRenderer.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/RoviraveVovureraAnubis/RoviraveVovureraAnubisSlotController.h"
#include "slots/machines/RoviraveVovureraAnubis/ui/RoviraveVovureraAnubisSlotUI.h"
#include "slots/machines/RoviraveVovureraAnubis/ui/Symbols/RoviraveVovureraAnubisSymbolView.h"
#include "slots/machines/common/DirectionalParticlesLayer.h"
#include "slots/machines/common/JackpotValueText.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// One recipe serves the three symbol view classes, which differ only in the component added at the
// end. The lambda captures the size by value because it runs long after this function has
// returned.
template <class View>
platform::Template<KVSlotSymbolView> SymbolViewTemplate(platform::Vector2 symbolSize) {
    return platform::Template<KVSlotSymbolView>::Of<View>([symbolSize](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Symbol", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(symbolSize);
        // With the pivot at top centre, a symbol's position is the middle of its upper edge. The
        // UI relies on this when it places the value rectangle: it takes half a width off x and
        // uses y as it is.
        rect->SetPivot({0.5f, 1.0f});
        auto image = object->AddComponent<platform::Image>();
        auto maskObject = GameObject::Create("RectMask", object);
        ui::Stretch(maskObject);
        auto mask = maskObject->AddComponent<platform::RectMask2D>();
        // The mask starts switched off. It sits on a child object, so it can affect the tint below
        // it but not the symbol image on the parent.
        mask->SetEnabled(false);
        auto maskImage = GameObject::Create("ImageMask", maskObject);
        ui::Stretch(maskImage);
        auto tint = maskImage->AddComponent<platform::Image>();
        tint->SetColor(platform::Color::black());
        tint->SetRaycastTarget(false);
        auto view = object->AddComponent<View>();
        view->symbolImage = image;
        view->rectMask = mask;
        view->imageMask = tint;
        // The branch is discarded at compile time for the other view classes, so they need no
        // multiplierValueText field. The offset is half the symbol's height downwards, -60 for a
        // height of 120.
        if constexpr (std::is_same_v<View, RoviraveVovureraAnubisMultiplierSymbolView>)
            view->multiplierValueText = ui::Label("MultiplierValue", object, {symbolSize.x, 50}, {0, -symbolSize.y / 2}, "");
        return view;
    });
}

// The segment object is inactive, so its line draws nothing itself; the drawer gets it by
// reference, along with the object that holds the lines.
Ref<KVSlotOutlineDrawer> OutlineDrawer(const Ref<GameObject>& layer) {
    auto object = GameObject::Create("ClusterOutlines", layer);
    ui::Stretch(object);
    auto drawer = object->AddComponent<KVSlotOutlineDrawer>();
    auto segment = GameObject::Create("OutlineSegment", object);
    segment->SetActive(false);
    auto line = segment->AddComponent<platform::LineRenderer>();
    // Points are read as world positions, so moving the segment's own transform does not shift the
    // line.
    line->useWorldSpace = true;
    line->widthMultiplier = 6;
    line->color = {1, 0.84f, 0.2f, 1};
    drawer->lineRenderer = line;
    drawer->linesContainer = object;
    drawer->outlineLifetime = 1.2f;
    return drawer;
}

// The canvas group sits on the root and the text below it, so one fade covers the whole
// projectile. The container stays inactive until the projectile is given its text.
platform::Template<RoviraveVovureraAnubisParticleProjectile> ProjectileTemplate() {
    return platform::Template<RoviraveVovureraAnubisParticleProjectile>::Of<RoviraveVovureraAnubisParticleProjectile>(
        [](const Ref<GameObject>& parent) {
            auto object = GameObject::Create("MultiplierProjectile", parent);
            ui::Centred(object, {160, 80}, {0, 0});
            auto group = object->AddComponent<platform::CanvasGroup>();
            auto container = GameObject::Create("Content", object);
            ui::Stretch(container);
            container->SetActive(false);
            auto projectile = object->AddComponent<RoviraveVovureraAnubisParticleProjectile>();
            projectile->canvasGroup = group;
            projectile->contentContainer = container;
            projectile->contentText = ui::Label("Text", container, {160, 80}, {0, 0}, "");
            return projectile;
        });
}

platform::Template<RoviraveVovureraAnubisClusterHitRectView> ClusterRectTemplate() {
    return platform::Template<RoviraveVovureraAnubisClusterHitRectView>::Of<RoviraveVovureraAnubisClusterHitRectView>(
        [](const Ref<GameObject>& parent) {
            auto object = GameObject::Create("ClusterHitRect", parent);
            auto rect = object->AddComponent<platform::RectTransform>();
            // The top-left pivot matches the corner that Initialize receives: the rectangle grows
            // to the right and down from it. Another pivot would shift it off the cluster.
            rect->SetPivot({0, 1});
            auto group = object->AddComponent<platform::CanvasGroup>();
            auto frame = object->AddComponent<platform::Image>();
            frame->SetSprite("Slots/RoviraveVovureraAnubis/cluster_rect");
            // The frame lies over the reels, so it is kept from catching pointer input.
            frame->SetRaycastTarget(false);
            auto view = object->AddComponent<RoviraveVovureraAnubisClusterHitRectView>();
            view->rectTransform = rect;
            view->canvasGroup = group;
            // The text has its own container so that it can be scaled without scaling the frame.
            auto content = GameObject::Create("TextContent", object);
            view->textContent = ui::Stretch(content);
            view->clusterHitValueText = ui::Label("Value", content, {300, 80}, {0, 0}, "");
            return view;
        });
}

// The effect has no component of its own, so the template is typed by its RectTransform; the UI
// destroys the instance after the jackpot wait.
platform::Template<platform::RectTransform> JackpotEffectTemplate() {
    return platform::Template<platform::RectTransform>::Of<platform::RectTransform>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("JackpotEffect", parent);
        auto rect = ui::Stretch(object);
        auto image = object->AddComponent<platform::Image>();
        image->SetSprite("Slots/RoviraveVovureraAnubis/jackpot_effect");
        image->SetRaycastTarget(false);
        ui::Label("Title", object, {600, 120}, {0, 0}, "JACKPOT");
        return rect;
    });
}

}  // namespace

void BuildRoviraveVovureraAnubisScene() {
    SlotMachineSceneSettings settings{kRoviraveVovureraAnubisSceneName, kRoviraveVovureraAnubisConfigFile,
                                      MachineConfigKind::Of<RoviraveVovureraAnubisConfiguration>(),
                                      RoviraveVovureraAnubisConfiguration::FreeSpinsProvider};
    settings.symbolSize = {150, 120};
    const auto size = settings.symbolSize;
    auto& templates = SymbolViewTemplates::Current();
    templates.Register(RoviraveVovureraAnubisSymbolView::TemplateName, SymbolViewTemplate<RoviraveVovureraAnubisSymbolView>(size));
    templates.Register(RoviraveVovureraAnubisMultiplierSymbolView::TemplateName,
                       SymbolViewTemplate<RoviraveVovureraAnubisMultiplierSymbolView>(size));
    templates.Register(RoviraveVovureraAnubisXSymbolView::TemplateName, SymbolViewTemplate<RoviraveVovureraAnubisXSymbolView>(size));
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // A failed start leaves no UI or controller, though the symbol templates above stay
    // registered.
    if (!parts) return;
    // The fields below must be filled before the UI wakes, since its Awake initialises the stops
    // and instantiates the value rectangle from them.
    auto ui = parts->uiObject->AddComponent<RoviraveVovureraAnubisSlotUI>();
    // Paid rounds and free spins share one stop sequence here; the UI compares the two references
    // and initialises it once.
    ui->reelsAnimationController = parts->stops;
    ui->bonusGameReelsAnimationController = parts->stops;
    ui->outlineDrawer = OutlineDrawer(SlotMachineSceneBuilder::OverReelsLayer(*parts, "ClusterOutlineLayer")->gameObject().ref());
    ui->directionalParticles = BuildDirectionalParticlesLayer(
        parts->screen, "ClusterParticles", "Spark", 30,
        {"Slots/RoviraveVovureraAnubis/spark_a", "Slots/RoviraveVovureraAnubis/spark_b"}, 5);
    ui->projectileView = ProjectileTemplate();
    ui->clusterRectHitView = ClusterRectTemplate();
    ui->jackpotEffectView = JackpotEffectTemplate();
    // The label stands above the five rows: half their height is 120 × 2.5 = 300, and 70 more
    // gives y = 370. It starts as "X001".
    ui->multiplierText = ui::Label("MultiplierText", parts->screen, {240, 90}, {0, size.y * 2.5f + 70},
                                   RoviraveVovureraAnubisSlotUI::CounterText(1));
    // Particles and projectiles fly to the counter label itself, so moving the label moves their
    // target too.
    ui->multiplierPoint = ui->multiplierText->gameObject().GetComponent<platform::RectTransform>();
    ui->screenHitAnimator = parts->screen->AddComponent<platform::Animator>();
    ui->jackpotSound = platform::MakeClip("roviravevovureraanubis_jackpot");
    ui->effectToMultiplierSound = platform::MakeClip("roviravevovureraanubis_effect_to_multiplier");
    ui->multiplierIncreaseSound = platform::MakeClip("roviravevovureraanubis_multiplier_increase");
    ui->xSymbolHitSound = platform::MakeClip("roviravevovureraanubis_x_hit");
    // The free-spin provider is passed as a bare pointer, so its owner in the assets must outlive
    // the controller's use of it.
    auto controller = std::make_unique<RoviraveVovureraAnubisSlotController>(
        SlotMachineSceneBuilder::Services(*parts, *ui), parts->Assets().freeSpinsProvider.get(),
        platform::Engine::Current().Service<platform::Random>());
    // This has to come before the controller is moved into Finish, which leaves the local pointer
    // empty.
    controller->jackpotValueText = BuildJackpotValueText(parts->screen, "Jackpot", "JACKPOT", {300, size.y * 2.5f + 70});
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterRoviraveVovureraAnubisScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kRoviraveVovureraAnubisSceneName))
        scenes.Register(kRoviraveVovureraAnubisSceneName, BuildRoviraveVovureraAnubisScene);
}

}  // namespace game
