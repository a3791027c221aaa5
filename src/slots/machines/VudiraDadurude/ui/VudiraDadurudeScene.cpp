/*
 * Builds the machine's scene in code: the common machine parts come from SlotMachineSceneBuilder,
 * and the jackpot progress, hit effects, screen fade and gift bonus screen are added to them.
 * Effects, gifts and belts are templates, builders that run when a copy is instantiated, and the
 * belt template carries the gift template inside it. Fields are filled after AddComponent, so the
 * order of creating, filling and waking objects matters. BuildVudiraDadurudeScene joins it all to
 * the controller and runs when the registered scene name is loaded.
 */
#include "slots/machines/VudiraDadurude/ui/VudiraDadurudeScene.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/RawImage.h"
#include "slots/machines/VudiraDadurude/VudiraDadurudeSlotController.h"
#include "slots/machines/VudiraDadurude/ui/VudiraDadurudeSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

constexpr const char* kPictures = "Slots/VudiraDadurude/";

platform::Template<KvSlotEffect> Effect(const std::string& name, const std::string& key, const std::string& sound) {
    // The strings are captured by value: the builder runs later, when Effect has returned and its
    // arguments may be gone.
    return platform::Template<KvSlotEffect>::Of<KvSlotEffect>([name, key, sound](const Ref<GameObject>& parent) {
        auto object = GameObject::Create(name, parent);
        ui::Stretch(object);
        ui::Label(name + "Title", object, {700, 160}, {}, ui::Key(key));
        auto effect = object->AddComponent<KvSlotEffect>();
        effect->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        effect->sound = platform::MakeClip(sound);
        effect->customAnimationTime = 2.5f;
        return effect;
    });
}

Ref<VudiraDadurudeJackpotProgress> MachineProgress(const Ref<GameObject>& screen, std::int32_t required) {
    auto object = GameObject::Create("JackpotProgress", screen);
    ui::Centred(object, {600, 110}, {0, 340});
    auto progress = object->AddComponent<VudiraDadurudeJackpotProgress>();
    progress->progressType = JackpotProgressType::NORMAL;
    auto picture = GameObject::Create("JackpotProgressImage", object);
    ui::Stretch(picture);
    progress->normalProgressImage = picture->AddComponent<platform::Image>();
    // The loop includes required itself: 5 symbols need progress_0 to progress_5, six pictures, as
    // Validate asks of a NORMAL bar.
    for (std::int32_t stage = 0; stage <= required; ++stage)
        progress->jackpotProgressTextures.push_back(std::string(kPictures) + "progress_" + std::to_string(stage));
    return progress;
}

platform::Template<SlotVudiraDadurudeBonusGameGift> GiftTemplate() {
    return platform::Template<SlotVudiraDadurudeBonusGameGift>::Of<SlotVudiraDadurudeBonusGameGift>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Gift", parent);
        ui::Centred(object, {190, 190});
        // If the gift wakes here, openButton is still empty, and TakeParts leaves its work to a
        // later call.
        auto gift = object->AddComponent<SlotVudiraDadurudeBonusGameGift>();
        auto box = GameObject::Create("Box", object);
        ui::Stretch(box);
        gift->boxImage = box->AddComponent<platform::Image>();
        // Taps are meant for the button on the parent object, so the box takes no raycasts.
        gift->boxImage->SetRaycastTarget(false);
        auto symbol = GameObject::Create("JackpotSymbol", object);
        gift->jackpotSymbol = ui::Centred(symbol, {120, 120});
        symbol->AddComponent<platform::Image>()->SetSprite(std::string(kPictures) + "jackpot");
        // The lid over the box is the open button's picture; its label says what the gift holds.
        gift->openButton = object->AddComponent<platform::Button>();
        // Sits on the button's own object because TakeParts looks for the lid there;
        // SetRandomGiftVariant then gives it its sprite.
        object->AddComponent<platform::Image>();
        gift->label = ui::Label("Label", object, {190, 50}, {0, -70}, ui::Key("VUDIRADADURUDE_GIFT"));
        // Lid and box share a colour within a variant, so one pick keeps them matched.
        for (const char* colour : {"red", "green", "blue"})
            gift->variants.push_back({std::string(kPictures) + "gift_lid_" + colour, std::string(kPictures) + "gift_box_" + colour});
        gift->giftOpenWiningSound = platform::MakeClip("vudiradadurude_gift_jackpot");
        gift->giftOpenLoseSound = platform::MakeClip("vudiradadurude_gift_empty");
        return gift;
    });
}

platform::Template<SlotVudiraDadurudeConveyorBelt> BeltTemplate() {
    return platform::Template<SlotVudiraDadurudeConveyorBelt>::Of<SlotVudiraDadurudeConveyorBelt>([](const Ref<GameObject>& parent) {
        // Read before Create adds the new belt to parent, so the first belt gets 0. The number is
        // right as long as parent holds nothing but belts.
        const auto index = parent->childCount();
        auto object = GameObject::Create("Belt" + std::to_string(index + 1), parent);
        // Belts 0, 1 and 2 lie at y 250, 0 and -250; at a height of 220 that leaves 30 between
        // neighbours.
        ui::Centred(object, {1600, 220}, {0, 250 - static_cast<float>(index) * 250});
        auto belt = object->AddComponent<SlotVudiraDadurudeConveyorBelt>();
        auto surface = GameObject::Create("BeltSurface", object);
        ui::Stretch(surface);
        belt->beltImage = surface->AddComponent<platform::RawImage>();
        belt->beltImage->SetRaycastTarget(false);
        auto gifts = GameObject::Create("Gifts", object);
        // Room for 5 gifts: 5 * 220 = 1100 wide. Offset uses this width, so it has to change along
        // with the number of gifts on a belt.
        belt->giftsContainer = ui::Centred(gifts, {5 * belt->giftSpacing, 200});
        belt->gift = GiftTemplate();
        return belt;
    });
}

Ref<VudiraDadurudeBonusGameUi> BonusScreen(const Ref<GameObject>& canvas, const VudiraDadurudeConfiguration& config) {
    auto root = GameObject::Create("VudiraDadurudeBonusGame", canvas);
    // Built asleep: the screen makes its belts and hides itself when it wakes, with every field set.
    root->SetActive(false);
    ui::Stretch(root);
    auto view = root->AddComponent<VudiraDadurudeBonusGameUi>();
    // Kept as a bare pointer, so config has to outlive the view.
    view->configuration = &config;
    // The view sits on root and hides this child instead of itself, so root stays active while the
    // gift screen is out of sight.
    auto container = GameObject::Create("GiftScreen", root);
    ui::Stretch(container);
    container->AddComponent<platform::Image>()->SetColor({0.05f, 0.1f, 0.2f, 0.95f});
    view->uiContainer = container;
    // One CanvasGroup on the container lets StartBonusGame fade and block the belts, progress and
    // prize together.
    view->canvasGroup = container->AddComponent<platform::CanvasGroup>();
    auto belts = GameObject::Create("Belts", container);
    view->conveyorBeltsContainer = ui::Centred(belts, {1600, 800}, {0, -60});
    view->conveyorBelt = BeltTemplate();

    auto progressObject = GameObject::Create("BonusJackpotProgress", container);
    ui::Centred(progressObject, {800, 90}, {0, 420});
    auto progress = progressObject->AddComponent<VudiraDadurudeJackpotProgress>();
    progress->progressType = JackpotProgressType::BONUS_GAME;
    // The number of parts comes from the same configuration value that the view's Awake sets as
    // the maximum and validates against.
    const auto required = config.RequiredNumberOfJackpotSymbolsToWinJackpot();
    for (std::int32_t part = 0; part < required; ++part) {
        auto partObject = GameObject::Create("Part" + std::to_string(part + 1), progressObject);
        // Centres the row at a pitch of 70: with 5 parts the x values run from -140 to 140.
        ui::Centred(partObject, {60, 60}, {(static_cast<float>(part) - static_cast<float>(required - 1) / 2) * 70, 0});
        auto image = partObject->AddComponent<platform::Image>();
        image->SetSprite(std::string(kPictures) + "progress_part");
        image->SetRaycastTarget(false);
        // Pushed from left to right, which is the order the parts light up in.
        progress->bonusGameJackpotProgressParts.push_back(image);
    }
    view->jackpotProgress = progress;

    auto prize = GameObject::Create("Prize", container);
    ui::Centred(prize, {400, 120}, {600, 420});
    ui::Label("PrizeTitle", prize, {400, 50}, {0, 30}, ui::Key("VUDIRADADURUDE_PRIZE"));
    view->currentJackpotValue = prize->AddComponent<TextValueIncrementationAnimation>();
    view->currentJackpotValue->text = ui::Label("PrizeValue", prize, {400, 60}, {0, -25}, "0");
    view->currentJackpotValue->displayMethod = TextValueIncrementationAnimation::DisplayMethod::FULL_VALUE;
    view->currentJackpotValue->pattern = "#,##0";
    view->jackpotHitEffect = Effect("BonusJackpotEffect", "VUDIRADADURUDE_JACKPOT", "vudiradadurude_jackpot");
    view->conveyorBeltSound = platform::MakeClip("vudiradadurude_conveyor_belt");
    // Wakes the view, whose Awake instantiates the belts and needs the belt template, its
    // container and the progress already set.
    root->SetActive(true);
    return view;
}

}  // namespace

void BuildVudiraDadurudeScene() {
    SlotMachineSceneSettings settings{kVudiraDadurudeSceneName, kVudiraDadurudeConfigFile,
                                      MachineConfigKind::Of<VudiraDadurudeConfiguration>(), ""};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    if (!parts) return;
    // The cast relies on settings naming VudiraDadurudeConfiguration as the config kind.
    const auto& config = static_cast<const VudiraDadurudeConfiguration&>(*parts->Assets().data.config);
    auto ui = parts->uiObject->AddComponent<VudiraDadurudeSlotUI>();
    ui->configuration = &config;
    ui->reelsAnimationController = parts->stops;
    ui->jackpotProgress = MachineProgress(parts->screen, config.RequiredNumberOfJackpotSymbolsToWinJackpot());
    ui->jackpotHitEffect = Effect("JackpotEffect", "VUDIRADADURUDE_JACKPOT", "vudiradadurude_jackpot");
    ui->bonusGameHitEffect = Effect("BonusGameEffect", "VUDIRADADURUDE_BONUS_GAME", "vudiradadurude_bonus_game");
    auto fade = parts->screen->AddComponent<KvSlotDefaultScreenTransition>();
    fade->machineCanvasGroup = parts->screen->GetComponent<platform::CanvasGroup>();
    // Reuses a CanvasGroup the screen already has and adds one only when there is none.
    if (!fade->machineCanvasGroup) fade->machineCanvasGroup = parts->screen->AddComponent<platform::CanvasGroup>();
    fade->transitionDuration = 1;
    ui->defaultScreenTransition = fade;
    ui->bonusGameUi = BonusScreen(parts->canvas, config);

    auto controller = std::make_unique<VudiraDadurudeSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                                     platform::Engine::Current().Service<platform::Random>());
    // The controller is handed over here and must not be used through this pointer afterwards.
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    fade->boardVisibilityController = parts->scene->Board.visibility;
}

void RegisterVudiraDadurudeScene(platform::SceneManager& scenes) {
    // A name already registered is left alone, so calling this twice has the effect of calling it
    // once.
    if (!scenes.IsRegistered(kVudiraDadurudeSceneName)) scenes.Register(kVudiraDadurudeSceneName, BuildVudiraDadurudeScene);
}

}  // namespace game
