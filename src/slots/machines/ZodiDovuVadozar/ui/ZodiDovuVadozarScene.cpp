/*
 * Assembles the machine's object tree in code and hands it to the shared scene builder.
 * Registration stores the build function under the scene's name; when it runs,
 * SlotMachineSceneBuilder::Begin supplies the common frame, and this code adds the symbol
 * template, background, jackpot labels, tally overlay and UI component to it. References are
 * passed by filling public fields, so each object is created before the component that points at
 * it. The controller comes last, because its services are built from the finished parts and the
 * UI, and Finish then takes it over.
 */
#include "slots/machines/ZodiDovuVadozar/ui/ZodiDovuVadozarScene.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/ZodiDovuVadozar/ZodiDovuVadozarSlotController.h"
#include "slots/machines/ZodiDovuVadozar/ui/ZodiDovuVadozarSlotUI.h"
#include "slots/machines/common/JackpotValueText.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

namespace {

using platform::GameObject;
using platform::Ref;

// Makes a full-size, empty child that serves only as a parent for moving objects, and returns its
// RectTransform because that is the type the UI's container fields hold.
Ref<platform::RectTransform> Layer(const Ref<GameObject>& parent, const char* name) {
    auto object = GameObject::Create(name, parent);
    ui::Stretch(object);
    return object->GetComponent<platform::RectTransform>();
}

platform::Template<KVSlotSymbolView> SymbolViewTemplate(platform::Vector2 symbolSize) {
    // The size is captured by value: the template is kept in the scene's wiring and makes symbols
    // after this function has returned.
    return platform::Template<KVSlotSymbolView>::Of<ZodiDovuVadozarPrizeSymbolView>([symbolSize](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Symbol", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(symbolSize);
        // With the pivot on the top edge, a symbol's rectangle hangs down from its position: one
        // 200 high placed at y = 0 covers 0 to -200.
        rect->SetPivot({0.5f, 1.0f});
        auto image = object->AddComponent<platform::Image>();
        auto value = ui::Label("Value", object, {symbolSize.x, 60}, {0, -symbolSize.y / 2}, "");
        value->SetRaycastTarget(false);
        // The value text and the jackpot label share one place and size, and both start inactive,
        // so a symbol that is no prize shows neither.
        value->gameObject().SetActive(false);
        auto labelObject = GameObject::Create("JackpotLabel", object);
        ui::Centred(labelObject, {symbolSize.x, 60}, {0, -symbolSize.y / 2});
        auto label = labelObject->AddComponent<platform::Image>();
        label->SetRaycastTarget(false);
        labelObject->SetActive(false);
        auto view = object->AddComponent<ZodiDovuVadozarPrizeSymbolView>();
        // Both fields point at the same Image, so a change made through one is seen through the
        // other.
        view->symbolImage = image;
        view->image = image;
        view->betMultiplierValueText = value;
        view->prizeJackpotLabel = label;
        view->shine = object->AddComponent<platform::ShineEffect>();
        view->particleEffect = object->AddComponent<platform::ParticleSystem>();
        view->moveSound = platform::MakeClip("zodidovuvadozar_value_move");
        view->valueUpdateAnimationSound = platform::MakeClip("zodidovuvadozar_value_update");
        return view;
    });
}

// The tally's overlay, hidden until a bonus ends: its dark background, the total display at the top
// and the layers the prize views and their flying values go to. Pictures only, so the screen's
// touches go through them.
void BuildTallyOverlay(const Ref<GameObject>& parent, ZodiDovuVadozarSlotUI& ui) {
    auto overlay = GameObject::Create("BonusGameTotalMultiplierEffect", parent);
    ui::Stretch(overlay);
    // There are two groups, one on the whole overlay and one on the dark background inside it;
    // ShowFinalTally resets and fades both together.
    ui.bonusGameTotalMultiplierEffectCanvasGroup = overlay->AddComponent<platform::CanvasGroup>();
    auto background = GameObject::Create("Background", overlay);
    ui::Stretch(background);
    auto shade = background->AddComponent<platform::Image>();
    shade->SetColor(platform::Color::black().WithAlpha(0.7f));
    shade->SetRaycastTarget(false);
    ui.bonusGameTotalMultiplierEffectBackground = background->AddComponent<platform::CanvasGroup>();
    // Creation order is the stacking order among these siblings: the dark background, then the
    // prizes, then the total, then the flying values on top.
    ui.bonusGameFinishPrizeSymbolsContainer = Layer(overlay, "FinishPrizeSymbols");
    auto total = GameObject::Create("TotalBonusGameMultiplier", overlay);
    // This is the display's resting place: its Awake records the position, and SetOriginalPos
    // brings it back here before each tally.
    ui::Centred(total, {400, 140}, {0, 330});
    auto display = total->AddComponent<ZodiDovuVadozarTotalBonusGameMultiplier>();
    ui::Label("TotalTitle", total, {400, 50}, {0, 40}, "TOTAL");
    auto container = GameObject::Create("MultiplierValue", total);
    // Only this container shakes when a value arrives; the title is its sibling and stays still.
    display->multiplierValueContainer = ui::Centred(container, {400, 80}, {0, -20});
    auto counter = container->AddComponent<TextValueIncrementationAnimation>();
    counter->text = ui::Label("TotalValue", container, {400, 80}, {0, 0}, "0");
    counter->displayMethod = TextValueIncrementationAnimation::DisplayMethod::FULL_VALUE;
    counter->pattern = "#,##0";
    // The tally's closing wait reads this duration through ValueUpdateAnimDuration, so a slower
    // counter lengthens the tally by itself.
    counter->duration = 0.3f;
    display->textValueIncrementationAnimation = counter;
    display->multiplierUpdateSound = platform::MakeClip("zodidovuvadozar_total_update");
    ui.bonusGameTotalMultiplier = display;
    ui.bonusGameMultipliersMoveAnimContainer = Layer(overlay, "MultipliersMoveAnim");
    ui.bonusGameTotalMultiplierEffect = overlay;
    overlay->SetActive(false);
}

}  // namespace

void BuildZodiDovuVadozarScene() {
    SlotMachineSceneSettings settings{kZodiDovuVadozarSceneName, kZodiDovuVadozarConfigFile,
                                      MachineConfigKind::Of<ZodiDovuVadozarConfiguration>(),
                                      ZodiDovuVadozarConfiguration::BonusGameProvider};
    // The UI casts each reel to StickyReel to hold prizes during the respins; with plain reels the
    // casts give null and no prize would stick.
    settings.stickyReels = true;
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without parts there is no frame to build on, so the function leaves before adding anything.
    if (!parts) return;
    auto& assets = parts->Assets();
    // The unchecked cast relies on the settings above, which name ZodiDovuVadozarConfiguration as
    // the kind to load; change both together. The reference is mutable because the jackpot labels
    // are stored in the configuration below.
    auto& config = static_cast<ZodiDovuVadozarConfiguration&>(*assets.data.config);
    parts->wiring->symbolView = SymbolViewTemplate(settings.symbolSize);

    // The background slides behind the machine; it lets the screen's touches through.
    auto background = GameObject::Create("Background", parts->canvas);
    background->SetAsFirstSibling();
    auto backgroundRect = ui::Centred(background, {1920, 1080}, {0, 0});
    auto backgroundImage = background->AddComponent<platform::Image>();
    backgroundImage->SetSprite("Slots/ZodiDovuVadozar/background");
    backgroundImage->SetRaycastTarget(false);
    auto backgroundTransition = background->AddComponent<SlotZodiDovuVadozarBackgroundTransition>();
    backgroundTransition->scalableContainer = backgroundRect;

    // Each jackpot's label counts to the bet times its multiplier.
    const float offsets[] = {-450, -150, 150, 450};
    auto& jackpots = config.MutablePrizeJackpotSymbols();
    for (std::size_t i = 0; i < jackpots.size(); ++i) {
        const auto& name = jackpots[i].JackpotSymbol().symbolName;
        // The remainder keeps the index within the four offsets: jackpots 0 to 3 stand at x =
        // -450, -150, 150 and 450, and a fifth would share -450 with the first.
        jackpots[i].valueText = BuildJackpotValueText(parts->screen, name + "Jackpot", name, {offsets[i % 4], 330});
    }

    auto ui = parts->uiObject->AddComponent<ZodiDovuVadozarSlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->backgroundTransition = backgroundTransition;
    ui->payerMultipliersMoveAnimContainer = Layer(parts->screen, "PayerMultipliersMoveAnim");
    // The overlay hangs on the canvas, while the payer layer above hangs on the screen, the object
    // whose CanvasGroup the screen transition works on.
    BuildTallyOverlay(parts->canvas, *ui);
    ui->bonusGameBackgroundMusic = platform::MakeClip("zodidovuvadozar_bonus_music");
    ui->prizeSymbolHitSound = platform::MakeClip("zodidovuvadozar_prize_hit");

    auto transition = parts->screen->AddComponent<KvSlotDefaultScreenTransition>();
    transition->machineCanvasGroup = parts->screen->GetComponent<platform::CanvasGroup>();
    // A group already on the screen is reused, so that the transition and the frame work on the
    // same one.
    if (!transition->machineCanvasGroup) transition->machineCanvasGroup = parts->screen->AddComponent<platform::CanvasGroup>();
    transition->transitionDuration = 0.5f;
    ui->defaultScreenTransition = transition;

    // The free-spins provider is passed as a plain pointer and stays owned by the assets, so they
    // have to outlive the controller.
    auto controller = std::make_unique<ZodiDovuVadozarSlotController>(
        SlotMachineSceneBuilder::Services(*parts, *ui), assets.freeSpinsProvider.get(),
        platform::Engine::Current().Service<platform::Random>());
    // Ownership of the controller moves into the scene here; the local pointer is empty
    // afterwards.
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    transition->boardVisibilityController = parts->scene->Board.visibility;
}

void RegisterZodiDovuVadozarScene(platform::SceneManager& scenes) {
    // Only the function is handed over; nothing is built during registration.
    if (!scenes.IsRegistered(kZodiDovuVadozarSceneName))
        scenes.Register(kZodiDovuVadozarSceneName, BuildZodiDovuVadozarScene);
}

}  // namespace game
