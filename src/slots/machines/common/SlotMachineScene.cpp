/*
 * Builds a slot machine's scene in code, in two steps around the machine's own UI and controller.
 * Begin loads the assets and lays out the screen, reels, presenters and wiring under a root that
 * stays inactive; Services gathers what a controller needs; Finish joins the UI and controller,
 * builds the board and activates the root. The scene component owns the assets, and the controller
 * and several components point into them without owning them. Objects under the screen are stacked
 * in the order they are created, so moving a creation changes what is drawn and touched on top.
 */
#include "slots/machines/common/SlotMachineScene.h"

#include <algorithm>
#include <string>

#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Preferences.h"
#include "platform/services/Resources.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/LineRenderer.h"
#include "slots/engine/SlotStoreOffers.h"
#include "slots/engine/navigator/SlotInit.h"
#include "slots/presentation/lines/KVSlotLineDrawer.h"
#include "slots/presentation/presenters/KVSlotNormalLineHitAnimator.h"
#include "slots/presentation/effects/SlotsCompassReceivingAnimation.h"
#include "slots/presentation/presenters/KvSlotClusterLineHitAnimator.h"
#include "slots/presentation/reels/FallingSymbolsReel.h"
#include "slots/presentation/reels/StandardReel.h"
#include "slots/presentation/reels/StickyReel.h"
#include "slots/presentation/symbols/KVSlotSymbolView.h"
#include "slots/presentation/ui/SlotScreenTextView.h"
#include "ui/dialogs/DialogBuilder.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/loading/LoadingScreenManager.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/UiRoot.h"
#include "ui/tutorial/TutorialScene.h"
#include "ui/windows/WindowsSpawner.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/LayoutGroup.h"
#include "ui/animations/ImagesBasedCounter.h"
#include "ui/buttons/ButtonDoubleClickListener.h"
#include "ui/animations/StringToImagesConverter.h"
#include "ui/levelup/LevelUpEffect.h"
#include "slots/presentation/stops/DefaultReelsAnimationController.h"
#include "slots/presentation/windows/KVSlotWindows.h"
#include "slots/presentation/side/SlotsBoardSideButtons.h"
#include "slots/room/SlotRoomStrip.h"

namespace game {

using platform::GameObject;
using platform::MakeClip;
using platform::Ref;
using platform::RectTransform;
using platform::Template;
using platform::Vector2;

namespace {

// Shared by the layout group, the reel positions and the touch area, which must agree for the draw
// effects and the button to lie exactly over the reels.
constexpr float kReelSpacing = 10;

// Holds no state: it forwards the controller's requests to the application's static dialog and
// loading-screen functions. The assets own it, and Services hands out a plain pointer to it.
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

// The pivot is the middle of the top edge, so a symbol hangs down from its position: moving it by
// one symbol height moves it by exactly one row. The size is captured by value because the factory
// runs long after this function has returned.
Template<KVSlotSymbolView> SymbolViewTemplate(Vector2 symbolSize) {
    return Template<KVSlotSymbolView>::Of<KVSlotSymbolView>([symbolSize](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Symbol", parent);
        Rect(object, symbolSize)->SetPivot({0.5f, 1.0f});
        auto image = object->AddComponent<platform::Image>();
        auto view = object->AddComponent<KVSlotSymbolView>();
        view->symbolImage = image;
        return view;
    });
}

// The parts share a 700-wide row: the icon spans -340 to -260, the title -230 to 70 and the
// quantity 90 to 350, which is the row's right edge. Widening one of them means moving its
// neighbours.
Template<LevelUpRewardView> LevelUpRowTemplate() {
    return Template<LevelUpRewardView>::Of<LevelUpRewardView>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("LevelUpRow", parent);
        ui::Centred(object, {700, 90});
        auto row = object->AddComponent<LevelUpRewardView>();
        auto icon = GameObject::Create("Icon", object);
        ui::Centred(icon, {80, 80}, {-300, 0});
        row->iconImage = icon->AddComponent<platform::Image>();
        row->titleText = ui::Label("Title", object, {300, 80}, {-80, 0});
        row->quantityText = ui::Label("Quantity", object, {260, 80}, {220, 0});
        row->coinsIcon = "levelup_coins";
        row->tokensIcon = "levelup_tokens";
        row->maxBetIcon = "levelup_max_bet";
        row->defaultSlotIcon = "levelup_slot";
        return row;
    });
}

// The celebration over the machine: the level's digits, the rows under them, and the button.
Template<LevelUpEffect> LevelUpEffectTemplate() {
    return Template<LevelUpEffect>::Of<LevelUpEffect>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("LevelUpEffect", parent);
        // Inactive while it is put together, so the effect does not wake before its containers,
        // sprites and button are set. The matching activation is the last step before it is
        // returned.
        object->SetActive(false);
        ui::Stretch(object);
        object->AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.7f});
        auto effect = object->AddComponent<LevelUpEffect>();
        effect->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        auto digits = GameObject::Create("LevelDigits", object);
        effect->levelDigitsContainer = ui::Centred(digits, {400, 160}, {0, 250});
        digits->AddComponent<platform::HorizontalLayoutGroup>();
        auto rows = GameObject::Create("Rewards", object);
        effect->rewardsContainer = ui::Centred(rows, {700, 360}, {0, 0});
        rows->AddComponent<platform::VerticalLayoutGroup>();
        effect->rewardView = LevelUpRowTemplate();
        // Sprites are added in digit order, so a digit is also its sprite's index: 7 is found at
        // position 7 as "level_digit_7".
        for (int digit = 0; digit <= 9; ++digit) effect->leveLUpDigitsSprites.push_back("level_digit_" + std::to_string(digit));
        effect->animationClip = platform::AnimationClip{"LevelUp", 4.0f};
        effect->levelUpSound = MakeClip("level_up");
        effect->congratulationsButton = ui::MakeButton("CongratulationsButton", object, {600, 110}, {0, -300}, "Ok");
        object->SetActive(true);
        return effect;
    });
}

// The win overlay: a tap anywhere dismisses it. The stage clips give the lengths; each stage's state
// plays one clip that runs the stage through, firing its cues and, at its end, the automatic end.
Template<CompoundWinEffect> CompoundWinEffectTemplate() {
    return Template<CompoundWinEffect>::Of<CompoundWinEffect>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("CompoundWinEffect", parent);
        ui::Stretch(object);
        object->AddComponent<platform::CanvasGroup>();
        auto dismiss = object->AddComponent<platform::Image>();
        // The image is invisible but still needed, since it gives the button a surface covering
        // the whole screen to be tapped on.
        dismiss->SetColor(platform::Color::clear());
        auto button = object->AddComponent<platform::Button>();
        auto clips = std::make_shared<platform::RuntimeAnimatorController>();
        // These five clips must stay first and in this order, because they are read back below by
        // index 0 to 4. The stage clips are appended after them.
        clips->animationClips = {{"BigWin", 1.5f}, {"BigWinFinish", 0.5f}, {"MassiveWin", 1.5f},
                                 {"MassiveWinFinish", 0.5f}, {"LegendaryWin", 2}};
        // Big, big finish; big, massive, massive finish; big, massive, legendary.
        clips->animationClips.push_back({"BigWinStage", 2,
                                         {{"PlayBigWinConfettiParticles", 0.2f},
                                          {"PlayBigWinFinishSound", 1.5f},
                                          {"DestroyWithAnimationIncludesDelay", 2}}});
        // Stage lengths are the sums of their clips. Here 1.5 for the big win, 1.5 for the massive
        // win and 0.5 for its finish make 3.5, so the massive cues begin at 1.5 and the finish
        // sound comes at 3. The big win stage is 1.5 + 0.5 = 2. Changing a clip's length means
        // shifting these cues too.
        clips->animationClips.push_back({"MassiveWinStage", 3.5f,
                                         {{"PlayBigWinConfettiParticles", 0.2f},
                                          {"PLayMassiveWinSound", 1.5f},
                                          {"PlayMassiveWinConfettiParticles", 1.6f},
                                          {"PlayMassiveWinShakeAnim", 1.6f},
                                          {"PlayMassiveWinFinishSound", 3},
                                          {"DestroyWithAnimationIncludesDelay", 3.5f}}});
        // Big 1.5, massive 1.5 and legendary 2 make 5, so the legendary cues come just after 3.
        // This stage has no finish clip, and its last cue ends the overlay.
        clips->animationClips.push_back({"LegendaryWinStage", 5,
                                         {{"PlayBigWinConfettiParticles", 0.2f},
                                          {"PLayMassiveWinSound", 1.5f},
                                          {"PlayMassiveWinConfettiParticles", 1.6f},
                                          {"PlayMassiveWinShakeAnim", 1.6f},
                                          {"PlayLegendaryWinDiamondsParticles", 3.1f},
                                          {"PlayLegendaryWinShakeAnim", 3.1f},
                                          {"DestroyWithAnimationIncludesDelay", 5}}});
        // The stage names come from the effect's own StageStateName, so the states the animator
        // knows and the names the effect uses cannot drift apart.
        clips->states = {{"Idle", ""},
                         {CompoundWinEffect::StageStateName(0), "BigWinStage"},
                         {CompoundWinEffect::StageStateName(1), "MassiveWinStage"},
                         {CompoundWinEffect::StageStateName(2), "LegendaryWinStage"}};
        auto animator = object->AddComponent<platform::Animator>(clips);
        auto container = GameObject::Create("Container", object);
        auto containerRect = ui::Stretch(container);
        auto counterObject = GameObject::Create("Counter", container);
        ui::Centred(counterObject, {800, 160});
        auto converter = counterObject->AddComponent<StringToImagesConverter>();
        // Covers each character a formatted amount may contain, separators and the space included.
        // The sprite name is the prefix plus the character itself, so '7' maps to "win_digit_7"
        // and a comma to "win_digit_,".
        for (const char c : std::string("0123456789,. "))
            converter->charactersConfiguration.push_back({static_cast<char16_t>(c), std::string("win_digit_") + c});
        auto counter = counterObject->AddComponent<ImagesBasedCounter>();
        counter->stringToImagesConverter = converter;

        auto effect = object->AddComponent<CompoundWinEffect>();
        effect->counter = counter;
        effect->container = containerRect;
        effect->animator = animator;
        // Copies taken by position from the first five entries of the list above.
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
        // The subscription is tied to the effect, and the handler checks its reference as well, so
        // a tap arriving once the effect is gone does nothing.
        button->onClick().Subscribe([effect](platform::Unit) {
            if (effect) effect->DestroyWithAnimationWithoutDelay();
        }).AddTo(*effect);
        return effect;
    });
}

// No animation clip is set here, and the effect's length is given directly as 2.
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

// The view gets its own rect, so that the receiving animation can move it. Its 120 by 120 size
// matches the target that Finish places on the board.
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

// The reels side by side, as tall as the tallest; centred on the screen as the reels are.
Vector2 ReelsArea(const BaseSlotConfig& config, Vector2 symbol) {
    // Five reels of 200 by 200 symbols with 3 rows give 5 * 200 + 4 * 10 = 1040 by 600. The max
    // keeps the gaps at 0 for no reels, where the width would otherwise be -10.
    const auto reels = static_cast<float>(config.ReelsCount());
    std::int32_t rows = 0;
    for (const auto size : config.ReelsSizes()) rows = std::max(rows, size);
    return {reels * symbol.x + std::max(0.0f, reels - 1) * kReelSpacing, symbol.y * static_cast<float>(rows)};
}

// Anything thrown on the way leaves through the unique_ptr, so half-loaded assets are released and
// Begin reports the error.
std::unique_ptr<SlotMachineAssets> LoadAssets(const SlotMachineSceneSettings& settings) {
    auto& engine = platform::Engine::Current();
    const auto& resources = engine.Service<platform::Resources>();
    auto assets = std::make_unique<SlotMachineAssets>();
    // The machine's kind is passed only if it has a create function; otherwise the loader gets a
    // null pointer.
    assets->data = SlotConfigLoader::LoadMachine(resources, settings.configFile, settings.kind.create ? &settings.kind : nullptr);
    assets->global = SlotConfigLoader::LoadGlobal(resources);
    auto& random = engine.Service<platform::Random>();
    assets->baseProvider = assets->data.MakeProvider("base", random);
    // An empty setting leaves the free-spins provider null, so code using it must allow for
    // machines without one.
    if (!settings.freeSpinsProvider.empty()) assets->freeSpinsProvider = assets->data.MakeProvider(settings.freeSpinsProvider, random);
    assets->hitChecker = assets->data.MakeHitChecker();
    assets->store = SlotStoreOffers::Make();
    assets->dialogs = std::make_unique<SceneDialogs>();
    return assets;
}

}  // namespace

// Gives code outside the anonymous namespace the same level-up template that Begin puts into the
// wiring.
Template<LevelUpEffect> MachineLevelUpEffectTemplate() { return LevelUpEffectTemplate(); }

// Builds the presenter for hits along pay lines together with the drawer it uses. The drawer keeps
// its lines in the given container, and the presenter lifts hit symbols into the focused one and
// dims the rest.
Ref<KVSlotLineHitAnimator> BuildPayLinePresenter(const Ref<GameObject>& root, const Ref<GameObject>& lines,
                                                 const Ref<RectTransform>& focused,
                                                 const Ref<platform::HorizontalLayoutGroup>& reelsLayout,
                                                 const Ref<BaseReel>& firstReel, std::int32_t rowsOfFirstReel) {
    // One line object is made up front, and its renderer is handed to the drawer.
    auto lineTemplate = GameObject::Create("PayLine", lines);
    Rect(lineTemplate, {0, 0});
    auto lineRenderer = lineTemplate->AddComponent<platform::LineRenderer>();
    lineRenderer->widthMultiplier = 8;

    auto drawerObject = GameObject::Create("LineDrawer", root);
    // Inactive until its renderer, containers and position are set, so it cannot wake half
    // configured.
    drawerObject->SetActive(false);
    auto drawer = drawerObject->AddComponent<KVSlotLineDrawer>();
    drawer->lineRenderer = lineRenderer;
    drawer->linesContainer = lines;
    drawer->reelsContainer = reelsLayout;
    // The line position is taken from the first reel and its row count. With no reel, or a reel
    // without a rect, the renderer stays where it was created.
    if (auto reelRect = firstReel ? firstReel->gameObject().GetComponent<RectTransform>() : Ref<RectTransform>{})
        drawer->UpdateLineRendererPosition(*reelRect, rowsOfFirstReel);
    drawerObject->SetActive(true);

    auto presenter = GameObject::Create("LineHits", root)->AddComponent<KVSlotNormalLineHitAnimator>();
    presenter->dimNotAnimatedSymbols = true;
    presenter->slotLineDrawer = drawer;
    presenter->focusedSymbolsContainer = focused;
    return presenter;
}


// The controller arrives in Finish, so a scene that was never finished starts nothing. Finish has
// already called its Create by then.
void SlotMachineScene::Start() {
    if (_assets->controller) _assets->controller->Start();
}

// Returns nothing if the assets cannot be loaded, after logging the reason and showing the player
// a general error. On success the caller makes its UI and controller from the returned parts and
// must then call Finish, since the root is still inactive.
std::optional<SlotMachineSceneParts> SlotMachineSceneBuilder::Begin(const SlotMachineSceneSettings& settings) {
    // First of all: it takes down the loading screen that brought the player here.
    GameObject::Create("SlotInit")->AddComponent<SlotInit>();
    auto layers = BuildUiRoot();
    std::unique_ptr<SlotMachineAssets> assets;
    try {
        assets = LoadAssets(settings);
    } catch (const std::exception& error) {
        platform::Log::Error("The " + settings.name + " machine cannot be built: " + error.what());
        DialogsSpawner::ShowCriticalError(I18n::Get("ERROR_OCCURRED"));
        return std::nullopt;
    }
    const auto& config = *assets->data.config;

    SlotMachineSceneParts parts;
    parts.root = GameObject::Create(settings.name);
    // Holds back what is created under this root until Finish. The screen and its reels hang from
    // the canvas instead and are not covered by this.
    parts.root->SetActive(false);
    // Moving the pointer does not move the assets themselves, so the config reference taken above
    // stays valid.
    parts.scene = parts.root->AddComponent<SlotMachineScene>(std::move(assets));
    parts.canvas = layers.canvas->gameObject().ref();
    // Before the board, whose double-click listener asks after the tutorial when it wakes.
    BuildTutorialsManager(parts.canvas);

    // The machine's screen: the reels, their overlays and the effects above them.
    parts.screen = GameObject::Create("Machine", parts.canvas);
    ui::Stretch(parts.screen);
    auto reelsObject = GameObject::Create("Reels", parts.screen);
    ui::Stretch(reelsObject);
    auto reelsLayout = reelsObject->AddComponent<platform::HorizontalLayoutGroup>();
    reelsLayout->spacing = kReelSpacing;
    // Created between the reels and their draw effects, so sticky symbols lie over the reels and
    // under the effects. It stays empty for machines without sticky reels.
    if (settings.stickyReels) parts.stickyOverlay = ui::Stretch(GameObject::Create("StickyOverlay", parts.screen));
    auto overlays = GameObject::Create("ReelOverlays", parts.screen);
    ui::Stretch(overlays);
    // Hit symbols are lifted above the reels and the dimmed symbols, and pay lines drawn over them.
    auto focused = GameObject::Create("FocusedSymbols", parts.screen);
    auto focusedRect = ui::Stretch(focused);
    auto lines = GameObject::Create("Lines", parts.screen);
    ui::Stretch(lines);
    // Above the reels, whose symbol pictures would take its touches, and below the effects (the win
    // overlay dismissed by a tap) and all that is made later (the board, a machine's own buttons), so
    // it takes no touch meant for them.
    auto screenButton = GameObject::Create("ScreenButton", parts.screen);
    // Only as large as the reels, so taps beside them do not reach the spin button.
    Rect(screenButton, ReelsArea(config, settings.symbolSize));
    screenButton->AddComponent<platform::Image>()->SetColor(platform::Color::clear());
    parts.screenSpinButton = screenButton->AddComponent<platform::Button>();
    screenButton->AddComponent<ButtonDoubleClickListener>();
    auto effects = GameObject::Create("Effects", parts.screen);
    auto effectsRect = ui::Stretch(effects);

    // Created for every machine, falling reels included, because the loop below registers each
    // reel's draw effect with it.
    parts.stops = GameObject::Create("ReelsAnimation", parts.root)->AddComponent<DefaultReelsAnimationController>();
    parts.stops->lastSpecialSymbolDrawSound = MakeClip("last_special_symbol_draw");
    parts.stops->lastSpecialSymbolX2DrawSound = MakeClip("last_special_symbol_draw_x2");
    if (settings.fallingReels)
        parts.fallingStops = GameObject::Create("FallingReelsAnimation", parts.root)->AddComponent<FallingSymbolsReelAnimationController>();

    parts.uiObject = GameObject::Create("SlotUI", parts.root);
    // The wiring collects the reels, templates and sounds for the machine's UI, which receives it
    // in Finish.
    parts.wiring = parts.uiObject->AddComponent<CommonSlotUIConfiguration>();
    const auto reelsCount = config.ReelsCount();
    const Vector2 symbol = settings.symbolSize;
    for (std::int32_t i = 0; i < reelsCount; ++i) {
        // Centres the row of reels on 0. With five reels 200 wide the step is 210, so they stand
        // at -420, -210, 0, 210 and 420; with four they stand at -315, -105, 105 and 315.
        const Vector2 position{(static_cast<float>(i) - static_cast<float>(reelsCount - 1) / 2) * (symbol.x + kReelSpacing), 0};
        const auto rows = static_cast<float>(config.ReelsSizes()[static_cast<std::size_t>(i)]);
        auto reelObject = GameObject::Create("Reel_" + std::to_string(i), reelsObject);
        // Each reel is as tall as its own rows, so reels of different heights share a middle line,
        // not a top edge.
        Rect(reelObject, {symbol.x, symbol.y * rows}, position);
        Ref<BaseReel> reel;
        // Tested before the sticky setting, so a machine with both set gets falling reels.
        if (settings.fallingReels) {
            auto falling = reelObject->AddComponent<FallingSymbolsReel>();
            // Points into the assets owned by the scene, so the reel must not use it after the
            // scene is gone.
            falling->slotConfig = &config;
            falling->symbolsFallingSounds = {MakeClip("symbol_fall_1"), MakeClip("symbol_fall_2")};
            falling->symbolDestroySounds = {MakeClip("symbol_destroy")};
            reel = falling;
        } else if (settings.stickyReels) {
            auto sticky = reelObject->AddComponent<StickyReel>();
            sticky->reelsOverlay = parts.stickyOverlay;
            sticky->reelStopSound = MakeClip("reel_stop");
            reel = sticky;
        } else {
            auto standard = reelObject->AddComponent<StandardReel>();
            standard->reelStopSound = MakeClip("reel_stop");
            reel = standard;
        }
        // The index equals the reel's place in the wiring list and that of its draw effect, since
        // all three are set in the same pass.
        reel->reelIndex = i;
        parts.wiring->reels.push_back(reel);

        auto overlay = GameObject::Create("DrawEffect_" + std::to_string(i), overlays);
        // Same size and position as the reel, so the effect frames exactly that reel.
        Rect(overlay, {symbol.x, symbol.y * rows}, position);
        overlay->SetActive(false);
        parts.stops->specialSymbolDrawEffectOverlayObjects.push_back({overlay, false});
    }

    auto compass = GameObject::Create("CompassReceiving", parts.root)->AddComponent<SlotsCompassReceivingAnimation>();
    // Kept in the parts because its target does not exist until Finish has built the board.
    parts.compass = compass;
    compass->compassView = CompassTemplate();
    compass->container = effectsRect;
    compass->sound = MakeClip("compass_received");

    // Created after the effects layer on the same screen, so the coins lie above it.
    auto coins = GameObject::Create("CoinsParticles", parts.screen)->AddComponent<platform::ParticleSystem>();
    parts.wiring->symbolSize = symbol;
    parts.wiring->symbolView = SymbolViewTemplate(symbol);
    // The presenter follows from the hit checker the configuration produced, not from a scene
    // setting, so the way hits are shown always matches the way they are found.
    if (dynamic_cast<const ClusterLineHitChecker*>(parts.Assets().hitChecker.get())) {
        // Clusters draw no line: their views play their own hit where they lie.
        auto clusters = GameObject::Create("ClusterHits", parts.root)->AddComponent<KvSlotClusterLineHitAnimator>();
        clusters->configuration = &config;
        parts.wiring->lineHitAnimator = clusters;
    } else {
        // Without reels or sizes an empty reference and 0 rows are passed, rather than reading the
        // front of an empty list.
        parts.wiring->lineHitAnimator = BuildPayLinePresenter(
            parts.root, lines, focusedRect, reelsLayout, parts.wiring->reels.empty() ? Ref<BaseReel>{} : parts.wiring->reels.front(),
            config.ReelsSizes().empty() ? 0 : config.ReelsSizes().front());
    }
    auto scatters = GameObject::Create("ScatterHits", parts.root)->AddComponent<KvSlotScatterHitAnimator>();
    // Scatter hits are lifted into the same layer as pay-line hits, above the reels.
    scatters->focusedSymbolsContainer = focusedRect;
    parts.wiring->scatterHitAnimator = scatters;
    parts.wiring->effectsContainer = effectsRect;
    parts.wiring->freeSpinEffect = FreeSpinsEffectTemplate();
    parts.wiring->levelUpEffect = LevelUpEffectTemplate();
    parts.wiring->compoundWinEffect = CompoundWinEffectTemplate();
    parts.wiring->lineHitSound = MakeClip("line_hit");
    parts.wiring->spinSound = MakeClip("spin");
    parts.wiring->coinsParticles = {coins};
    return parts;
}

// Call after Begin and before Finish, as the controller built from this is what Finish takes.
// Apart from the UI and the engine's preferences, the pointers lead into the scene's assets, so
// the controller must not outlive the scene. The symbols provider is the base one.
KVSlotController::Services SlotMachineSceneBuilder::Services(const SlotMachineSceneParts& parts, BaseSlotUI& ui) {
    auto& assets = parts.Assets();
    KVSlotController::Services services;
    services.config = assets.data.config.get();
    services.globalSlotsData = &assets.global;
    services.symbolsProvider = assets.baseProvider.get();
    services.hitChecker = assets.hitChecker.get();
    services.ui = &ui;
    services.store = assets.store.get();
    services.dialogs = assets.dialogs.get();
    services.tutorial = &assets.tutorial;
    services.preferences = &platform::Engine::Current().Service<platform::Preferences>();
    return services;
}

// The order matters: the UI and controller are joined first, then the controller is created, then
// the board is built and bound to it, and the root wakes last.
void SlotMachineSceneBuilder::Finish(SlotMachineSceneParts& parts, const Ref<BaseSlotUI>& ui,
                                     std::unique_ptr<KVSlotController> controller) {
    auto& assets = parts.Assets();
    ui->commonSlotUIConfiguration = parts.wiring;
    parts.scene->SlotUI = ui;
    // Ownership passes to the assets here. The wiring and the tap handlers below keep plain
    // pointers to the same controller.
    assets.controller = std::move(controller);
    parts.wiring->slotController = assets.controller.get();
    // Runs once the wiring and the scene know the UI and the controller, and before the board is
    // bound to it.
    assets.controller->Create();
    parts.scene->Board = KVSlotBoard::Build(parts.canvas);
    // A board may come without a bet screen, and a bet screen without one of its buttons, so both
    // are checked before the tutorial is attached.
    if (auto bets = parts.scene->Board.betScreen) {
        for (const auto& button : {bets->IncreaseBetButton(), bets->DecreaseBetButton()})
            if (button) button->tutorial = &assets.tutorial;
    }
    // Where a full board's treasure-hunt button sits: the compass flies there.
    auto treasureHunt = GameObject::Create("TreasureHunt", parts.scene->Board.root);
    // The target lies near the left edge, 880 from the centre. The same object goes to the side
    // buttons below, so the compass ends its flight on the button itself.
    parts.compass->target = Rect(treasureHunt, {120, 120}, {-880, 0});
    parts.scene->Board.binder->Bind(*assets.controller);
    // The info and bonus-purchase buttons and the windows the board opens.
    KVSlotWindows::Build(parts.scene->Board.root, *ui, *assets.data.config, assets.hitChecker.get())
        ->Bind(*assets.controller, *parts.scene->Board.binder, *ui, assets.global);
    // The side buttons (the treasure hunt where the compass flies, the tournaments, the spin box) and
    // the players at the same machine.
    SlotsBoardSideButtons::Build(parts.scene->Board.root, treasureHunt, ui);
    SlotRoomStrip::Build(parts.canvas, ui, assets.data.config->SlotData().id);
    parts.screen->AddComponent<SlotScreenTextView>(ui, std::vector{parts.wiring->lineHitAnimator});
    parts.scene->screenSpinButton = parts.screenSpinButton;
    // Captured as a plain pointer by both tap handlers. Their subscriptions are tied to the
    // button, so they end with it.
    auto* spins = assets.controller.get();
    parts.screenSpinButton->onClick()
        .Subscribe([spins](platform::Unit) { spins->OnScreenTapped(); })
        .AddTo(*parts.screenSpinButton);
    // Relies on the listener that Begin added to the same object as the button.
    parts.screenSpinButton->GetComponent<ButtonDoubleClickListener>()
        ->OnDoubleClick()
        .Subscribe([spins](platform::Unit) { spins->OnScreenDoubleTapped(); })
        .AddTo(*parts.screenSpinButton);
    // Last of all, so the components under the root wake with their references already filled in.
    parts.root->SetActive(true);
}

// Without a tutorials manager the answer is false, so the controller can ask at any time, even in
// a scene that has none.
bool TutorialsManagerSlotTutorial::GameTutorialAvailable() const {
    return TutorialsManager::instanceExists() && TutorialsManager::instance()->GameTutorialAvailable();
}

// Checks for the manager first as well, so no bet increase is reported when there is no tutorial.
bool TutorialsManagerSlotTutorial::GameTutorialSlotBetIncreased() const {
    return TutorialsManager::instanceExists() && TutorialsManager::instance()->GameTutorialSlotBetIncreased();
}

// Gives an empty layer whose origin is the top-left corner of the first reel, so things on it can
// be placed by reel and row. It is created after the screen's existing children and so lies above
// them. Begin must have run, since the reels are read from the wiring.
Ref<RectTransform> SlotMachineSceneBuilder::OverReelsLayer(const SlotMachineSceneParts& parts, const std::string& name) {
    auto layer = ui::Centred(GameObject::Create(name, parts.screen), {0, 0});
    layer->SetPivot({0, 1});
    const auto& reels = parts.wiring->reels;
    // With no reels to measure, the layer stays at the centre of the screen.
    if (reels.empty()) return layer;
    const auto first = reels.front()->gameObject().GetComponent<RectTransform>();
    // Reels are centred on their position, so half the width and half the height lead to the
    // corner: a first reel at -420, 200 wide and 600 tall, gives (-520, 300).
    layer->SetAnchoredPosition({first->anchoredPosition().x - first->sizeDelta().x / 2, first->sizeDelta().y / 2});
    return layer;
}

}  // namespace game
