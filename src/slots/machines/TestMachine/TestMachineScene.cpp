#include "slots/machines/TestMachine/TestMachineScene.h"

#include "slots/machines/common/SlotMachineScene.h"

#include <string>

#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Resources.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/LineRenderer.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/presentation/effects/ImagesBasedCounter.h"
#include "slots/presentation/effects/SlotsCompassReceivingAnimation.h"
#include "slots/presentation/effects/StringToImagesConverter.h"
#include "slots/presentation/reels/StandardReel.h"
#include "slots/presentation/stops/DefaultReelsAnimationController.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/UiRoot.h"

namespace game {

using platform::GameObject;
using platform::MakeClip;
using platform::Ref;
using platform::RectTransform;
using platform::Template;
using platform::Vector2;

namespace {

constexpr Vector2 kSymbolSize{200, 180};
constexpr float kReelSpacing = 10;
constexpr const char* kConfigFile = "slots/test_machine.json";

// The store and its offers come with their own subsystem; until then the coins-short path ends here.
class StoreStandIn final : public ISlotStoreOffers {
public:
    void OpenStoreWindow() override { platform::Log::Warning("The store is not available in this build"); }
    void OpenFirstBankruptcyWindow(std::shared_ptr<const BankruptcyOfferResponse>) override {
        platform::Log::Warning("The first-bankruptcy offer is not available in this build");
    }
    void LoadFirstBankruptcyOffer(std::function<void(std::shared_ptr<const BankruptcyOfferResponse>)>,
                                  std::function<void(std::optional<int>)> onFailed) override {
        onFailed(400);  // no offer: the controller opens the store instead
    }
};

class SceneDialogs final : public ISlotDialogs {
public:
    void ShowSimpleInformationDialog(const std::string& message) override {
        DialogBuilder::ShowSimpleInformationDialog(message);
    }
    void ShowDimmingLoadingScreen() override {
        LoadingScreenManager::ShowLoadingScreen(LoadingScreenType::DIMMING_LOADING_SCREEN);
    }
    void HideLoadingScreen() override { LoadingScreenManager::HideLoadingScreen(); }
};

Ref<RectTransform> Rect(const Ref<GameObject>& object, Vector2 size, Vector2 position = {}) {
    auto rect = object->AddComponent<RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Template<KVSlotSymbolView> SymbolViewTemplate() {
    return Template<KVSlotSymbolView>::Of<KVSlotSymbolView>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Symbol", parent);
        Rect(object, kSymbolSize)->SetPivot({0.5f, 1.0f});
        auto image = object->AddComponent<platform::Image>();
        auto view = object->AddComponent<KVSlotSymbolView>();
        view->symbolImage = image;
        return view;
    });
}

Template<LevelUpEffect> LevelUpEffectTemplate() {
    return Template<LevelUpEffect>::Of<LevelUpEffect>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("LevelUpEffect", parent);
        ui::Stretch(object);
        auto effect = object->AddComponent<LevelUpEffect>();
        auto close = ui::MakeButton("CloseButton", object, {600, 110}, {0, -300}, "Ok");
        close->onClick().Subscribe([effect](platform::Unit) {
            if (effect) effect->Close();
        }).AddTo(*effect);
        return effect;
    });
}

// The win overlay: a tap anywhere dismisses it; its stage clips have lengths but no cues (the
// headless animator plays no clip events), so it ends on its own once the stage has played.
Template<CompoundWinEffect> CompoundWinEffectTemplate() {
    return Template<CompoundWinEffect>::Of<CompoundWinEffect>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("CompoundWinEffect", parent);
        ui::Stretch(object);
        object->AddComponent<platform::CanvasGroup>();
        auto dismiss = object->AddComponent<platform::Image>();
        dismiss->SetColor(platform::Color::clear());
        auto button = object->AddComponent<platform::Button>();
        auto clips = std::make_shared<platform::RuntimeAnimatorController>();
        clips->animationClips = {{"BigWin", 1.5f}, {"BigWinFinish", 0.5f}, {"MassiveWin", 1.5f},
                                 {"MassiveWinFinish", 0.5f}, {"LegendaryWin", 2}};
        clips->states = {{"Stage", "BigWin"}};
        auto animator = object->AddComponent<platform::Animator>(clips);
        auto container = GameObject::Create("Container", object);
        auto containerRect = ui::Stretch(container);
        auto counterObject = GameObject::Create("Counter", container);
        ui::Centred(counterObject, {800, 160});
        auto converter = counterObject->AddComponent<StringToImagesConverter>();
        for (const char c : std::string("0123456789,. ")) converter->characterSprites[c] = std::string("win_digit_") + c;
        auto counter = counterObject->AddComponent<ImagesBasedCounter>();
        counter->converter = converter;

        auto effect = object->AddComponent<CompoundWinEffect>();
        effect->counter = counter;
        effect->container = containerRect;
        effect->animator = animator;
        effect->bigWinAnimationClip = clips->animationClips[0];
        effect->bigWinFinishAnimationClip = clips->animationClips[1];
        effect->massiveWinAnimationClip = clips->animationClips[2];
        effect->massiveWinFinishAnimationClip = clips->animationClips[3];
        effect->legendaryWinAnimationClip = clips->animationClips[4];
        effect->bigWinConfettiParticles = {GameObject::Create("BigWinConfetti", container)->AddComponent<platform::UiParticle>()};
        effect->massiveWinConfettiParticles = GameObject::Create("MassiveWinConfetti", container)->AddComponent<platform::UiParticle>();
        effect->legendaryWinDiamondsParticles =
            GameObject::Create("LegendaryWinDiamonds", container)->AddComponent<platform::UiParticle>();
        effect->bigWinSound = MakeClip("big_win");
        effect->bigWinFinishSound = MakeClip("big_win_finish");
        effect->massiveWinSound = MakeClip("massive_win");
        effect->massiveWinFinishSound = MakeClip("massive_win_finish");
        effect->legendaryWinSound = MakeClip("legendary_win");
        button->onClick().Subscribe([effect](platform::Unit) {
            if (effect) effect->DestroyWithAnimationWithoutDelay();
        }).AddTo(*effect);
        return effect;
    });
}

Template<KvSlotEffect> FreeSpinsEffectTemplate() {
    return Template<KvSlotEffect>::Of<KvSlotEffect>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("FreeSpinsEffect", parent);
        ui::Stretch(object);
        auto group = object->AddComponent<platform::CanvasGroup>();
        auto effect = object->AddComponent<KvSlotEffect>();
        effect->canvasGroup = group;
        effect->sound = MakeClip("free_spins_won");
        effect->customAnimationTime = 2;
        return effect;
    });
}

Template<ReceivedCompassView> CompassTemplate() {
    return Template<ReceivedCompassView>::Of<ReceivedCompassView>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Compass", parent);
        auto rect = Rect(object, {120, 120});
        auto view = object->AddComponent<ReceivedCompassView>();
        view->compassRectTransform = rect;
        view->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        return view;
    });
}

std::unique_ptr<TestMachineScene::Machine> LoadMachine() {
    auto& engine = platform::Engine::Current();
    const auto& resources = engine.Service<platform::Resources>();
    auto machine = std::make_unique<TestMachineScene::Machine>();
    machine->data = SlotConfigLoader::LoadMachine(resources, kConfigFile);
    machine->global = SlotConfigLoader::LoadGlobal(resources);
    auto& random = engine.Service<platform::Random>();
    machine->baseProvider = machine->data.MakeProvider("base", random);
    machine->freeSpinsProvider = machine->data.MakeProvider("freeSpins", random);
    machine->hitChecker = machine->data.MakeHitChecker();
    machine->store = std::make_unique<StoreStandIn>();
    machine->dialogs = std::make_unique<SceneDialogs>();
    return machine;
}

}  // namespace

void TestMachineScene::Start() { _machine->controller->Start(); }

void BuildTestMachineScene() {
    auto layers = BuildUiRoot();
    std::unique_ptr<TestMachineScene::Machine> machine;
    try {
        machine = LoadMachine();
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("The test machine cannot be built: ") + error.what());
        DialogsSpawner::ShowCriticalError(I18n::Get("ERROR_OCCURRED"));
        return;
    }
    auto* data = machine.get();
    const auto& config = *data->data.config;

    auto root = GameObject::Create("TestMachine");
    root->SetActive(false);
    auto scene = root->AddComponent<TestMachineScene>(std::move(machine));

    // The machine's screen: the reels, their overlays and the effects above them.
    auto screen = GameObject::Create("Machine", layers.canvas->gameObject().ref());
    ui::Stretch(screen);
    auto reelsObject = GameObject::Create("Reels", screen);
    ui::Stretch(reelsObject);
    auto reelsLayout = reelsObject->AddComponent<platform::HorizontalLayoutGroup>();
    reelsLayout->spacing = kReelSpacing;
    auto overlays = GameObject::Create("ReelOverlays", screen);
    ui::Stretch(overlays);
    // Hit symbols are lifted above the reels and the dimmed symbols, and pay lines drawn over them.
    auto focused = GameObject::Create("FocusedSymbols", screen);
    auto focusedRect = ui::Stretch(focused);
    auto lines = GameObject::Create("Lines", screen);
    ui::Stretch(lines);
    auto effects = GameObject::Create("Effects", screen);
    auto effectsRect = ui::Stretch(effects);

    auto stops = GameObject::Create("ReelsAnimation", root)->AddComponent<DefaultReelsAnimationController>();
    stops->lastSpecialSymbolDrawSound = MakeClip("last_special_symbol_draw");
    stops->lastSpecialSymbolX2DrawSound = MakeClip("last_special_symbol_draw_x2");

    auto uiObject = GameObject::Create("SlotUI", root);
    auto wiring = uiObject->AddComponent<CommonSlotUIConfiguration>();
    const auto reelsCount = config.ReelsCount();
    for (std::int32_t i = 0; i < reelsCount; ++i) {
        const Vector2 position{(static_cast<float>(i) - static_cast<float>(reelsCount - 1) / 2) * (kSymbolSize.x + kReelSpacing), 0};
        const auto rows = static_cast<float>(config.ReelsSizes()[static_cast<std::size_t>(i)]);
        auto reelObject = GameObject::Create("Reel_" + std::to_string(i), reelsObject);
        Rect(reelObject, {kSymbolSize.x, kSymbolSize.y * rows}, position);
        auto reel = reelObject->AddComponent<StandardReel>();
        reel->reelIndex = i;
        reel->reelStopSound = MakeClip("reel_stop");
        wiring->reels.push_back(reel);

        auto overlay = GameObject::Create("DrawEffect_" + std::to_string(i), overlays);
        Rect(overlay, {kSymbolSize.x, kSymbolSize.y * rows}, position);
        overlay->SetActive(false);
        stops->specialSymbolDrawEffectOverlayObjects.push_back({overlay, false});
    }

    scene->Board = KVSlotBoard::Build(layers.canvas->gameObject().ref());
    // Where a full board's treasure-hunt button sits: the compass flies there.
    auto treasureHunt = Rect(GameObject::Create("TreasureHunt", scene->Board.root), {120, 120}, {-880, 0});

    auto compass = GameObject::Create("CompassReceiving", root)->AddComponent<SlotsCompassReceivingAnimation>();
    compass->compassView = CompassTemplate();
    compass->container = effectsRect;
    compass->target = treasureHunt;
    compass->sound = MakeClip("compass_received");

    auto coins = GameObject::Create("CoinsParticles", screen)->AddComponent<platform::ParticleSystem>();
    wiring->symbolSize = kSymbolSize;
    wiring->symbolView = SymbolViewTemplate();
    wiring->lineHitAnimator =
        BuildPayLinePresenter(root, lines, focusedRect, reelsLayout, wiring->reels.empty() ? Ref<BaseReel>{} : wiring->reels.front(),
                         config.ReelsSizes().empty() ? 0 : config.ReelsSizes().front());
    auto scatters = GameObject::Create("ScatterHits", root)->AddComponent<KvSlotScatterHitAnimator>();
    scatters->focusedSymbolsContainer = focusedRect;
    wiring->scatterHitAnimator = scatters;
    wiring->effectsContainer = effectsRect;
    wiring->freeSpinEffect = FreeSpinsEffectTemplate();
    wiring->levelUpEffect = LevelUpEffectTemplate();
    wiring->compoundWinEffect = CompoundWinEffectTemplate();
    wiring->lineHitSound = MakeClip("line_hit");
    wiring->spinSound = MakeClip("spin");
    wiring->coinsParticles = {coins};

    auto slotUI = uiObject->AddComponent<TestMachineSlotUI>();
    slotUI->commonSlotUIConfiguration = wiring;
    slotUI->reelsAnimationController = stops;
    scene->SlotUI = slotUI;

    KVSlotController::Services services;
    services.config = data->data.config.get();
    services.globalSlotsData = &data->global;
    services.symbolsProvider = data->baseProvider.get();
    services.hitChecker = data->hitChecker.get();
    services.ui = slotUI.get();
    services.store = data->store.get();
    services.dialogs = data->dialogs.get();
    services.preferences = &platform::Engine::Current().Service<platform::Preferences>();
    data->controller = std::make_unique<TestMachineController>(services, data->freeSpinsProvider.get());
    wiring->slotController = data->controller.get();
    data->controller->Create();
    scene->Board.binder->Bind(*data->controller);

    root->SetActive(true);
}

void RegisterTestMachineScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kTestMachineSceneName)) scenes.Register(kTestMachineSceneName, BuildTestMachineScene);
}

}  // namespace game
