/*
 * Builds the machine's scene in code and registers the builder under the scene's name.
 * BuildVadadAvezurevScene lets the common builder begin the frame, adds the bonus background, the
 * UI and the multiplier counter, then creates the controller and hands everything to Finish. The
 * order matters: the UI has to exist before the services are made from it, and the controller
 * needs those services.
 */
#include "slots/machines/VadadAvezurev/ui/VadadAvezurevScene.h"

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/VadadAvezurev/VadadAvezurevSlotController.h"
#include "slots/machines/VadadAvezurev/ui/VadadAvezurevMultiplierScreen.h"
#include "slots/machines/VadadAvezurev/ui/VadadAvezurevSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

namespace {

using platform::Color;
using platform::GameObject;
using Type = VadadAvezurevRoundMultiplier::Type;

// The size of the counter and of each text row; the height is also the distance between the two
// rows.
constexpr platform::Vector2 kCounterSize{360, 120};
constexpr float kCounterTop = 420;

// Faded in for the bonus game; a picture only, so touches go through to what lies under it.
platform::Ref<platform::Image> HiddenImage(const char* name, const platform::Ref<GameObject>& parent) {
    auto object = GameObject::Create(name, parent);
    ui::Stretch(object);
    auto image = object->AddComponent<platform::Image>();
    // Starts with alpha 0; the later fades change it to 1 and back.
    image->SetColor({1, 1, 1, 0});
    image->SetRaycastTarget(false);
    return image;
}

// The counter: its bonus backdrop, a window with the two rolling rows, a particle system per type.
platform::Ref<VadadAvezurevMultiplierScreen> BuildCounter(const platform::Ref<GameObject>& screen,
                                                          const VadadAvezurevConfiguration* config) {
    auto object = GameObject::Create("MultiplierScreen", screen);
    ui::Centred(object, kCounterSize, {0, kCounterTop});
    auto counter = object->AddComponent<VadadAvezurevMultiplierScreen>();
    counter->config = config;
    counter->bonusGameScreenBg = HiddenImage("BonusBackdrop", object);
    counter->multiplierText1 = ui::Label("Multiplier1", object, kCounterSize, {0, 0});
    // One row height above the first, which is where ShowRollAt puts it at position 0.
    counter->multiplierText2 = ui::Label("Multiplier2", object, kCounterSize, {0, kCounterSize.y});
    counter->smallMultiplierAudioClip = platform::MakeClip("vadadavezurev_multiplier_small");
    counter->bigMultiplierAudioClip = platform::MakeClip("vadadavezurev_multiplier_big");
    // One entry per type, as ValidateMultipliersConfig demands. A type left out here would roll
    // without its own colour and land without particles or sound.
    const std::pair<Type, Color> colours[] = {{Type::SMALL, Color::white()},
                                              {Type::MEDIUM, {0.4f, 0.8f, 1, 1}},
                                              {Type::BIG, {1, 0.8f, 0.2f, 1}},
                                              {Type::HUGE_, {1, 0.3f, 0.3f, 1}}};
    for (const auto& [type, colour] : colours) {
        MultiplierSizeConfig size{type, colour, {}};
        // The small multipliers come without particles.
        if (type != Type::SMALL)
            size.particleSystem = GameObject::Create(std::string("Particles_") + TypeName(type), object)
                                      ->AddComponent<platform::ParticleSystem>();
        // The list has to be complete before the counter's Start, which copies it into the lookup
        // by type.
        counter->multiplierSizeConfigs.push_back(size);
    }
    return counter;
}

}  // namespace

void BuildVadadAvezurevScene() {
    SlotMachineSceneSettings settings{kVadadAvezurevSceneName, kVadadAvezurevConfigFile,
                                      MachineConfigKind::Of<VadadAvezurevConfiguration>(), ""};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without parts there is no frame to build on, so nothing of this machine is added.
    if (!parts) return;
    // Null if the loaded configuration is of another type. The counter accepts that and fills its
    // roll with the won multiplier instead of table entries.
    const auto* config = dynamic_cast<const VadadAvezurevConfiguration*>(parts->Assets().data.config.get());
    auto background = HiddenImage("BonusBackground", parts->screen);

    auto ui = parts->uiObject->AddComponent<VadadAvezurevSlotUI>();
    // The stop sequence must be set before the UI wakes, because Awake initialises it only if it
    // is there.
    ui->reelsAnimationController = parts->stops;
    ui->multiplierScreen = BuildCounter(parts->screen, config);
    ui->bonusGameBackground = background;
    ui->bonusGameSoundtrack = platform::MakeClip("vadadavezurev_bonus_music");
    // The controller stores the address of the engine's generator, so that service has to outlive
    // it.
    auto controller = std::make_unique<VadadAvezurevSlotController>(
        SlotMachineSceneBuilder::Services(*parts, *ui), platform::Engine::Current().Service<platform::Random>());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterVadadAvezurevScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kVadadAvezurevSceneName))
        scenes.Register(kVadadAvezurevSceneName, BuildVadadAvezurevScene);
}

}  // namespace game
