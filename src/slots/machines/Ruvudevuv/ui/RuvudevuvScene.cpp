/*
 * Builds the machine's scene as a tree of objects and hands the pieces to the UI and the
 * controller. BuildRuvudevuvScene starts from the common frame, adds the owner of the extra draws,
 * the bonus screen, the effects and the fade, then gives the UI and controller to the common
 * builder to finish. Small helpers make the pictures, effect templates and counters. The order
 * matters: the providers exist before the controller that takes plain pointers to them, and the
 * UI's fields are filled before it wakes.
 */
#include "slots/machines/Ruvudevuv/ui/RuvudevuvScene.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/Ruvudevuv/RuvudevuvSlotController.h"
#include "slots/machines/Ruvudevuv/ui/RuvudevuvSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

constexpr float kBackgroundClipLength = 1.5f;
// Seconds handed to an effect as its fixed playing time, since the effects are built without an
// animator to read it from.
constexpr float kHitEffectLength = 2.0f;
constexpr float kFinalRoundEffectLength = 1.5f;

// The bonus strips' and the final spins' draws, kept for the scene's life beside the controller
// that points at them.
class RuvudevuvBonusDraws : public platform::Component {
public:
    // Sole owners of the two providers: the controller receives plain pointers from get(), so
    // resetting either one while the controller lives would leave it pointing at freed memory.
    std::unique_ptr<RandomSymbolsProvider> bonusGame;
    std::unique_ptr<RandomSymbolsProvider> finalRounds;
};

// The picture fills its parent and is no raycast target, so touches pass to whatever lies beneath
// it; the sprite name is relative to the machine's sprite folder.
Ref<platform::Image> Picture(const Ref<GameObject>& parent, const std::string& name, const std::string& sprite) {
    auto object = GameObject::Create(name, parent);
    ui::Stretch(object);
    auto image = object->AddComponent<platform::Image>();
    image->SetSprite("Slots/Ruvudevuv/" + sprite);
    image->SetRaycastTarget(false);
    return image;
}

// The template holds a factory that builds a new object under the parent it is given. The name and
// sprite are captured by value because the factory runs after this call has returned. The name
// also picks the sound: "bonus_hit" gets the clip "ruvudevuv_bonus_hit".
platform::Template<KvSlotEffect> Effect(const std::string& name, const std::string& sprite, float length) {
    return platform::Template<KvSlotEffect>::Of<KvSlotEffect>([name, sprite, length](const Ref<GameObject>& parent) {
        auto object = GameObject::Create(name, parent);
        ui::Stretch(object);
        auto image = object->AddComponent<platform::Image>();
        image->SetSprite("Slots/Ruvudevuv/" + sprite);
        image->SetRaycastTarget(false);
        auto effect = object->AddComponent<KvSlotEffect>();
        effect->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        effect->getTimeFromAnimator = false;
        effect->customAnimationTime = length;
        effect->sound = platform::MakeClip("ruvudevuv_" + name);
        return effect;
    });
}

// The suffix flag also picks the starting value: a multiplier counter starts at 1, the neutral
// factor, and a plain one at 0. The value is set after the text label is attached, and the counter
// is left inactive until the bonus game needs it.
Ref<RuvudevuvBonusGameCounter> Counter(const Ref<GameObject>& parent, const std::string& name, platform::Vector2 offset,
                                       bool suffix) {
    auto object = GameObject::Create(name, parent);
    ui::Centred(object, {220, 90}, offset);
    auto counter = object->AddComponent<RuvudevuvBonusGameCounter>();
    counter->counterValueText = ui::Label(name + "Text", object, {200, 80}, {});
    counter->showMultiplierSuffix = suffix;
    counter->SetDisplayingValue(suffix ? 1 : 0);
    object->SetActive(false);
    return counter;
}

// Two parents are needed: the bonus screen hangs under the canvas, while the dark mask hangs under
// the machine's screen and is only referenced from the bonus component.
Ref<RuvudevuvBonusGameUi> BuildBonusScreen(const Ref<GameObject>& canvas, const Ref<GameObject>& screen) {
    auto root = GameObject::Create("RuvudevuvBonusGame", canvas);
    ui::Stretch(root);
    auto bonus = root->AddComponent<RuvudevuvBonusGameUi>();

    auto background = Picture(root, "BonusBackground", "bonus_background");
    auto clips = std::make_shared<platform::RuntimeAnimatorController>();
    clips->animationClips.push_back({"ToBonusBackground", kBackgroundClipLength});
    clips->animationClips.push_back({"IdleBackground", 1.0f});
    // The state names equal the trigger constants of RuvudevuvBonusGameUi, "Idle" and "ToBonus",
    // so the two sides have to be renamed together.
    clips->states.push_back({"Idle", "IdleBackground"});
    clips->states.push_back({"ToBonus", "ToBonusBackground"});
    bonus->backgroundToBonusAnimator = background->gameObject().AddComponent<platform::Animator>(clips);
    // The same text as the clip added above; the two have to change together.
    bonus->backgroundToBonusAnimationCLip = "ToBonusBackground";
    bonus->bonusBackgroundObject = background->gameObject().ref();
    background->gameObject().SetActive(false);
    bonus->bonusGameBackgroundSound = platform::MakeClip("ruvudevuv_bonus_music");

    bonus->collectedWildsScreen = Counter(root, "CollectedWilds", {-380, 330}, false);
    bonus->collectedMultiplierScreen = Counter(root, "CollectedMultiplier", {380, 330}, true);
    bonus->multiplierIncrementSound = platform::MakeClip("ruvudevuv_counter");
    bonus->starInstantiationSound = platform::MakeClip("ruvudevuv_star");

    auto cupsObject = GameObject::Create("Cups", root);
    auto spins = cupsObject->AddComponent<RuvudevuvBonusGameSpinsScreen>();
    spins->cupsScreen = ui::Centred(cupsObject, {300, 90}, {0, 330});
    spins->silverCup = "Slots/Ruvudevuv/cup_silver";
    spins->goldenCup = "Slots/Ruvudevuv/cup_golden";
    for (int i = 0; i < RuvudevuvBonusGameSpinsScreen::TargetCupsCount; ++i) {
        auto cup = GameObject::Create("Cup" + std::to_string(i + 1), cupsObject);
        // With three cups, i - 1 runs -1, 0, 1 and puts them at x = -100, 0 and 100; another count
        // would leave the row off centre.
        ui::Centred(cup, {80, 80}, {static_cast<float>(i - 1) * 100.0f, 0});
        auto image = cup->AddComponent<platform::Image>();
        image->SetSprite(spins->silverCup);
        image->SetRaycastTarget(false);
        spins->cups.push_back(image);
    }
    cupsObject->SetActive(false);
    bonus->spinsScreen = spins;

    // Stars fly above everything of the machine.
    auto front = GameObject::Create("FrontCanvas", root);
    bonus->frontCanvas = ui::Stretch(front);
    bonus->flyingStarTemplate =
        platform::Template<platform::RectTransform>::Of<platform::RectTransform>([](const Ref<GameObject>& parent) {
            auto star = GameObject::Create("FlyingStar", parent);
            auto rect = star->AddComponent<platform::RectTransform>();
            rect->SetSizeDelta({60, 60});
            auto image = star->AddComponent<platform::Image>();
            image->SetSprite("Slots/Ruvudevuv/star");
            image->SetRaycastTarget(false);
            return rect;
        });

    // The dark mask lies over the machine's screen and lets its touches through.
    auto mask = Picture(screen, "DarkMask", "dark_mask");
    mask->SetColor(platform::Color::black());
    bonus->darkMaskDissolve = mask->gameObject().AddComponent<platform::DissolveEffect>();
    mask->gameObject().SetActive(false);
    return bonus;
}

}  // namespace

void BuildRuvudevuvScene() {
    SlotMachineSceneSettings settings{kRuvudevuvSceneName, kRuvudevuvConfigFile, MachineConfigKind::Of<RuvudevuvConfiguration>(),
                                      ""};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without parts there is no frame to build on, so nothing is added.
    if (!parts) return;
    auto& assets = parts->Assets();
    auto& random = platform::Engine::Current().Service<platform::Random>();
    auto draws = parts->root->AddComponent<RuvudevuvBonusDraws>();
    draws->bonusGame = assets.data.MakeProvider(RuvudevuvConfiguration::BonusGameProvider, random);
    draws->finalRounds = assets.data.MakeProvider(RuvudevuvConfiguration::FinalRoundsProvider, random);

    auto ui = parts->uiObject->AddComponent<RuvudevuvSlotUI>();
    // RuvudevuvSlotUI::Awake initialises this stop sequence, so it has to be set before the UI
    // wakes.
    ui->reelsAnimationController = parts->stops;
    ui->bonusGameUi = BuildBonusScreen(parts->canvas, parts->screen);
    ui->bonusGameHitEffect = Effect("bonus_hit", "bonus_hit_effect", kHitEffectLength);
    ui->bonusGameFinalRoundEffect = Effect("final_round", "final_round_effect", kFinalRoundEffectLength);

    auto transition = parts->screen->AddComponent<KvSlotDefaultScreenTransition>();
    transition->machineCanvasGroup = parts->screen->GetComponent<platform::CanvasGroup>();
    // A canvas group already on the screen is reused; one is added only when there is none.
    if (!transition->machineCanvasGroup) transition->machineCanvasGroup = parts->screen->AddComponent<platform::CanvasGroup>();
    transition->transitionDuration = 0.5f;
    ui->defaultScreenTransition = transition;

    auto controller = std::make_unique<RuvudevuvSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                                draws->bonusGame.get(), draws->finalRounds.get(), random);
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    // Assigned once, after Finish: the fade keeps whatever the scene's board holds at this moment.
    transition->boardVisibilityController = parts->scene->Board.visibility;
}

void RegisterRuvudevuvScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kRuvudevuvSceneName)) scenes.Register(kRuvudevuvSceneName, BuildRuvudevuvScene);
}

}  // namespace game
