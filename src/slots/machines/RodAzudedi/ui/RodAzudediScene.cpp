/*
 * Builds the RodAzudedi scene in code: the common builder supplies the screen, reels and assets,
 * and this file adds the doubling badge, the jackpot effect, the screen fade, the card game and
 * the jackpot label. The UI is wired first, because the controller's services are made from it,
 * and Finish then takes the controller over.
 */
#include "slots/machines/RodAzudedi/ui/RodAzudediScene.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/ParticleSystem.h"
#include "slots/machines/RodAzudedi/RodAzudediSlotController.h"
#include "slots/machines/RodAzudedi/ui/RodAzudediSlotUI.h"
#include "slots/machines/common/JackpotValueText.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/cardflip/CardFlipBonusGameTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// Builds the badge shown for doubled rounds. Its text is fixed at x2, matching the controller's
// multiplier for free spins, so a change there needs one here.
Ref<KVSlotMultiplierIndicator> DoublingBadge(const Ref<GameObject>& screen) {
    auto object = GameObject::Create("FreeSpinsMultiplier", screen);
    auto rect = ui::Centred(object, {200, 140}, {360, 330});
    auto badge = object->AddComponent<KVSlotMultiplierIndicator>();
    badge->multiplierImage = object->AddComponent<platform::Image>();
    badge->multiplierImage->SetSprite("Slots/RodAzudedi/multiplier_x2");
    ui::Label("FreeSpinsMultiplierValue", object, {200, 140}, {}, "x2");
    // The opacity group sits on the badge's root object, so fading it takes the image and the
    // label along.
    badge->canvasGroup = object->AddComponent<platform::CanvasGroup>();
    badge->lineHitAnimation = object->AddComponent<KvSlotRewardMultiplierLineHitAnimation>();
    badge->lineHitAnimation->animationObject = rect;
    badge->particles = GameObject::Create("FreeSpinsMultiplierParticles", object)->AddComponent<platform::ParticleSystem>();
    // Switched off once it is fully assembled, so the badge is hidden when the scene opens.
    object->SetActive(false);
    return badge;
}

// Returns a recipe, not an object: the function inside builds an effect under the parent given to
// it, so nothing is added to the scene here.
platform::Template<KvSlotEffect> JackpotEffect() {
    return platform::Template<KvSlotEffect>::Of<KvSlotEffect>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("JackpotEffect", parent);
        ui::Stretch(object);
        ui::Label("JackpotEffectTitle", object, {600, 160}, {}, "JACKPOT");
        auto effect = object->AddComponent<KvSlotEffect>();
        effect->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        effect->sound = platform::MakeClip("rodazudedi_jackpot");
        effect->customAnimationTime = 3;
        return effect;
    });
}

}  // namespace

void BuildRodAzudediScene() {
    SlotMachineSceneSettings settings{kRodAzudediSceneName, kRodAzudediConfigFile,
                                      MachineConfigKind::Of<RodAzudediConfiguration>(), ""};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without parts there is nothing to attach to, so the scene is left as Begin left it.
    if (!parts) return;
    // The unchecked cast relies on the settings above naming RodAzudediConfiguration as the kind
    // to load; the two must change together.
    const auto& config = static_cast<const RodAzudediConfiguration&>(*parts->Assets().data.config);
    auto ui = parts->uiObject->AddComponent<RodAzudediSlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->jackpotEffect = JackpotEffect();
    ui->multiplierIndicator = DoublingBadge(parts->screen);
    auto fade = parts->screen->AddComponent<KvSlotDefaultScreenTransition>();
    fade->machineCanvasGroup = parts->screen->GetComponent<platform::CanvasGroup>();
    // Adds an opacity group only if the screen has none, so that the transition shares an existing
    // one.
    if (!fade->machineCanvasGroup) fade->machineCanvasGroup = parts->screen->AddComponent<platform::CanvasGroup>();
    fade->transitionDuration = 1;
    ui->defaultScreenTransition = fade;
    // The reward type has to agree with the round result, where the game's multiplier raises the
    // free spins won and not the coins.
    ui->bonusGameUi = BuildCardFlipBonusGame(parts->canvas, config.BonusGameConfig(), CardFlipBonusGameRewardType::FREE_SPINS_MULTIPLIER);

    auto controller = std::make_unique<RodAzudediSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                                 platform::Engine::Current().Service<platform::Random>());
    // The label must be attached before Finish, because the controller is moved away there and
    // can't be reached through this pointer afterwards.
    controller->jackpotValueText = BuildJackpotValueText(parts->screen, "Jackpot", "JACKPOT", {-150, 330});
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    fade->boardVisibilityController = parts->scene->Board.visibility;
}

void RegisterRodAzudediScene(platform::SceneManager& scenes) {
    // Registers the builder function without running it; the check makes a repeated call harmless.
    if (!scenes.IsRegistered(kRodAzudediSceneName)) scenes.Register(kRodAzudediSceneName, BuildRodAzudediScene);
}

}  // namespace game
