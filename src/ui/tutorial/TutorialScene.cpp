/*
 * Assembles the tutorial coordinator of a scene in code: its templates, its tutorial managers and
 * its skip button. BuildTutorialsManager keeps the object inactive while it fills in the fields,
 * then activates it so that the coordinator wakes with everything in place. The managers come from
 * the makers installed in the engine's TutorialProviders service, read at that moment, so makers
 * must be installed before the scene is built.
 */
#include "ui/tutorial/TutorialScene.h"

#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/toolkit/Canvas.h"
#include "platform/toolkit/EventSystem.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "ui/buttons/KvButton.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/UiRoot.h"

namespace game {

using namespace platform;

TutorialProviders& TutorialProviders::current() { return Engine::Current().Service<TutorialProviders>(); }

namespace {

// Calling an empty std::function throws, so a maker that is not installed is turned into an empty
// reference here.
template <class T>
Ref<T> Make(const TutorialProviders::Maker<T>& maker, const Ref<GameObject>& parent) {
    return maker ? maker(parent) : Ref<T>();
}

Ref<SkipTutorialButton> BuildSkipButton(const Ref<GameObject>& canvas) {
    auto object = GameObject::Create("SkipTutorialButton", canvas);
    ui::Centred(object, {200, 80}, {820, -480});
    // Over the windows a tutorial may point into (the quest pass window), under the dialog that
    // confirms the skip.
    auto layer = object->AddComponent<Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(UiRoot::kWindowsOrder + 1);
    // The button sits on a canvas of its own, which needs its own raycaster to receive touches.
    object->AddComponent<GraphicRaycaster>();
    object->AddComponent<Image>();
    auto button = object->AddComponent<KvButton>();
    ui::Label("Label", object, {200, 80}, {}, ui::Key("SKIP"));
    auto skip = object->AddComponent<SkipTutorialButton>();
    skip->button = button;
    // The group has to be assigned before HideButton: without one SetAtOnce returns early and the
    // button would stay visible.
    skip->canvasGroup = object->AddComponent<CanvasGroup>();
    // Shown only by a running tutorial.
    skip->HideButton(true);
    return skip;
}

// The tutorial's balloon (an upper corner shows the one below the point, a lower corner the one
// above) and its pointing hand; neither takes a touch.
Template<Tooltip> TutorialTooltipTemplate() {
    return Template<Tooltip>::Of<Tooltip>([](const Ref<GameObject>& parent) {
        return BuildTooltip("TutorialTooltip", parent, {520, 160}, {}, {TooltipAnchor::UPPER, TooltipAnchor::LOWER});
    });
}

Template<CanvasGroup> PointingHandTemplate() {
    return Template<CanvasGroup>::Of<CanvasGroup>([](const Ref<GameObject>& parent) {
        auto hand = GameObject::Create("TutorialHand", parent);
        ui::Centred(hand, {120, 120});
        auto picture = hand->AddComponent<Image>();
        picture->SetSprite("Tutorial/hand");
        picture->SetRaycastTarget(false);
        // The group is handed back rather than the picture, because TutorialComponent fades the
        // hand out through it.
        return hand->AddComponent<CanvasGroup>();
    });
}

}  // namespace

Ref<TutorialsManager> BuildTutorialsManager(const Ref<GameObject>& canvas) {
    auto object = GameObject::Create("TutorialsManager", canvas);
    // Awake looks at gameTutorialManager and skipTutorialButton. On an active object it could run
    // as soon as the component is added, find both empty and start no tutorial.
    object->SetActive(false);
    auto manager = object->AddComponent<TutorialsManager>();
    manager->tooltipTemplate = TutorialTooltipTemplate();
    manager->handAnimationTemplate = PointingHandTemplate();
    const auto& providers = TutorialProviders::current();
    manager->gameTutorialManager = Make(providers.gameTutorialManager, object);
    manager->questPassTutorialManager = Make(providers.questPassTutorialManager, object);
    manager->stickersTutorialManager = Make(providers.stickersTutorialManager, object);
    // Made under the canvas and not under the inactive coordinator, so it does not wait for the
    // activation below; the builder has already hidden it.
    manager->skipTutorialButton = BuildSkipButton(canvas);
    object->SetActive(true);
    return manager;
}

}  // namespace game
