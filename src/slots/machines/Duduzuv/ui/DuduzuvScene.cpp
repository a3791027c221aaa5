/*
 * Assembles Duduzuv's slot machine scene in code and registers its builder under the scene's name.
 * The build starts the common machine frame from the config file, adds the UI component, gives it
 * two inactive views (the multiplier badge and the bonus animation), then creates the controller
 * over that UI and finishes the frame. Both views keep a pointer into the loaded configuration, so
 * it has to live as long as they do.
 */
#include "slots/machines/Duduzuv/ui/DuduzuvScene.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/Duduzuv/PiratesSlotController.h"
#include "slots/machines/Duduzuv/ui/PiratesSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// The bonus animation's one clip: the reveal at 5.3 s falls inside it.
constexpr float kBonusAnimationLength = 7.0f;

// Adds a centred child of the given size and returns its Image with no sprite set; the owning view
// sets one once a multiplier is known.
Ref<platform::Image> Picture(const Ref<GameObject>& parent, const char* name, platform::Vector2 size) {
    auto object = GameObject::Create(name, parent);
    ui::Centred(object, size);
    return object->AddComponent<platform::Image>();
}

Ref<PiratesFreeSpinsMultiplierEffect> Badge(const Ref<GameObject>& screen, const PiratesBonusGameConfiguration& config) {
    auto object = GameObject::Create("FreeSpinsMultiplier", screen);
    auto rect = ui::Centred(object, {240, 160}, {0, 330});
    auto badge = object->AddComponent<PiratesFreeSpinsMultiplierEffect>();
    badge->canvasGroup = object->AddComponent<platform::CanvasGroup>();
    badge->bonusGameConfiguration = &config;
    badge->multiplierImage = Picture(object, "MultiplierValue", {220, 140});
    badge->multiplierText = ui::Label("MultiplierValueText", object, {220, 140}, {}, "");
    badge->lineHitAnimation = object->AddComponent<KvSlotRewardMultiplierLineHitAnimation>();
    badge->lineHitAnimation->animationObject = rect;
    auto particles = GameObject::Create("MultiplierCoinsParticles", object);
    badge->coinsParticles = particles->AddComponent<platform::ParticleSystem>();
    // The active flag is the badge's shown state, so starting inactive makes the first Show
    // activate it and set full opacity.
    object->SetActive(false);
    return badge;
}

Ref<PiratesBonusGameUi> BonusAnimation(const Ref<GameObject>& canvas, const PiratesBonusGameConfiguration& config) {
    auto object = GameObject::Create("PiratesBonusGame", canvas);
    ui::Stretch(object);
    // Deactivated before the view is added, because enabling the view starts its sound and its
    // reveal.
    object->SetActive(false);
    auto view = object->AddComponent<PiratesBonusGameUi>();
    auto controller = std::make_shared<platform::RuntimeAnimatorController>();
    // The view stays up for the summed clip lengths, here 7 s, so a multiplier revealed at 5.3 s
    // is visible for 1.7 s. A sum below 5.3 s would end the view before its reveal.
    controller->animationClips.push_back({"duduzuv_bonus_game", kBonusAnimationLength});
    controller->states.push_back({"BonusGame", "duduzuv_bonus_game"});
    view->animator = object->AddComponent<platform::Animator>(controller);
    view->multiplierValueImage = Picture(object, "BonusMultiplierValue", {360, 240});
    view->multiplierValueText = ui::Label("BonusMultiplierValueText", object, {360, 240}, {}, "");
    view->freeSpinsSound = platform::MakeClip("duduzuv_free_spins");
    view->bonusGameConfiguration = &config;
    return view;
}

}  // namespace

void BuildDuduzuvScene() {
    SlotMachineSceneSettings settings{kDuduzuvSceneName, kDuduzuvConfigFile, MachineConfigKind::Of<PiratesConfiguration>(), ""};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    if (!parts) return;
    // The cast is unchecked and relies on the settings above naming PiratesConfiguration as the
    // config kind.
    const auto& config = static_cast<const PiratesConfiguration&>(*parts->Assets().data.config);
    auto ui = parts->uiObject->AddComponent<PiratesSlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->freeSpinsMultiplierEffect = Badge(parts->screen, config.bonusGameConfiguration);
    ui->bonusGame = BonusAnimation(parts->canvas, config.bonusGameConfiguration);
    // The controller's services are made from the UI, so the UI component has to exist by now.
    auto controller = std::make_unique<PiratesSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                              platform::Engine::Current().Service<platform::Random>());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterDuduzuvScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kDuduzuvSceneName)) scenes.Register(kDuduzuvSceneName, BuildDuduzuvScene);
}

}  // namespace game
