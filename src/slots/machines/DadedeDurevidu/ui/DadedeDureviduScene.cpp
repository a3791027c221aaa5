/*
 * Assembles the machine's scene in code, with small builders for the badge, the symbol view, the
 * soul and the skull feeding one function that wires them together. Templates hold a builder
 * function that makes a fresh object under a given parent, so what they capture is taken by value.
 * The order of assembly matters: the common frame comes first, then the UI component with its
 * layer and skulls, then the controller, which needs the UI among its services. The last step
 * hands UI and controller over to the common builder.
 */
#include "slots/machines/DadedeDurevidu/ui/DadedeDureviduScene.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/Image.h"
#include "slots/machines/DadedeDurevidu/DadedeDureviduSlotController.h"
#include "slots/machines/DadedeDurevidu/ui/DadedeDureviduSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Ref;
using platform::Vector2;

// The UI spreads the souls over however many skulls it is given, so this count can change without
// touching the animation code.
constexpr std::size_t kSkulls = 3;
constexpr float kSkullsAbove = 120;
constexpr Vector2 kSkullSize{160, 160};
constexpr Vector2 kSoulSize{60, 60};

// A badge: a canvas group and the "X{0}" text over one cell, hidden.
Ref<SlotDadedeDureviduSymbolMultiplier> BuildBadge(const Ref<GameObject>& parent, Vector2 size) {
    auto object = GameObject::Create("Multiplier", parent);
    auto badge = object->AddComponent<SlotDadedeDureviduSymbolMultiplier>();
    // For a symbol of 200 by 150 the badge is 100 by 50, centred 50 right of and 50 below the
    // middle. Its edges then end at 100 and -75, exactly the symbol's lower right corner.
    badge->rectTransform = ui::Centred(object, {size.x / 2, size.y / 3}, {size.x / 4, -size.y / 3});
    badge->canvasGroup = object->AddComponent<platform::CanvasGroup>();
    badge->multiplierText = ui::Label("Text", object, {size.x / 2, size.y / 3}, {});
    // Starting inactive keeps a symbol or overlay without a multiplier from showing an empty
    // badge.
    object->SetActive(false);
    return badge;
}

// Overlays use the same badge and proportions as the symbol views, so a number sits in the same
// corner of the cell before and after the reels stop.
platform::Template<SlotDadedeDureviduSymbolMultiplier> OverlayTemplate(Vector2 symbolSize) {
    return platform::Template<SlotDadedeDureviduSymbolMultiplier>::Of<SlotDadedeDureviduSymbolMultiplier>(
        [symbolSize](const Ref<GameObject>& parent) { return BuildBadge(parent, symbolSize); });
}

// The standard symbol view with its badge in the lower right corner.
platform::Template<KVSlotSymbolView> SymbolViewTemplate(Vector2 symbolSize) {
    // The template is typed for the standard view but builds the derived one. The reels need not
    // know about badges, and DadedeDureviduSlotUI gets back to them with a dynamic_cast.
    return platform::Template<KVSlotSymbolView>::Of<SlotDadedeDureviduSymbolWithMultiplierView>(
        [symbolSize](const Ref<GameObject>& parent) {
            auto object = GameObject::Create("Symbol", parent);
            auto rect = object->AddComponent<platform::RectTransform>();
            rect->SetSizeDelta(symbolSize);
            // The pivot is the middle of the top edge, so a view's position names its top and not
            // its centre.
            rect->SetPivot({0.5f, 1.0f});
            auto image = object->AddComponent<platform::Image>();
            // The badge is a child of the symbol, so it moves along with it on the reel.
            auto badge = BuildBadge(object, symbolSize);
            auto view = object->AddComponent<SlotDadedeDureviduSymbolWithMultiplierView>();
            view->symbolImage = image;
            view->multiplier = badge;
            return view;
        });
}

platform::Template<SlotDadedeDureviduSoul> SoulTemplate() {
    return platform::Template<SlotDadedeDureviduSoul>::Of<SlotDadedeDureviduSoul>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Soul", parent);
        auto soul = object->AddComponent<SlotDadedeDureviduSoul>();
        soul->rectTransform = ui::Centred(object, kSoulSize);
        soul->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        object->AddComponent<platform::Image>();
        soul->trailParticles = GameObject::Create("Trail", object)->AddComponent<platform::ParticleSystem>();
        soul->soulDestroySound = platform::MakeClip("dadededurevidu_soul_destroy");
        return soul;
    });
}

// The index goes into the object's name alone; x and y place the skull's centre within the parent.
Ref<SlotDadedeDureviduSkull> BuildSkull(const Ref<GameObject>& parent, std::size_t index, float x, float y) {
    auto object = GameObject::Create("Skull_" + std::to_string(index), parent);
    ui::Centred(object, kSkullSize, {x, y});
    object->AddComponent<platform::Image>();
    auto skull = object->AddComponent<SlotDadedeDureviduSkull>();
    // A rectangle of size zero serves as a bare point at the skull's centre.
    skull->soulSpawnPlace = ui::Centred(GameObject::Create("SoulSpawn", object), {0, 0});
    skull->soulTemplate = SoulTemplate();
    skull->skullOpenAnimationClip = {"SkullOpen", 0.5f};
    skull->skullCloseAnimationClip = {"SkullClose", 0.4f};
    skull->skullAnimator = object->AddComponent<platform::Animator>();
    skull->skullOpenSound = platform::MakeClip("dadededurevidu_skull_open");
    skull->skullCloseSound = platform::MakeClip("dadededurevidu_skull_close");
    skull->soulFlyingSound = platform::MakeClip("dadededurevidu_soul_flying");
    return skull;
}

}  // namespace

// Needs a running engine, because the controller's random generator is taken from its services.
void BuildDadedeDureviduScene() {
    SlotMachineSceneSettings settings{kDadedeDureviduSceneName, kDadedeDureviduConfigFile,
                                      MachineConfigKind::Of<DadedeDureviduConfiguration>(),
                                      DadedeDureviduConfiguration::FreeSpinsProvider};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without parts there is nothing to attach to, and everything below dereferences them.
    if (!parts) return;
    const auto symbol = settings.symbolSize;
    parts->wiring->symbolView = SymbolViewTemplate(symbol);

    auto ui = parts->uiObject->AddComponent<DadedeDureviduSlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->symbolMultiplierOverlayTemplate = OverlayTemplate(symbol);
    ui->symbolsMultipliersOverlayContainer = SlotMachineSceneBuilder::OverReelsLayer(*parts, "MultiplierOverlays");
    // The skulls take their height from the overlay layer, so they follow it if the frame's layout
    // moves: a layer at 200 puts their centres at 320.
    const float top = ui->symbolsMultipliersOverlayContainer->anchoredPosition().y;
    for (std::size_t i = 0; i < kSkulls; ++i) {
        // Centres the row on 0 with one skull's width between neighbours: for three skulls x is
        // -320, 0 and 320. Converting to float before halving keeps an even number centred too,
        // with four starting at -1.5 steps.
        const float x = (static_cast<float>(i) - static_cast<float>(kSkulls - 1) / 2) * (kSkullSize.x * 2);
        ui->skulls.push_back(BuildSkull(parts->screen, i, x, top + kSkullsAbove));
    }

    // The free-spin provider stays owned by the assets and is passed as a plain pointer. If it is
    // null, the controller's constructor throws here, before Finish.
    auto controller = std::make_unique<DadedeDureviduSlotController>(
        SlotMachineSceneBuilder::Services(*parts, *ui), parts->Assets().freeSpinsProvider.get(),
        platform::Engine::Current().Service<platform::Random>());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterDadedeDureviduScene(platform::SceneManager& scenes) {
    // The builder is passed as a function, so registering creates no objects.
    if (!scenes.IsRegistered(kDadedeDureviduSceneName))
        scenes.Register(kDadedeDureviduSceneName, BuildDadedeDureviduScene);
}

}  // namespace game
