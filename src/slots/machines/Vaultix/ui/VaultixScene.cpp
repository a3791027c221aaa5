/*
 * Assembles the machine's object tree in code and wires its components together by filling their
 * public fields. BuildVaultixScene lets the common builder load the configuration and make the
 * frame, adds the parts peculiar to this machine through the helpers above it, and then hands the
 * interface and a new controller to Finish. Helpers that return a template only store a recipe,
 * run for each instance, while the others create their objects at once. Order matters: symbol
 * views are registered and the interface's fields filled before Finish, and the screen fade exists
 * before the bonus screen that refers to it.
 */
#include "slots/machines/Vaultix/ui/VaultixScene.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/ParticleSystem.h"
#include "slots/machines/Vaultix/VaultixSlotController.h"
#include "slots/machines/Vaultix/ui/VaultixSlotUI.h"
#include "slots/machines/Vaultix/ui/VaultixSymbolView.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"
#include "slots/presentation/transition/KvSlotDefaultScreenTransition.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// Becomes the bonus effect's customAnimationTime, so the effect's length is set here and not by a
// clip.
constexpr float kBonusEffectLength = 2;
// Shared by the bonus and the normal scenery clip, so the change takes equally long in both
// directions.
constexpr float kSceneryClipLength = 1.5f;

// Makes a centred picture that ignores the pointer, so a decorative image laid over a button does
// not swallow its clicks.
Ref<platform::Image> Picture(const Ref<GameObject>& parent, const std::string& name, const std::string& sprite,
                             platform::Vector2 size, platform::Vector2 offset = {}) {
    auto object = GameObject::Create(name, parent);
    ui::Centred(object, size, offset);
    auto image = object->AddComponent<platform::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(false);
    return image;
}

// One symbol's own view: the symbol's picture as the view's first child.
platform::Template<KVSlotSymbolView> SymbolTemplate(platform::Vector2 size, const std::string& sprite) {
    // Size and sprite are captured by value because the template is kept and run long after the
    // caller's loop variables are gone.
    return platform::Template<KVSlotSymbolView>::Of<VaultixSymbolView>([size, sprite](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Symbol", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetPivot({0.5f, 1.0f});
        auto picture = Picture(object, "Picture", sprite, size);
        auto view = object->AddComponent<VaultixSymbolView>();
        // The view is told which image is its own; a view built without this line would have no
        // picture to work on.
        view->symbolImage = picture;
        return view;
    });
}

// The effect stretches over its parent and carries its own canvas group, so title and effect can
// be faded as one.
platform::Template<KvSlotEffect> BonusEffect() {
    return platform::Template<KvSlotEffect>::Of<KvSlotEffect>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("VaultixBonusEffect", parent);
        ui::Stretch(object);
        ui::Label("VaultixBonusEffectTitle", object, {600, 160}, {}, ui::Key("VAULTIX_BONUS"));
        auto effect = object->AddComponent<KvSlotEffect>();
        effect->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        effect->sound = platform::MakeClip("vaultix_bonus_hit");
        effect->customAnimationTime = kBonusEffectLength;
        return effect;
    });
}

// Builds the multiplier badge and returns it, while its text comes back through label, which the
// caller binds to a separate field of the interface. The text starts empty and the object
// inactive, so nothing shows until a value has been set and the badge switched on.
Ref<KVSlotMultiplierIndicator> Badge(const Ref<GameObject>& screen, Ref<platform::Text>& label) {
    auto object = GameObject::Create("FreeSpinsMultiplier", screen);
    auto rect = ui::Centred(object, {200, 140}, {360, 330});
    auto badge = object->AddComponent<KVSlotMultiplierIndicator>();
    badge->multiplierImage = object->AddComponent<platform::Image>();
    badge->multiplierImage->SetSprite("Slots/Vaultix/multiplier");
    label = ui::Label("FreeSpinsMultiplierValue", object, {200, 140}, {}, "");
    badge->canvasGroup = object->AddComponent<platform::CanvasGroup>();
    badge->lineHitAnimation = object->AddComponent<KvSlotRewardMultiplierLineHitAnimation>();
    // The hit animation moves the badge's own rect, and so the number inside it as well.
    badge->lineHitAnimation->animationObject = rect;
    badge->particles = GameObject::Create("FreeSpinsMultiplierParticles", object)->AddComponent<platform::ParticleSystem>();
    object->SetActive(false);
    return badge;
}

// Recipe for the belt's repeated images. The width given here is what VaultixCaseManager measures
// to space its tiles: 160 on a belt of 1600 yields twelve tiles, from index -1 to 10.
platform::Template<platform::Image> ImageTemplate(const std::string& name, platform::Vector2 size, const std::string& sprite) {
    return platform::Template<platform::Image>::Of<platform::Image>([name, size, sprite](const Ref<GameObject>& parent) {
        auto object = GameObject::Create(name, parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(size);
        auto image = object->AddComponent<platform::Image>();
        image->SetSprite(sprite);
        image->SetRaycastTarget(false);
        return image;
    });
}

// Builds the hidden bonus screen with its case screen, belt and button, and joins them through the
// fields of VaultixBonusGameUI. The machineFade passed in must already exist, since the scenery
// change keeps a reference to it.
Ref<VaultixBonusGameUI> BonusScreen(const Ref<GameObject>& canvas, const Ref<GameObject>& root,
                                    const Ref<KvSlotDefaultScreenTransition>& machineFade) {
    auto object = GameObject::Create("VaultixBonusGame", canvas);
    ui::Stretch(object);
    // Deactivated before any component is added, so that the bonus screen and the belt wake only
    // after all the fields below are filled. Moving this to the end would let them wake with empty
    // references.
    object->SetActive(false);
    auto bonus = object->AddComponent<VaultixBonusGameUI>();

    // The scenery change and its animator sit on the root, not on the bonus object, which is
    // inactive between bonuses and could not run them then.
    auto scenery = root->AddComponent<VaultixBackgroundTransition>();
    auto clips = std::make_shared<platform::RuntimeAnimatorController>();
    scenery->bonusBackgroundAnimClip = {"vaultix_bonus_background", kSceneryClipLength};
    scenery->normalBackgroundAnimClip = {"vaultix_normal_background", kSceneryClipLength};
    clips->animationClips = {scenery->bonusBackgroundAnimClip, scenery->normalBackgroundAnimClip};
    // Each state has the same name as its clip. A clip renamed above must be renamed here too, or
    // its state will refer to a clip that is not in the list.
    clips->states = {{"vaultix_bonus_background", "vaultix_bonus_background"},
                     {"vaultix_normal_background", "vaultix_normal_background"}};
    scenery->animator = root->AddComponent<platform::Animator>(clips);
    scenery->defaultScreenTransition = machineFade;
    bonus->backgroundTransition = scenery;

    Picture(object, "BonusBackground", "Slots/Vaultix/bonus_background", {1920, 1080});
    auto screenObject = GameObject::Create("CaseScreen", object);
    ui::Centred(screenObject, {700, 300}, {0, 260});
    auto screen = screenObject->AddComponent<VaultixBonusGameScreenController>();
    screen->grayScreenSprite = "Slots/Vaultix/screen_gray";
    screen->blueScreenSprite = "Slots/Vaultix/screen_blue";
    screen->yellowScreenSprite = "Slots/Vaultix/screen_yellow";
    screen->pinkScreenSprite = "Slots/Vaultix/screen_pink";
    screen->screenBackground = screenObject->AddComponent<platform::Image>();
    // Gray is the resting look, and also the colour used for a drawn value that has no entry.
    screen->screenBackground->SetSprite(screen->grayScreenSprite);
    screen->rewardText = ui::Label("RewardText", screenObject, {640, 150}, {0, 40}, "");
    screen->subtitleText = ui::Label("SubtitleText", screenObject, {640, 80}, {0, -90}, "");
    auto choice = GameObject::Create("ChoiceScreen", screenObject);
    screen->choiceScreen = ui::Centred(choice, {640, 260});
    ui::Label("ChoiceTitle", choice, {640, 120}, {}, ui::Key("VAULTIX_CHOOSE_CASE"));
    // Hidden at first; the choice title belongs only to the wait for the "Open" button.
    choice->SetActive(false);
    bonus->screenController = screen;

    auto beltObject = GameObject::Create("ConveyorBelt", object);
    ui::Centred(beltObject, {1600, 260}, {0, -80});
    auto belt = beltObject->AddComponent<VaultixCaseManager>();
    belt->conveyorBeltTileContainer = ui::Centred(GameObject::Create("BeltTiles", beltObject), {1600, 60}, {0, -110});
    belt->conveyorBeltTileView = ImageTemplate("BeltTile", {160, 60}, "Slots/Vaultix/belt_tile");
    auto shadows = GameObject::Create("CaseShadows", beltObject);
    belt->caseShadowsContainer = ui::Centred(shadows, {1600, 220});
    // One group covers all shadow copies, so they fade together without touching the tint of each.
    // It starts at zero, and the screen controller receives the same group to change it.
    auto shadowsGroup = shadows->AddComponent<platform::CanvasGroup>();
    shadowsGroup->SetAlpha(0);
    screen->caseShadowsGroup = shadowsGroup;
    belt->casesContainer = ui::Centred(GameObject::Create("Cases", beltObject), {1600, 220});
    // Cases start with the tier 1 picture, which suits the first case of every bonus; later tiers
    // replace it through ChangeCaseSprite.
    belt->caseView = ImageTemplate("Case", {200, 200}, "Slots/Vaultix/case_tier1");
    // At 600 units a second and 260 between cases, about 2.3 cases pass the centre each second.
    // The 200-wide pictures leave gaps of 60.
    belt->conveyorBeltSpeed = 600;
    belt->caseSpacing = 260;
    bonus->caseManager = belt;
    bonus->tier1CaseSprite = "Slots/Vaultix/case_tier1";
    bonus->tier2CaseSprite = "Slots/Vaultix/case_tier2";
    bonus->tier3CaseSprite = "Slots/Vaultix/case_tier3";

    // The flicker slows down: 0.05 s between the first ticks, 0.25 s before the last.
    bonus->drawAnimationSpeedByTime = platform::AnimationCurve({{0, 0.05f, 0, 0}, {1, 0.25f, 0.2f, 0}});
    auto buttons = GameObject::Create("ChoiceButtons", object);
    bonus->choiceButtonsGroup = ui::Centred(buttons, {400, 140}, {0, -140});
    bonus->choiceButtonsGroup->SetAnchoredPosition({0, -140});
    bonus->openButton = ui::MakeButton("Open", buttons, {300, 110}, {}, ui::Key("VAULTIX_OPEN"));
    bonus->conveyorBeltSound = platform::MakeClip("vaultix_conveyor_belt");
    bonus->conveyorBeltVolume = 0.6f;
    bonus->bonusGameStartSound = platform::MakeClip("vaultix_bonus_start");
    bonus->buttonsSlideSound = platform::MakeClip("vaultix_buttons_slide");
    bonus->lineHitSound = platform::MakeClip("vaultix_case_result");
    bonus->tickSound = platform::MakeClip("vaultix_tick");
    return bonus;
}

// Builds the partner window, inactive from the start so that its component does not wake before
// its fields are set. The address is only stored in the window here.
Ref<VaultixWebsiteWindow> WebsiteWindow(const Ref<GameObject>& canvas, const std::string& address) {
    auto object = GameObject::Create("VaultixWebsiteWindow", canvas);
    object->SetActive(false);
    ui::Stretch(object);
    auto panel = GameObject::Create("Content", object);
    auto content = ui::Centred(panel, {700, 420}, {0, 0});
    panel->AddComponent<platform::Image>()->SetSprite("Slots/Vaultix/website_window");
    ui::Label("Title", panel, {640, 120}, {0, 110}, ui::Key("VAULTIX_WEBSITE_TITLE"));
    auto window = object->AddComponent<VaultixWebsiteWindow>();
    // The inner panel is the content, while the window component sits on the stretched outer
    // object.
    window->contentWindow = content;
    window->windowAnimationType = BaseWindowScript::WindowAnimationType::SIMPLE;
    window->visitButton = ui::MakeButton("VisitButton", panel, {300, 100}, {0, -110}, ui::Key("VAULTIX_VISIT"));
    window->partnerVisitAddress = address;
    return window;
}

}  // namespace

// Builds the scene from the machine's configuration file. If the common builder cannot begin,
// nothing of this machine is added.
void BuildVaultixScene() {
    SlotMachineSceneSettings settings{kVaultixSceneName, kVaultixConfigFile, MachineConfigKind::Of<VaultixConfiguration>(),
                                      VaultixConfiguration::FreeSpinsProvider};
    // Must be set before Begin, which receives the settings; the symbol templates and the screen
    // lights reuse the same size.
    settings.symbolSize = {150, 120};
    const auto size = settings.symbolSize;
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    if (!parts) return;
    // The cast relies on the configuration kind named in the settings above; change one and the
    // other must follow.
    const auto& config = static_cast<const VaultixConfiguration&>(*parts->Assets().data.config);
    auto& templates = SymbolViewTemplates::Current();
    // Only symbols that name an override view get a template here, registered under that name.
    // They must be in place before Finish.
    for (const auto& symbol : config.Symbols())
        if (!symbol->overrideSymbolView.empty()) templates.Register(symbol->overrideSymbolView, SymbolTemplate(size, symbol->image));

    auto ui = parts->uiObject->AddComponent<VaultixSlotUI>();
    ui->reelsAnimationController = parts->stops;
    ui->bonusGameEffect = BonusEffect();
    ui->bonusGameBackgroundMusic = platform::MakeClip("vaultix_bonus_music");
    ui->coinsMultiplier = Badge(parts->screen, ui->coinsMultiplierText);
    // Covers the 5 × 5 grid with a margin of 20 on each side: 150 × 5 + 40 = 790 wide and 120 × 5
    // + 40 = 640 high. It starts fully transparent.
    auto lights = Picture(parts->screen, "ScreenLights", "Slots/Vaultix/screen_lights", {size.x * 5 + 40, size.y * 5 + 40});
    lights->SetColor(platform::Color{1, 1, 1, 0});
    ui->screenLightsImage = lights;

    auto fade = parts->screen->AddComponent<KvSlotDefaultScreenTransition>();
    fade->machineCanvasGroup = parts->screen->GetComponent<platform::CanvasGroup>();
    // An existing canvas group is reused, and one is added only when the screen has none, so the
    // fade acts on the same group as any other code that fades the screen.
    if (!fade->machineCanvasGroup) fade->machineCanvasGroup = parts->screen->AddComponent<platform::CanvasGroup>();
    fade->transitionDuration = 1;
    ui->bonusGameUI = BonusScreen(parts->canvas, parts->root, fade);

    // Without a partner home page neither the window nor its button is created and both fields
    // stay unset, so code that uses them has to check first. The window is given the visit
    // address, which is a separate value from the home page tested here.
    if (!config.PartnerHomePage().empty()) {
        ui->websiteWindow = WebsiteWindow(parts->canvas, config.PartnerVisitAddress());
        ui->partnerButton = ui::MakeButton("PartnerButton", parts->screen, {240, 100}, {540, 330}, ui::Key("VAULTIX_PARTNER"));
    }
    // The controller takes the free-spins provider as a plain pointer, so the loaded assets keep
    // ownership and must outlive it.
    auto controller = std::make_unique<VaultixSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                              parts->Assets().freeSpinsProvider.get(),
                                                              platform::Engine::Current().Service<platform::Random>());
    // Ownership of the controller passes to Finish, so the local pointer is empty afterwards.
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    // Set last, because it is read from the scene object after Finish has completed it.
    fade->boardVisibilityController = parts->scene->Board.visibility;
}

// Calling this again leaves the first registration in place. Only the function is handed over; no
// object is built here.
void RegisterVaultixScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kVaultixSceneName)) scenes.Register(kVaultixSceneName, BuildVaultixScene);
}

}  // namespace game
