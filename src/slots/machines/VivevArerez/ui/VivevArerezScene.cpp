/*
 * Assembles the machine's object tree in code and wires its components together by hand.
 * BuildVivevArerezScene takes the common frame from SlotMachineSceneBuilder::Begin, registers two
 * symbol view templates, adds the slot UI and the objects it drives, and then hands the UI and a
 * new controller to Finish. The helpers above it each build one part and return the component that
 * the UI or the template registry needs. The gears and the appear sounds get a plain pointer to
 * the UI, which they do not own.
 */
#include "slots/machines/VivevArerez/ui/VivevArerezScene.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/VivevArerez/VivevArerezSlotController.h"
#include "slots/machines/VivevArerez/ui/VivevArerezDecorations.h"
#include "slots/machines/VivevArerez/ui/VivevArerezSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;
using platform::Template;
using platform::Vector2;

namespace {

// The side of a lamp or light. The bonus screen spaces its lights at one and a half times this, 60
// units from centre to centre, which leaves a gap of 20.
constexpr float kLightSize = 40;
constexpr std::int32_t kGears = 4;

// The pivot is the middle of the top edge, so a symbol's position marks its top and not its
// centre. Code that needs the centre has to work it out from the rectangle.
void SymbolRect(const Ref<GameObject>& object, Vector2 size) {
    auto rect = object->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetPivot({0.5f, 1.0f});
}

Template<KVSlotSymbolView> BadgeSymbolView(Vector2 size) {
    // The factory runs whenever a view is needed, after the builder has returned, so it captures
    // size by value.
    return Template<KVSlotSymbolView>::Of<VivevArerezSymbolView>([size](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("VivevArerezSymbol", parent);
        SymbolRect(object, size);
        auto image = object->AddComponent<platform::Image>();
        auto badge = GameObject::Create("Multiplier", object);
        auto badgeRect = ui::Centred(badge, {70, 40});
        auto text = ui::Label("Text", badge, {70, 40}, {});
        // The badge starts hidden; the slot UI shows it when the symbol joins a reel whose
        // multiplier is above 1.
        badge->SetActive(false);
        auto view = object->AddComponent<VivevArerezSymbolView>();
        view->symbolImage = image;
        view->multiplierContainer = badgeRect;
        view->multiplierText = text;
        return view;
    });
}

Template<KVSlotSymbolView> BonusSymbolView(Vector2 size) {
    return Template<KVSlotSymbolView>::Of<VivevArerezBonusSymbolView>([size](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("VivevArerezBonusSymbol", parent);
        SymbolRect(object, size);
        auto image = object->AddComponent<platform::Image>();
        auto clips = std::make_shared<platform::RuntimeAnimatorController>();
        // The animator gets a controller holding a single clip, Idle, half a second long. The
        // shared pointer lets the controller outlive this call.
        clips->animationClips = {{"Idle", 0.5f}};
        auto animator = object->AddComponent<platform::Animator>(clips);
        // A one-unit object in the middle of the symbol that serves as the view's centre point,
        // since the symbol's own pivot lies on its top edge.
        auto centre = GameObject::Create("Center", object);
        auto centreRect = ui::Centred(centre, {1, 1});
        auto tail = GameObject::Create("Tail", object);
        ui::Centred(tail, {size.x, size.y});
        auto tailImage = tail->AddComponent<platform::Image>();
        auto view = object->AddComponent<VivevArerezBonusSymbolView>();
        view->symbolImage = image;
        view->animator = animator;
        view->centerPointTransform = centreRect;
        view->loadingSound = platform::MakeClip("vivevarerez_bonus_loading");
        view->shotSound = platform::MakeClip("vivevarerez_bonus_shot");
        // The tail component sits on the symbol itself, because it measures the movement of its
        // own object's rectangle, while the image it stretches is a child.
        auto speed = object->AddComponent<VivevArerezBonusSymbolTail>();
        speed->tailImage = tailImage;
        return view;
    });
}

Ref<VivevArerezBonusScreen> BonusScreen(const Ref<GameObject>& canvas, const VivevArerezConfiguration* config) {
    auto object = GameObject::Create("BonusScreen", canvas);
    const auto points = VivevArerezConfiguration::BonusGame::MaxBonusPoints;
    ui::Centred(object, {kLightSize * 1.5f * static_cast<float>(points), 120});
    auto screen = object->AddComponent<VivevArerezBonusScreen>();
    screen->rootCanvas = canvas->GetComponent<platform::RectTransform>();
    screen->config = config;
    screen->slideSound = platform::MakeClip("vivevarerez_bonus_slide");
    screen->enableLightSound = platform::MakeClip("vivevarerez_bonus_light");
    // Centres the row on the screen object: half of the span between the first and last light, to
    // the left. With 15 points the span is 14 steps of 60, so the lights run from -420 to 420.
    const float left = -kLightSize * 1.5f * static_cast<float>(points - 1) / 2;
    for (std::int32_t i = 0; i < points; ++i) {
        auto light = GameObject::Create("Light_" + std::to_string(i), object);
        ui::Centred(light, {kLightSize, kLightSize}, {left + kLightSize * 1.5f * static_cast<float>(i), -20});
        screen->screenLightsImages.push_back(light->AddComponent<platform::Image>());
    }
    // "x1" at the start, then one label per checkpoint under its light.
    screen->multiplierTexts.push_back(ui::Label("Multiplier_0", object, {80, 40}, {left, 30}));
    for (std::size_t i = 0; i < VivevArerezConfiguration::BonusGame::BonusPointsCheckpoints.size(); ++i) {
        // Checkpoints count points from 1 while the lights are indexed from 0, hence the minus one
        // below. A checkpoint of 5 puts its label over light 4, at -420 + 240 = -180 when there
        // are 15 lights. The list of texts ends up one longer than the list of checkpoints.
        const auto checkpoint = VivevArerezConfiguration::BonusGame::BonusPointsCheckpoints[i];
        screen->multiplierTexts.push_back(ui::Label("Multiplier_" + std::to_string(i + 1), object, {80, 40},
                                                    {left + kLightSize * 1.5f * static_cast<float>(checkpoint - 1), 30}));
    }
    return screen;
}

Ref<VivevArerezReelLightsController> ReelLights(const Ref<GameObject>& screen, const VivevArerezConfiguration* config) {
    auto object = GameObject::Create("ReelLights", screen);
    ui::Stretch(object);
    auto lights = object->AddComponent<VivevArerezReelLightsController>();
    lights->config = config;
    lights->lightOnSound = platform::MakeClip("vivevarerez_reel_light");
    // Without a configuration no lamps are made, and the controller is still returned with an
    // empty list.
    const std::int32_t reels = config ? config->ReelsCount() : 0;
    for (std::int32_t i = 0; i < reels; ++i) {
        auto lamp = GameObject::Create("Lamp_" + std::to_string(i), object);
        // Lamps stand 200 apart around the centre: five reels give -400, -200, 0, 200 and 400, and
        // four give -300, -100, 100 and 300.
        ui::Centred(lamp, {kLightSize, kLightSize}, {(static_cast<float>(i) - static_cast<float>(reels - 1) / 2) * 200, 300});
        lights->lightImages.push_back(lamp->AddComponent<platform::Image>());
    }
    return lights;
}

}  // namespace

// Scene entry point, called by the scene manager under the registered name. The order matters in
// places: the UI must exist before the gears and sounds can point at it, and the controller is
// built from services that take both the parts and the UI.
void BuildVivevArerezScene() {
    SlotMachineSceneSettings settings{kVivevArerezSceneName, kVivevArerezConfigFile,
                                      MachineConfigKind::Of<VivevArerezConfiguration>(),
                                      VivevArerezConfiguration::BonusGameProvider};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // When the common frame cannot be started, nothing is built and no template is registered.
    if (!parts) return;
    // The cast gives null when the loaded configuration is of another kind. The lamps and the
    // appear sounds then come out empty, as both take their number from the reel count.
    const auto* config = dynamic_cast<const VivevArerezConfiguration*>(parts->Assets().data.config.get());
    auto& templates = platform::Engine::Current().Service<SymbolViewTemplates>();
    // Each key must match the name a symbol gives as its view override, so renaming one means
    // changing the data file too.
    templates.Register(kVivevArerezSymbolViewName, BadgeSymbolView(settings.symbolSize));
    templates.Register(kVivevArerezBonusSymbolViewName, BonusSymbolView(settings.symbolSize));

    auto ui = parts->uiObject->AddComponent<VivevArerezSlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->bonusScreen = BonusScreen(parts->canvas, config);
    ui->reelLightsController = ReelLights(parts->screen, config);
    ui->flyingBonusSymbolParticlesContainer = GameObject::Create("FlyingBonusSymbols", parts->screen);
    ui::Stretch(ui->flyingBonusSymbolParticlesContainer);
    auto light = GameObject::Create("LineHitLight", parts->screen);
    ui::Stretch(light);
    ui->lineHitLightImage = light->AddComponent<platform::Image>();
    // Starts fully transparent. The line-hit fade goes up to 1 and back to where it began, so this
    // value is also what the light returns to.
    ui->lineHitLightImage->SetColor(platform::Color::white().WithAlpha(0));
    // A flash over the reels, not a button: the screen's touches go through it.
    ui->lineHitLightImage->SetRaycastTarget(false);
    ui->bonusBGM = platform::MakeClip("vivevarerez_bonus_music");

    auto gearsObject = GameObject::Create("Gears", parts->screen);
    ui::Stretch(gearsObject);
    auto gears = gearsObject->AddComponent<VivevArerezGearsController>();
    gears->slotUI = ui.get();
    for (std::int32_t i = 0; i < kGears; ++i) {
        auto gear = GameObject::Create("Gear_" + std::to_string(i), gearsObject);
        // The gears are 90 wide but only 60 apart, from -520 to -340, so neighbours overlap by 30.
        // Their order in the list decides which way each one turns.
        gears->gears.push_back(ui::Centred(gear, {90, 90}, {-520.0f + 60.0f * static_cast<float>(i), -300}));
    }
    auto sounds = parts->screen->AddComponent<VivevArerezBonusSymbolAppearSound>();
    sounds->slotUI = ui.get();
    // One clip per reel is the most a spin can use. The number in the name is the order of
    // appearance within the spin, not the reel it belongs to.
    for (std::int32_t i = 0; i < (config ? config->ReelsCount() : 0); ++i)
        sounds->appearSounds.push_back(platform::MakeClip("vivevarerez_bonus_appear_" + std::to_string(i)));

    auto controller = std::make_unique<VivevArerezSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                                  parts->Assets().freeSpinsProvider.get(),
                                                                  platform::Engine::Current().Service<platform::Random>());
    // Ownership of the controller passes on here, so the local pointer is empty afterwards.
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    // The button is optional: without it the UI leaves out the flight to the spin button and still
    // updates the free-spin count.
    if (parts->scene->Board.spinButton) ui->spinButton = parts->scene->Board.spinButton->GetComponent<platform::RectTransform>();
}

void RegisterVivevArerezScene(platform::SceneManager& scenes) {
    // The check makes a repeated call harmless, as the first registration under this name is kept.
    if (!scenes.IsRegistered(kVivevArerezSceneName)) scenes.Register(kVivevArerezSceneName, BuildVivevArerezScene);
}

}  // namespace game
