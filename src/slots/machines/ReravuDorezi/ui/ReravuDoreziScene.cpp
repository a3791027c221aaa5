/*
 * Assembles the machine's scene and registers the function that does so under the scene's name.
 * The common builder supplies the frame; the code here adds the display, chart, coin images,
 * particles, sounds and transition and stores them in the UI component. The UI's start-up code
 * reads those references, so they are filled in before Finish receives the UI and the controller.
 */
#include "slots/machines/ReravuDorezi/ui/ReravuDoreziScene.h"

#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/ReravuDorezi/ReravuDoreziSlotController.h"
#include "slots/machines/ReravuDorezi/ui/ReravuDoreziSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

constexpr std::int32_t kChartValues = 12;

// The image starts both transparent and inactive. Inactive, it makes HideCryptoImages return
// early; at alpha 0, it gives the first ShowCryptoImages a fade from nothing instead of a sudden
// appearance.
Ref<platform::Image> CoinImage(const Ref<GameObject>& parent, const std::string& name, float x) {
    auto object = GameObject::Create(name, parent);
    ui::Centred(object, {160, 160}, {x, 420});
    auto image = object->AddComponent<platform::Image>();
    image->SetColor(platform::Color::white().WithAlpha(0));
    object->SetActive(false);
    return image;
}

// The line renderer sits on the chart's own object and is later handed to the UI as graphLine as
// well, so the screen transition fades the same line that the chart draws.
Ref<ReravuDoreziDynamicGraphRenderer> Chart(const Ref<GameObject>& parent) {
    auto object = GameObject::Create("MultiplierChart", parent);
    auto rect = ui::Centred(object, {900, 160}, {0, -420});
    auto chart = object->AddComponent<ReravuDoreziDynamicGraphRenderer>();
    chart->lineRenderer = object->AddComponent<platform::LineRenderer>();
    chart->rectTransform = rect;
    chart->numberOfValues = kChartValues;
    chart->initialOffset = 60;
    chart->scaleType = ReravuDoreziDynamicGraphRenderer::Scale::Log;
    return chart;
}

}  // namespace

void BuildReravuDoreziScene() {
    SlotMachineSceneSettings settings{kReravuDoreziSceneName, kReravuDoreziConfigFile,
                                      MachineConfigKind::Of<ReravuDoreziConfiguration>(), ""};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without the common parts there is nothing to attach to, so the build stops before a UI or
    // controller exists.
    if (!parts) return;
    auto ui = parts->uiObject->AddComponent<ReravuDoreziSlotUI>();
    ui->reelsAnimationController = parts->stops;

    auto display = GameObject::Create("MultiplierScreen", parts->screen);
    ui::Centred(display, {300, 100}, {0, 330});
    auto screen = display->AddComponent<ReravuDoreziMultiplierScreen>();
    // The placeholder agrees with the multiplier of 1 that the UI's Start counts to.
    screen->multiplierValueText = ui::Label("Multiplier", display, {300, 100}, {}, "x1.0");
    ui->multiplierScreen = screen;

    ui->multiplierGraph = Chart(parts->screen);
    ui->graphLine = ui->multiplierGraph->lineRenderer;
    ui->ethImage = CoinImage(parts->canvas, "EthImage", -480);
    ui->bitcoinImage = CoinImage(parts->canvas, "BitcoinImage", 480);
    auto particles = GameObject::Create("BigMultiplierParticles", parts->screen);
    ui->bigMultiplierParticles = particles->AddComponent<platform::ParticleSystem>();
    ui->bigMultiplierSound = platform::MakeClip("reravudorezi_big_multiplier");
    ui->freeSpinsBackgroundSound = platform::MakeClip("reravudorezi_free_spins_music");

    auto transition = parts->screen->AddComponent<KvSlotDefaultScreenTransition>();
    transition->machineCanvasGroup = parts->screen->GetComponent<platform::CanvasGroup>();
    // A group already on the screen is reused; one is added just when the lookup finds none.
    if (!transition->machineCanvasGroup) transition->machineCanvasGroup = parts->screen->AddComponent<platform::CanvasGroup>();
    // DoScreenTransition reads this duration back for the chart line, so changing it here changes
    // both fades.
    transition->transitionDuration = 0.5f;
    ui->defaultScreenTransition = transition;

    // Services takes the UI, so the UI must exist before the controller is made.
    auto controller = std::make_unique<ReravuDoreziSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                                   platform::Engine::Current().Service<platform::Random>());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    transition->boardVisibilityController = parts->scene->Board.visibility;
}

void RegisterReravuDoreziScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kReravuDoreziSceneName)) scenes.Register(kReravuDoreziSceneName, BuildReravuDoreziScene);
}

}  // namespace game
