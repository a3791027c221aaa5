/*
 * Builds the scene of a wheel-bonus slot machine in code, as a tree of objects whose component
 * fields are filled in here. The registered builder passes its settings to the shared machine
 * scene, which takes the common frame, lays the hidden bonus screen with wheel and spin button
 * over it, and lets an optional variant hook change the parts before the controller is made and
 * the scene finished. Segments and dividers reach the wheel as templates, so their number is not
 * fixed here.
 */
#include "slots/machines/DidovErU/ui/DidovErUScene.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/DidovErU/DidovErUSlotController.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

constexpr platform::Vector2 kWheelSize{640, 640};
// Half the wheel is 320, so a segment of 300 that starts at the centre ends 20 short of the
// wheel's edge.
constexpr float kSegmentLength = 300;

// One segment: its coloured wedge and two reward slots, each a number or a picture, along the
// segment's middle (the wedge spans the segment's 22.5 degrees from its own rotation).
platform::Template<DidovErUBonusGameWheelSegment> SegmentTemplate() {
    return platform::Template<DidovErUBonusGameWheelSegment>::Of<DidovErUBonusGameWheelSegment>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Segment", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta({120, kSegmentLength});
        // The pivot is the middle of the lower edge, so rotating a segment swings it about its
        // inner end instead of its own centre.
        rect->SetPivot({0.5f, 0});
        auto segment = object->AddComponent<DidovErUBonusGameWheelSegment>();
        segment->background = object->AddComponent<platform::Image>();
        segment->background->SetSprite("Slots/DidovErU/wheel_segment");
        segment->background->SetRaycastTarget(false);
        for (int i = 0; i < 2; ++i) {
            DidovErUBonusGameWheelSegment::RewardComponentUI slot;
            slot.root = GameObject::Create("Reward" + std::to_string(i + 1), object);
            // The fraction is measured from the inner end, and subtracting half the length turns
            // it into an offset from the segment's middle: slot 0 lies at 225 - 150 = 75, slot 1
            // at 150 - 150 = 0.
            ui::Centred(slot.root, {110, 60}, {0, kSegmentLength * (0.75f - 0.25f * static_cast<float>(i)) - kSegmentLength / 2});
            slot.multiplierText = ui::Label("Value", slot.root, {110, 60}, {});
            auto icon = GameObject::Create("Icon", slot.root);
            ui::Centred(icon, {60, 60});
            slot.icon = icon->AddComponent<platform::Image>();
            slot.icon->SetRaycastTarget(false);
            // Both the label and the icon exist in every slot. The list order is outermost slot
            // first, so index 0 is the one nearer the rim.
            segment->rewardComponentUis.push_back(slot);
        }
        return segment;
    });
}

// A divider shares the segment's length and inner-end pivot, so the same rotation about the hub
// lays it along a segment's full edge.
platform::Template<platform::RectTransform> DividerTemplate() {
    return platform::Template<platform::RectTransform>::Of<platform::RectTransform>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Divider", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta({6, kSegmentLength});
        rect->SetPivot({0.5f, 0});
        auto image = object->AddComponent<platform::Image>();
        image->SetSprite("Slots/DidovErU/wheel_divider");
        image->SetRaycastTarget(false);
        return rect;
    });
}

platform::Template<KvSlotEffect> BonusGameHitTemplate(const std::string& sound) {
    // The sound name is captured by copy because the template may run this builder after the
    // caller's string has gone.
    return platform::Template<KvSlotEffect>::Of<KvSlotEffect>([sound](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("BonusGameHit", parent);
        ui::Stretch(object);
        auto effect = object->AddComponent<KvSlotEffect>();
        effect->canvasGroup = object->AddComponent<platform::CanvasGroup>();
        effect->sound = platform::MakeClip(sound);
        effect->customAnimationTime = 2;
        return effect;
    });
}

// Fast at first, slowing to a stop: the value rises steeply from 0 and lands flat on 1.
platform::AnimationCurve SpinEasing() { return platform::AnimationCurve({{0, 0, 0, 3}, {1, 1, 0, 0}}); }

}  // namespace

Ref<DidovErUBonusGameWheel> BuildWheelView(const Ref<GameObject>& parent, const std::string& name,
                                           const DidovErUBonusGameController& controller, platform::Vector2 offset,
                                           const std::string& tickSound) {
    auto wheelObject = GameObject::Create(name, parent);
    ui::Centred(wheelObject, kWheelSize, offset);
    auto wheel = wheelObject->AddComponent<DidovErUBonusGameWheel>();
    // The wheel keeps the controller's address and not a copy, so the object passed in must
    // outlive the wheel.
    wheel->bonusGameController = &controller;
    wheel->segmentView = SegmentTemplate();
    wheel->dividerView = DividerTemplate();
    auto disc = GameObject::Create(name + "Disc", wheelObject);
    wheel->segmentsParent = ui::Centred(disc, kWheelSize);
    disc->AddComponent<platform::Rigidbody2D>();
    auto pointer = GameObject::Create(name + "Pointer", wheelObject);
    // The offset of 320 puts the pointer's middle on the wheel's top edge. It hangs on the wheel
    // object beside the disc, so turning the disc does not carry it along.
    wheel->indicator = ui::Centred(pointer, {60, 80}, {0, kWheelSize.y / 2});
    auto pointerImage = pointer->AddComponent<platform::Image>();
    pointerImage->SetSprite("Slots/DidovErU/wheel_pointer");
    pointerImage->SetRaycastTarget(false);
    wheel->animationInterpolation = SpinEasing();
    if (!tickSound.empty()) wheel->tickSound = platform::MakeClip(tickSound);
    return wheel;
}

platform::Template<KvSlotEffect> WheelBonusGameHitTemplate(const std::string& sound) { return BonusGameHitTemplate(sound); }

// Order matters here: the frame comes first, then the bonus screen and its links, then the
// variant's hook, then the controller, which is built on the finished parts and UI.
void WheelMachineScene(const SlotMachineSceneSettings& settings, const std::string& effectSound,
                       const std::function<Ref<DidovErUBonusGameTransition>(GameObject&)>& makeTransition,
                       const std::function<void(SlotMachineSceneParts&, WheelMachineSceneParts&)>& dress) {
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without a frame there is nothing to build on, so neither hook runs and no controller is
    // made.
    if (!parts) return;
    // The cast is unchecked: the settings must name a configuration kind that is
    // DidovErUConfiguration or derives from it.
    const auto& config = static_cast<const DidovErUConfiguration&>(*parts->Assets().data.config);
    WheelMachineSceneParts wheelParts;
    auto ui = parts->uiObject->AddComponent<DidovErUSlotUI>();
    wheelParts.ui = ui;
    ui->reelsAnimationController = parts->stops;
    ui->bonusGameEffect = WheelBonusGameHitTemplate(effectSound);

    auto transition = parts->screen->AddComponent<KvSlotDefaultScreenTransition>();
    transition->machineCanvasGroup = parts->screen->GetComponent<platform::CanvasGroup>();
    // A canvas group already on the frame's screen is reused, and one is added only when the
    // screen has none.
    if (!transition->machineCanvasGroup) transition->machineCanvasGroup = parts->screen->AddComponent<platform::CanvasGroup>();
    transition->transitionDuration = 1;
    wheelParts.defaultScreenTransition = transition;

    // The bonus screen lies over the machine, hidden and letting touches through until a game opens.
    auto screen = GameObject::Create("WheelBonusGame", parts->canvas);
    wheelParts.bonusScreen = screen;
    ui::Stretch(screen);
    auto screenGroup = screen->AddComponent<platform::CanvasGroup>();
    screenGroup->SetAlpha(0);
    screenGroup->SetInteractable(false);
    screenGroup->SetBlocksRaycasts(false);
    auto bonus = screen->AddComponent<DidovErUBonusGameUI>();
    ui->bonusGameUI = bonus;
    auto bonusTransition = makeTransition ? makeTransition(*screen) : Ref<DidovErUBonusGameTransition>();
    // An empty makeTransition and one that returns nothing both end here with the plain
    // transition, so the links below can be set without another check.
    if (!bonusTransition) bonusTransition = screen->AddComponent<DidovErUBonusGameTransition>();
    bonusTransition->defaultScreenTransition = transition;
    bonusTransition->bonusGameCanvasGroup = screenGroup;
    bonusTransition->transitionDuration = 1;
    bonus->transitionController = bonusTransition;

    auto wheel = BuildWheelView(screen, "Wheel", config.BonusGame(), {0, 60}, "didoveru_wheel_tick");
    wheelParts.wheel = wheel;

    // The button's middle is at -320 - 40 = -360. The wheel, raised by 60, ends at -260 and the
    // 110 high button starts at -305, which leaves a gap of 45.
    auto spin = ui::MakeButton("SpinWheel", screen, {260, 110}, {0, -kWheelSize.y / 2 - 40}, ui::Key("SPIN"));
    auto spinGroup = spin->gameObject().AddComponent<platform::CanvasGroup>();
    // The button starts invisible and unusable through its own group, apart from the group that
    // hides the whole bonus screen.
    spinGroup->SetAlpha(0);
    spinGroup->SetInteractable(false);
    bonus->wheel = wheel;
    bonus->spinButton = spin;

    // The hook sees every wheel part already linked and may still replace or extend them, since
    // the controller's services are only gathered afterwards.
    if (dress) dress(*parts, wheelParts);
    auto controller = std::make_unique<DidovErUSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                               platform::Engine::Current().Service<platform::Random>());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    transition->boardVisibilityController = parts->scene->Board.visibility;
    // Awake, bound and subscribed; shown only from the transition into a game.
    screen->SetActive(false);
}

void BuildDidovErUScene() {
    SlotMachineSceneSettings settings{kDidovErUSceneName, kDidovErUConfigFile, MachineConfigKind::Of<DidovErUConfiguration>(), ""};
    // With neither hook given, this machine gets the plain bonus transition and no extra parts.
    WheelMachineScene(settings, "didoveru_bonus_game_hit", nullptr, nullptr);
}

void RegisterDidovErUScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kDidovErUSceneName)) scenes.Register(kDidovErUSceneName, BuildDidovErUScene);
}

}  // namespace game
