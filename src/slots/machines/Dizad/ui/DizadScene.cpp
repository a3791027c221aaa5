/*
 * Assembles the machine's scene object by object and wires the components together through their
 * public fields. BuildDizadScene takes the common frame from the builder, adds the UI and the
 * badge made by Badge, and gives the finished UI and a controller back to the builder.
 */
#include "slots/machines/Dizad/ui/DizadScene.h"

#include <string>

#include "platform/toolkit/RectTransform.h"
#include "slots/machines/Dizad/DizadSlotController.h"
#include "slots/machines/Dizad/ui/DizadSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

Ref<platform::Image> Picture(const Ref<GameObject>& parent, const std::string& name) {
    auto object = GameObject::Create(name, parent);
    ui::Centred(object, {220, 140});
    return object->AddComponent<platform::Image>();
}

Ref<DizadFreeSpinsMultiplier> Badge(const Ref<GameObject>& screen) {
    auto object = GameObject::Create("FreeSpinsMultiplier", screen);
    auto rect = ui::Centred(object, {240, 160}, {0, 330});
    auto badge = object->AddComponent<DizadFreeSpinsMultiplier>();
    badge->canvasGroup = object->AddComponent<platform::CanvasGroup>();
    badge->config = object->AddComponent<DizadFreeSpinsMultiplierConfiguration>();
    // Gives "Slots/Dizad/multiplier_x2" to "Slots/Dizad/multiplier_x9", one entry per value, so no
    // lookup meets a duplicate.
    for (std::int32_t value = 2; value <= 9; ++value)
        badge->config->configuration.push_back({value, "Slots/Dizad/multiplier_x" + std::to_string(value)});
    badge->multiplierImage = Picture(object, "MultiplierValue");
    badge->animationSupportImage = Picture(object, "MultiplierSupportValue");
    badge->multiplierUpdateAnimation = object->AddComponent<DizadFreeSpinsMultiplierUpdateAnimation>();
    // The animation moves the rects of the same two images the badge fills, so a swipe acts on the
    // pictures just set.
    badge->multiplierUpdateAnimation->multiplierImage = badge->multiplierImage->GetComponent<platform::RectTransform>();
    badge->multiplierUpdateAnimation->animationSupportImage =
        badge->animationSupportImage->GetComponent<platform::RectTransform>();
    badge->lineHitAnimation = object->AddComponent<KvSlotRewardMultiplierLineHitAnimation>();
    // The hit animation gets the badge's own rect, the parent of both pictures, rather than the
    // rect of one picture.
    badge->lineHitAnimation->animationObject = rect;
    auto particles = GameObject::Create("MultiplierCoinsParticles", object);
    badge->coinsParticles = particles->AddComponent<platform::ParticleSystem>();
    // Switched off last, once everything is wired, so the badge starts hidden until its first
    // Show.
    object->SetActive(false);
    return badge;
}

}  // namespace

void BuildDizadScene() {
    SlotMachineSceneSettings settings{kDizadSceneName, kDizadConfigFile, MachineConfigKind::Of<DizadConfiguration>(),
                                      DizadConfiguration::FreeSpinsProvider};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without the common parts nothing of the machine is added.
    if (!parts) return;
    auto ui = parts->uiObject->AddComponent<DizadSlotUI>();
    // Set before the UI wakes, because its Awake initialises this stop sequence.
    ui->reelsAnimationController = parts->stops;
    ui->freeSpinsMultiplier = Badge(parts->screen);
    // The free-spin draw is passed as a plain pointer; the assets keep ownership, so they must
    // outlive the controller's use of it.
    auto controller = std::make_unique<DizadSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                            parts->Assets().freeSpinsProvider.get());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterDizadScene(platform::SceneManager& scenes) {
    // The builder function is handed over here, not run.
    if (!scenes.IsRegistered(kDizadSceneName)) scenes.Register(kDizadSceneName, BuildDizadScene);
}

}  // namespace game
