/*
 * Builds the whole object tree of the wheel screen in one call and connects its components by
 * direct references. The script components are created first, then the wheels, the spin button and
 * the advert button, each filling in fields of those scripts as it appears. The lists in the
 * initialiser and the selector are filled in the same wheel order, because both pair their entries
 * by index. The root stays inactive until the end, when the references are complete.
 */
#include "events/wheel/WheelOfFortuneScene.h"

#include <string>

#include "events/wheel/WheelOfFortuneButton.h"
#include "events/wheel/WheelOfFortuneFreeSpins.h"
#include "events/wheel/WheelOfFortuneSceneInit.h"
#include "events/wheel/WheelOfFortuneSelector.h"
#include "events/wheel/WheelOfFortuneView.h"
#include "platform/toolkit/Canvas.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "startup/scenes/StartupScenes.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/UiRoot.h"

namespace game {

using platform::CanvasGroup;
using platform::GameObject;
using platform::Image;
using platform::Ref;
using platform::Template;
using platform::Vector2;

namespace {

constexpr int kLights = 16;

// The prize sits 240 units off the segment's centre, so turning a copy carries the text round the
// disc. SpawnWheel writes to the first text it finds in a copy, so the prize label has to stay the
// first one.
Template<platform::RectTransform> SegmentTemplate() {
    return Template<platform::RectTransform>::Of<platform::RectTransform>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("Segment", parent);
        auto rect = ui::Centred(o, {120, 600});
        ui::Label("Prize", o, {120, 90}, {0, 240})->SetRaycastTarget(false);
        return rect;
    });
}

// A gentle start and a long slowing down.
platform::AnimationCurve SpinEase() {
    // Three quarters of the turn are done after 35% of the time, which leaves 65% of it for the
    // last quarter.
    return platform::AnimationCurve({{0, 0, 0, 2.2f}, {0.35f, 0.75f, 1.1f, 1.1f}, {1, 1, 0, 0}});
}

Ref<GameObject> Panel(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset) {
    auto o = GameObject::Create(name, parent);
    ui::Centred(o, size, offset);
    return o;
}

}  // namespace

void BuildWheelOfFortuneScene() {
    EnsurePersistentManagers();
    BuildUiRoot();

    auto canvasObject = GameObject::Create("WheelsOfFortune");
    // Components are added below before their references are known. The selector's Awake, for one,
    // reads freeSpinsButtonImage, which is assigned only near the end, so the tree must not come
    // alive before that.
    canvasObject->SetActive(false);
    ui::Stretch(canvasObject);
    canvasObject->AddComponent<platform::Canvas>();
    canvasObject->AddComponent<platform::GraphicRaycaster>();

    // The scene's scripts, first, so the celebration is there when the wheels look for it.
    auto managers = GameObject::Create("WheelOfFortune", canvasObject);
    auto init = managers->AddComponent<WheelOfFortuneSceneInit>();
    auto freeSpins = managers->AddComponent<WheelOfFortuneFreeSpinsController>();
    auto selector = managers->AddComponent<WheelOfFortuneSelector>();
    auto buttonManager = managers->AddComponent<WheelOfFortuneButtonManger>();
    auto levelUp = managers->AddComponent<WheelOfFortuneLevelUpEffect>();
    levelUp->levelUpEffect = MachineLevelUpEffectTemplate();
    levelUp->parent = canvasObject;
    init->segmentTemplate = SegmentTemplate();
    // The order carries meaning: SpawnWheel takes the first for token prizes and the last for the
    // top coin prize. It uses nothing but their colours, which is why these are set right here.
    init->_rarity.FontMaterials = {platform::MakeMaterial("WheelTokens"), platform::MakeMaterial("WheelCoinsBlue"),
                                   platform::MakeMaterial("WheelCoinsGreen"), platform::MakeMaterial("WheelCoinsTop")};
    init->_rarity.FontMaterials[0]->color = {0.55f, 0.85f, 1, 1};
    init->_rarity.FontMaterials[1]->color = {0.6f, 0.8f, 1, 1};
    init->_rarity.FontMaterials[2]->color = {0.6f, 1, 0.6f, 1};
    init->_rarity.FontMaterials[3]->color = {1, 0.85f, 0.2f, 1};
    selector->toCenterEase = platform::AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});
    buttonManager->wheelSelector = selector;

    auto labels = GameObject::Create("WheelLabels", canvasObject);
    ui::Stretch(labels);
    auto wheelsRoot = GameObject::Create("Wheels", canvasObject);
    ui::Stretch(wheelsRoot);
    struct Place {
        const char* name;
        const char* labelKey;
        std::int32_t id;
        float x;
    };
    // The order has to match the server's list, which is laid out by index, and bronze has to stay
    // first for the advert button below. The ids are used too: 1 and 2 choose the free-spin
    // labels, and 1 is the wheel the advert button asks the server for.
    const Place places[] = {{"Bronze", "WHEEL_BRONZE", 1, -600}, {"Silver", "WHEEL_SILVER", 2, 0}, {"Gold", "WHEEL_GOLD", 3, 600}};
    for (const auto& place : places) {
        const std::string name = place.name;
        auto label = Panel(name + "Label", labels, {400, 80}, {place.x, 300});
        ui::Label("Text", label, {400, 80}, {}, ui::Key(place.labelKey));
        auto labelGroup = label->AddComponent<CanvasGroup>();

        auto button = ui::MakeButton(name + "Wheel", wheelsRoot, {700, 700}, {place.x, -100});
        auto& wheelObject = button->gameObject();
        // The overview shows the wheels at half size, so 700 units become 350 and leave 250
        // between neighbours 600 apart. The selector scales a focused wheel to 1 and back to this
        // same 0.5.
        wheelObject.GetComponent<platform::RectTransform>()->SetLocalScale({0.5f, 0.5f, 1});
        // The selector fades a wheel through this group; without it the wheel would move but stay
        // visible.
        wheelObject.AddComponent<CanvasGroup>();
        // The disc is both the view's wheel and the parent of the prize segments, so the prizes
        // move with it, while the lights and labels, being its siblings, do not.
        auto disc = Panel("Disc", wheelObject.ref(), {640, 640}, {});
        disc->AddComponent<Image>()->SetRaycastTarget(false);
        auto lightsObject = Panel("Lights", wheelObject.ref(), {700, 700}, {});
        auto lights = lightsObject->AddComponent<WheelOfFortuneLights>();
        for (int i = 0; i < kLights; ++i) {
            auto light = GameObject::Create("Light" + std::to_string(i), lightsObject);
            ui::Centred(light, {24, 24});
            auto image = light->AddComponent<Image>();
            image->SetRaycastTarget(false);
            lights->lights.push_back(image);
        }
        auto view = wheelObject.AddComponent<WheelOfFortuneView>();
        view->wheelOfFortuneId = place.id;
        view->wheel = disc->GetComponent<platform::RectTransform>();
        view->wheelOfFortuneButtonManger = buttonManager;
        view->wheelOfFortuneSelector = selector;
        view->settings.Ease = SpinEase();
        view->markText = ui::Label("WheelMark", wheelObject.ref(), {300, 90}, {0, 400});
        view->markText->SetRaycastTarget(false);
        // Every wheel adds exactly one entry to each of these lists. SpawnWheel and the selector
        // match them by index alone, so leaving one out for a wheel would shift the entries of
        // those after it.
        init->_maxWinTexts.push_back(ui::Label("MaxWin", wheelObject.ref(), {600, 80}, {0, -420}));
        init->_costTexts.push_back(ui::Label("SpinCost", wheelObject.ref(), {600, 80}, {0, -500}));
        init->spawnPlaces.push_back(disc);
        init->wheels.push_back(view);
        selector->wheelsButtons.push_back(button);
        selector->wheels.push_back(view);
        if (place.id == 1) {
            selector->wheelBronzeLabel = labelGroup;
            auto free = Panel("BronzeFreeSpin", wheelObject.ref(), {400, 80}, {0, -580});
            ui::Label("Text", free, {400, 80}, {}, ui::Key("WHEEL_FREE_SPIN"));
            freeSpins->bronzeFreeSpinsLabel = free;
            // The timer takes the same spot as the free-spin label, which works because ShowBronze
            // settles on one of them or neither. Both start hidden until it has decided.
            auto timer = Panel("BronzeFreeSpinTimer", wheelObject.ref(), {400, 80}, {0, -580});
            freeSpins->bronzeTimerText = ui::Label("BronzeTimer", timer, {400, 80}, {});
            freeSpins->bronzeTimerPanel = timer;
            free->SetActive(false);
            timer->SetActive(false);
        } else if (place.id == 2) {
            selector->wheelSilverLabel = labelGroup;
            auto free = Panel("SilverFreeSpin", wheelObject.ref(), {400, 80}, {0, -580});
            ui::Label("Text", free, {400, 80}, {}, ui::Key("WHEEL_FREE_SPIN"));
            freeSpins->silverFreeSpinsLabel = free;
            free->SetActive(false);
        } else {
            selector->wheelGoldLabel = labelGroup;
        }
    }

    // The spin button waits off the right edge until a wheel is focused.
    auto spin = ui::MakeButton("WheelSpin", canvasObject, {280, 140}, {1250, -380}, ui::Key("SPIN"));
    auto& spinObject = spin->gameObject();
    auto spinGroup = spinObject.AddComponent<CanvasGroup>();
    // Starts invisible, to match the fade to 1 on focus and back to 0 on leaving.
    spinGroup->SetAlpha(0);
    // A child of its own, so that the button manager's movable image and the selector's sliding of
    // the whole button work on different transforms.
    auto face = Panel("Face", spinObject.ref(), {260, 120}, {});
    face->AddComponent<Image>()->SetRaycastTarget(false);
    buttonManager->autoSpinButton = spinObject.AddComponent<ObservableAutoSpin>();
    buttonManager->movableImage = face->GetComponent<platform::RectTransform>();
    selector->spinButton = spinObject.GetComponent<platform::RectTransform>();
    selector->spinButtonGroup = spinGroup;

    auto ad = ui::MakeButton("WheelAdSpin", canvasObject, {300, 120}, {-750, -420}, ui::Key("WHEEL_AD_SPIN"));
    auto& adObject = ad->gameObject();
    // The selector finds the advert button through this image: its Awake looks for a Button on the
    // same object.
    selector->freeSpinsButtonImage = adObject.GetComponent<Image>();
    selector->freeSpinsButtonCanvasGroup = adObject.AddComponent<CanvasGroup>();
    auto forAd = adObject.AddComponent<WheelOfFortuneFreeSpinForAd>();
    forAd->wheelSelector = selector;
    // Needs the loop above to have run, and relies on bronze being its first entry.
    forAd->bronzeWheel = selector->wheels.front();
    auto effect = Panel("Unavailable", adObject.ref(), {300, 120}, {});
    effect->AddComponent<Image>()->SetRaycastTarget(false);
    forAd->buttonEffect = effect;
    auto badge = Panel("AdBadge", adObject.ref(), {40, 40}, {140, 50});
    badge->AddComponent<Image>()->SetRaycastTarget(false);
    // Until the server has answered, the button looks unavailable: the effect is on and the badge
    // off.
    badge->SetActive(false);
    forAd->activityBadge = badge;

    // Has to come last, after all references are set.
    canvasObject->SetActive(true);
}

}  // namespace game
