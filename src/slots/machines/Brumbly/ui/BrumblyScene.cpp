/*
 * Builds the Brumbly machine's scene and registers it by name. BuildBrumblyScene registers the
 * money and wild views, has the common scene builder start the machine, then adds Brumbly's own
 * pieces: two backgrounds, the row of bonus points, the stage overlay, the screen transition and,
 * given a partner address, the website window. The helpers before it create the objects and fill
 * in their components' fields; they take no part in a round. The UI has to exist before the
 * controller, whose services are made from it, and Finish receives both at the end.
 */
#include "slots/machines/Brumbly/ui/BrumblyScene.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/Brumbly/BrumblySlotController.h"
#include "slots/machines/Brumbly/ui/BrumblySlotUI.h"
#include "slots/machines/Brumbly/ui/BrumblyWebsiteWindow.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// Returns the tag's rectangle and hands its text back through the reference. The size follows the
// symbol: for 200 × 180 the tag is 160 × 50 at a vertical offset of -63.
Ref<platform::RectTransform> Tag(const Ref<GameObject>& parent, platform::Vector2 symbolSize, Ref<platform::Text>& text) {
    auto tag = GameObject::Create("PriceTag", parent);
    auto rect = ui::Centred(tag, {symbolSize.x * 0.8f, 50}, {0, -symbolSize.y * 0.35f});
    tag->AddComponent<platform::Image>()->SetSprite("Slots/Brumbly/price_tag");
    text = ui::Label("Value", tag, {symbolSize.x * 0.8f, 50}, {0, 0}, "");
    return rect;
}

Ref<GameObject> SymbolObject(const Ref<GameObject>& parent, platform::Vector2 symbolSize, Ref<platform::Image>& image) {
    auto object = GameObject::Create("Symbol", parent);
    auto rect = object->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta(symbolSize);
    // The pivot is the middle of the top edge, so the symbol is positioned and scaled from there.
    rect->SetPivot({0.5f, 1.0f});
    image = object->AddComponent<platform::Image>();
    return object;
}

platform::Template<KVSlotSymbolView> MoneyViewTemplate(platform::Vector2 symbolSize) {
    // The size is captured by value because the template keeps this function and runs it after
    // MoneyViewTemplate has returned.
    return platform::Template<KVSlotSymbolView>::Of<BrumblyMoneySymbolView>([symbolSize](const Ref<GameObject>& parent) {
        Ref<platform::Image> image;
        auto object = SymbolObject(parent, symbolSize, image);
        auto view = object->AddComponent<BrumblyMoneySymbolView>();
        view->symbolImage = image;
        // Tag writes the view's text field itself while its return value becomes the tag. The tag
        // starts hidden and empty, so nothing shows until the view has a value for it.
        view->priceTag = Tag(object, symbolSize, view->coinsValueText);
        view->priceTag->gameObject().SetActive(false);
        view->moveSound = platform::MakeClip("brumbly_price_tag_move");
        return view;
    });
}

platform::Template<KVSlotSymbolView> WildViewTemplate(platform::Vector2 symbolSize) {
    return platform::Template<KVSlotSymbolView>::Of<BrumblyWildSymbolView>([symbolSize](const Ref<GameObject>& parent) {
        Ref<platform::Image> image;
        auto object = SymbolObject(parent, symbolSize, image);
        auto view = object->AddComponent<BrumblyWildSymbolView>();
        view->symbolImage = image;
        view->priceTag = Tag(object, symbolSize, view->collectedCoinsValueText);
        view->priceTag->gameObject().SetActive(false);
        // Sits as far above the middle as the price tag sits below it: +63 against -63 for a
        // height of 180. Like the tag it starts hidden, so a new wild shows just its picture.
        view->multiplierValueText = ui::Label("Multiplier", object, {symbolSize.x / 2, 50}, {0, symbolSize.y * 0.35f}, "X1");
        view->multiplierValueText->gameObject().SetActive(false);
        view->particlesContainer = ui::Centred(GameObject::Create("Particles", object), {40, 40}, {0, 0});
        view->valueUpdateSound = platform::MakeClip("brumbly_collect");
        view->particlesStartSound = platform::MakeClip("brumbly_particles");
        return view;
    });
}

platform::Template<BrumblyBonusGameStageUpdateEffect> StageOverlayTemplate() {
    return platform::Template<BrumblyBonusGameStageUpdateEffect>::Of<BrumblyBonusGameStageUpdateEffect>(
        [](const Ref<GameObject>& parent) {
            auto object = GameObject::Create("BonusGameStageUpdateEffect", parent);
            ui::Stretch(object);
            object->AddComponent<platform::Image>()->SetSprite("Slots/Brumbly/stage_overlay");
            auto effect = object->AddComponent<BrumblyBonusGameStageUpdateEffect>();
            // This template adds no animator to take a length from, so the effect gets a fixed
            // time of 2.5.
            effect->getTimeFromAnimator = false;
            effect->customAnimationTime = 2.5f;
            effect->freeSpinsValueText = ui::Label("FreeSpins", object, {400, 120}, {0, 60}, "");
            effect->multiplierValueText = ui::Label("Multiplier", object, {400, 120}, {0, -80}, "");
            effect->firstHitSound = platform::MakeClip("brumbly_stage_hit_1");
            effect->secondHitSound = platform::MakeClip("brumbly_stage_hit_2");
            effect->thirdHitSound = platform::MakeClip("brumbly_stage_hit_3");
            return effect;
        });
}

// Builds the row of points, one for each wild that counts in the whole bonus game, so its length
// follows the configuration.
Ref<BrumblyBonusPointsScreen> PointsScreen(const Ref<GameObject>& screen, const BrumblyConfiguration& config, float top) {
    auto object = GameObject::Create("BonusPointsScreen", screen);
    ui::Centred(object, {900, 60}, {0, top});
    auto points = object->AddComponent<BrumblyBonusPointsScreen>();
    points->burgerPointTexture = "Slots/Brumbly/point";
    points->burgerPointReachedTexture = "Slots/Brumbly/point_reached";
    points->pointsUpdateSound = platform::MakeClip("brumbly_point");
    const std::int32_t count = config.MaxNumberOfCollectedWildsInWholeBonusGame();
    // A stage checkpoint closes each stage's share of the row.
    std::int32_t stageEnd = 0;
    std::size_t stage = 0;
    for (std::int32_t i = 0; i < count; ++i) {
        // Moves on to the next stage's share when the previous one is used up. With stages that
        // require 4 and 3 wilds, stageEnd becomes 4 at i = 0 and 7 at i = 4, so the points i = 3
        // and i = 6 close a stage. The size test comes first and keeps the index within the list.
        if (stage < config.BonusGameStages().size() && i == stageEnd) stageEnd += config.BonusGameStages()[stage++].requiredCollectedWildsToReachStage;
        const bool stagePoint = i + 1 == stageEnd;
        auto point = GameObject::Create("Checkpoint" + std::to_string(i + 1), object);
        // Centres the row with 70 from point to point: 12 points run from -385 to 385. The half is
        // taken in floating point, or an even count would sit off centre. At 60 wide each, 13
        // points fill the 900 of the row exactly.
        const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * 70;
        ui::Centred(point, {60, 60}, {x, 0});
        // Just one of the two fields is set below, a text for a point that closes a stage and an
        // image for the others, so code that walks the checkpoints has to test which it has.
        BrumblyBonusPointsScreen::Checkpoint checkpoint{point, {}, {}};
        if (stagePoint)
            checkpoint.text = ui::Label("Value", point, {60, 60}, {0, 0}, "");
        else
            checkpoint.image = point->AddComponent<platform::Image>();
        points->checkpoints.push_back(checkpoint);
    }
    return points;
}

Ref<GameObject> Scenery(const Ref<GameObject>& root, const std::string& name, const std::string& sprite, bool active) {
    auto object = GameObject::Create(name, root);
    ui::Stretch(object);
    auto image = object->AddComponent<platform::Image>();
    image->SetSprite("Slots/Brumbly/" + sprite);
    // The picture is stretched over its parent, so it must not catch the taps meant for the
    // controls.
    image->SetRaycastTarget(false);
    object->SetActive(active);
    return object;
}

Ref<ObjectRotationAnimation> Wheel(const Ref<GameObject>& screen, const std::string& name, platform::Vector2 offset) {
    auto object = GameObject::Create(name, screen);
    ui::Centred(object, {90, 90}, offset);
    object->AddComponent<platform::Image>()->SetSprite("Slots/Brumbly/wheel");
    auto wheel = object->AddComponent<ObjectRotationAnimation>();
    // The wheel stands still until something starts it; BuildBrumblyScene hands both wheels to the
    // screen transition.
    wheel->startAnimationOnAwake = false;
    wheel->turnoverDuration = 0.5f;
    return wheel;
}

Ref<BrumblyWebsiteWindow> WebsiteWindow(const Ref<GameObject>& canvas, const std::string& address) {
    auto object = GameObject::Create("BrumblyWebsiteWindow", canvas);
    // Switched off before the window's component and contents are added, so the window starts
    // hidden and is not seen half built.
    object->SetActive(false);
    ui::Stretch(object);
    auto panel = GameObject::Create("Content", object);
    auto content = ui::Centred(panel, {700, 420}, {0, 0});
    panel->AddComponent<platform::Image>()->SetSprite("Slots/Brumbly/website_window");
    ui::Label("Title", panel, {640, 120}, {0, 110}, ui::Key("BRUMBLY_WEBSITE_TITLE"));
    auto window = object->AddComponent<BrumblyWebsiteWindow>();
    window->contentWindow = content;
    window->windowAnimationType = BaseWindowScript::WindowAnimationType::SIMPLE;
    window->visitButton = ui::MakeButton("VisitButton", panel, {300, 100}, {0, -110}, ui::Key("BRUMBLY_VISIT"));
    window->partnerHomePage = address;
    return window;
}

}  // namespace

void BuildBrumblyScene() {
    SlotMachineSceneSettings settings{kBrumblySceneName, kBrumblyConfigFile, MachineConfigKind::Of<BrumblyConfiguration>(),
                                      BrumblyConfiguration::FreeSpinsProvider};
    // The symbol size is set before it is copied, since both view templates and the positions
    // further down are worked out from the copy.
    settings.symbolSize = {200, 180};
    const auto size = settings.symbolSize;
    auto& templates = SymbolViewTemplates::Current();
    // Both views are registered under their template names before Begin, so they can be found by
    // the time the machine is put together.
    templates.Register(BrumblyMoneySymbolView::TemplateName, MoneyViewTemplate(size));
    templates.Register(BrumblyWildSymbolView::TemplateName, WildViewTemplate(size));
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without parts there is nothing to build on, so the scene gets no Brumbly UI and no
    // controller; the two templates stay registered.
    if (!parts) return;
    // The cast is unchecked and relies on the configuration kind given in the settings above. The
    // two have to name the same type.
    const auto& config = static_cast<const BrumblyConfiguration&>(*parts->Assets().data.config);
    // The normal background starts visible and the bonus one hidden; both are handed to the
    // transition below as the elements of their game.
    auto normal = Scenery(parts->root, "NormalGameBackground", "background", true);
    auto bonus = Scenery(parts->root, "BonusGameBackground", "bonus_background", false);
    auto background = normal->AddComponent<BrumblyBackground>();
    background->gateOpenCloseSound = platform::MakeClip("brumbly_gate");
    background->teleportSound = platform::MakeClip("brumbly_teleport");

    auto ui = parts->uiObject->AddComponent<BrumblySlotUI>();
    ui->reelsAnimationController = parts->stops;
    // This is a template and not an object, so the scene holds no overlay until one is made from
    // it.
    ui->bonusGameStageUpdateEffect = StageOverlayTemplate();
    // For a symbol height of 180 the row lies at 180 × 1.5 + 60 = 330, which is 60 above the top
    // of three centred rows of symbols.
    ui->bonusPointsScreen = PointsScreen(parts->screen, config, size.y * 1.5f + 60);
    ui->movingPriceTagsContainer = SlotMachineSceneBuilder::OverReelsLayer(*parts, "MovingPriceTags");
    ui->bonusGameThemeSound = platform::MakeClip("brumbly_bonus_theme");

    auto transition = parts->root->AddComponent<BrumblyScreenTransition>();
    transition->machineScreen = parts->screen->GetComponent<platform::RectTransform>();
    // Reuses the screen's canvas group if it has one, so that the screen does not end up with two.
    transition->slotMachineCanvasGroup = parts->screen->GetComponent<platform::CanvasGroup>()
                                             ? parts->screen->GetComponent<platform::CanvasGroup>()
                                             : parts->screen->AddComponent<platform::CanvasGroup>();
    // A bare point with no picture: it gives the transition a position 400 to the left of the
    // middle.
    transition->distancePoint = ui::Centred(GameObject::Create("DistancePoint", parts->root), {1, 1}, {-400, 0});
    // The wheels share a height of -(180 × 1.5) - 50 = -320 and stand 300 to either side of the
    // middle.
    transition->screenWheel1 = Wheel(parts->screen, "ScreenWheel1", {-300, -size.y * 1.5f - 50});
    transition->screenWheel2 = Wheel(parts->screen, "ScreenWheel2", {300, -size.y * 1.5f - 50});
    transition->boardVisibilityController = parts->scene->Board.visibility;
    transition->bonusGameTransitionAnimator = parts->root->AddComponent<platform::Animator>();
    transition->truckSound = platform::MakeClip("brumbly_truck");
    transition->normalGameScreenElements = {normal};
    transition->bonusGameScreenElements = {bonus};
    ui->screenTransition = transition;

    // Window and button are set together or not at all. Without an address both fields of the UI
    // stay empty, so code that uses them has to allow for that.
    if (!config.PartnerHomePage().empty()) {
        ui->websiteWindow = WebsiteWindow(parts->canvas, config.PartnerHomePage());
        ui->partnerButton = ui::MakeButton("PartnerButton", parts->screen, {240, 100}, {540, 330}, ui::Key("BRUMBLY_PARTNER"));
    }
    // The controller keeps the free spins' provider and the random service without owning them, so
    // both have to outlive it. Its constructor throws if the provider is null.
    auto controller = std::make_unique<BrumblySlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                              parts->Assets().freeSpinsProvider.get(),
                                                              platform::Engine::Current().Service<platform::Random>());
    // Comes last, when the UI's fields have been filled in, and takes over the controller.
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterBrumblyScene(platform::SceneManager& scenes) {
    // The test makes a repeated call harmless: a name already registered keeps its entry.
    if (!scenes.IsRegistered(kBrumblySceneName)) scenes.Register(kBrumblySceneName, BuildBrumblyScene);
}

}  // namespace game
