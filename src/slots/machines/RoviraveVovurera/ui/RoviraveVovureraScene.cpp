/*
 * Builds the machine's screen in code around the common machine frame. Begin makes that frame from
 * the settings, the code then swaps in the machine's symbol view and line presenter and adds its
 * UI, decoration and transition, and Finish takes the UI together with its controller. The order
 * matters: the settings are complete before Begin, and the controller is made after the UI because
 * its services are built from it.
 */
#include "slots/machines/RoviraveVovurera/ui/RoviraveVovureraScene.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/RoviraveVovurera/RoviraveVovureraSlotController.h"
#include "slots/machines/RoviraveVovurera/ui/RoviraveVovureraFreeSpinSlots.h"
#include "slots/machines/RoviraveVovurera/ui/RoviraveVovureraLineHitAnimator.h"
#include "slots/machines/RoviraveVovurera/ui/RoviraveVovureraSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

namespace {

using platform::GameObject;
using platform::Ref;

// Makes a child stretched over its parent and returns its image. An inactive layer is still built
// in full, so it can be given a sprite while hidden.
Ref<platform::Image> Layer(const Ref<GameObject>& parent, const char* name, bool active = true) {
    auto object = GameObject::Create(name, parent);
    ui::Stretch(object);
    auto image = object->AddComponent<platform::Image>();
    object->SetActive(active);
    return image;
}

// The factory holds its own copy of symbolSize because it can run after this function has
// returned; a reference to the parameter would dangle by then.
platform::Template<KVSlotSymbolView> SymbolViewTemplate(platform::Vector2 symbolSize) {
    return platform::Template<KVSlotSymbolView>::Of<RoviraveVovureraSymbolView>([symbolSize](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("Symbol", parent);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta(symbolSize);
        rect->SetPivot({0.5f, 1.0f});
        auto background = Layer(object, "Background");
        // This layer is hidden by being inactive, since SetSticky switches the whole object. The
        // frame and the multiplier stay active and are hidden by alpha 0 instead, because their
        // flashes fade the alpha.
        auto sticky = Layer(object, "StickyBackground", false);
        auto frame = Layer(object, "Frame");
        frame->SetColor(platform::Color::white().WithAlpha(0));
        auto image = object->AddComponent<platform::Image>();
        auto multiplier = Layer(object, "Multiplier");
        multiplier->SetColor(platform::Color::white().WithAlpha(0));
        auto view = object->AddComponent<RoviraveVovureraSymbolView>();
        view->symbolImage = image;
        view->stickySymbolBackgroundImage = sticky;
        sticky->SetSprite("Slots/RoviraveVovurera/sticky_background");
        view->frameBackgroundImage = frame;
        frame->SetSprite("Slots/RoviraveVovurera/hit_frame");
        view->multiplierImage = multiplier;
        view->symbolShiny = object->AddComponent<platform::ShineEffect>();
        // The filter sits on the background's object, so the saturation that SetUp chooses is
        // applied there and not on the symbol's own image.
        view->backgroundFsHsvModifier = background->gameObject().AddComponent<platform::HsvAdjustmentEffect>();
        return view;
    });
}

// Three marks of collected free spins above the reels, each with its shine; pictures only, so the
// screen's touches go through them.
void BuildFreeSpinSlots(const Ref<GameObject>& parent) {
    auto root = GameObject::Create("FreeSpinSlots", parent);
    root->AddComponent<platform::RectTransform>();
    // Inactive while the marks are added, so that the component wakes at the last SetActive with
    // _fsImages filled. Awake hides the marks in that list; if it ran on an empty one, they would
    // stay visible.
    root->SetActive(false);
    auto slots = root->AddComponent<RoviraveVovureraFreeSpinSlots>();
    for (int i = 0; i < RoviraveVovureraFreeSpinSlots::MaxMarks; ++i) {
        auto mark = GameObject::Create("Mark", root);
        mark->AddComponent<platform::RectTransform>()->SetSizeDelta({60, 60});
        auto image = mark->AddComponent<platform::Image>();
        image->SetSprite("Slots/RoviraveVovurera/free_spin_mark");
        image->SetRaycastTarget(false);
        // Image and shine are added in step, because UpdateAccumulatedFreeSpins uses one index for
        // both lists.
        slots->_fsImages.push_back(image);
        slots->_fsShiny.push_back(mark->AddComponent<platform::ShineEffect>());
    }
    root->SetActive(true);
}

}  // namespace

void BuildRoviraveVovureraScene() {
    SlotMachineSceneSettings settings{kRoviraveVovureraSceneName, kRoviraveVovureraConfigFile,
                                      MachineConfigKind::Of<RoviraveVovureraConfiguration>(),
                                      RoviraveVovureraConfiguration::BonusGameProvider};
    // The UI casts each reel to StickyReel to hold cells during a bonus game; a reel of another
    // type would be left with an empty entry there and hold nothing.
    settings.stickyReels = true;
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    if (!parts) return;
    auto& assets = parts->Assets();
    // The cast relies on the settings above, which name RoviraveVovureraConfiguration as the kind
    // to load. The presenter keeps a pointer to this object, so the assets must outlive it.
    const auto& config = static_cast<const RoviraveVovureraConfiguration&>(*assets.data.config);
    parts->wiring->symbolView = SymbolViewTemplate(settings.symbolSize);
    // The machine's presenter takes the common one's place, with its drawer and focus layer.
    auto common = parts->wiring->lineHitAnimator;
    auto presenter = GameObject::Create("RoviraveVovureraLineHits", parts->root)->AddComponent<RoviraveVovureraLineHitAnimator>();
    presenter->config = &config;
    if (common) {
        // These are taken over before the common presenter's object is destroyed. Without a common
        // presenter the new one keeps its own defaults.
        presenter->dimNotAnimatedSymbols = common->dimNotAnimatedSymbols;
        presenter->slotLineDrawer = common->slotLineDrawer;
        presenter->focusedSymbolsContainer = common->focusedSymbolsContainer;
        GameObject::Destroy(common->gameObject().ref());
    }
    // From here the wiring names the new presenter and no longer the destroyed one.
    parts->wiring->lineHitAnimator = presenter;

    auto ui = parts->uiObject->AddComponent<RoviraveVovureraSlotUI>();
    ui->reelsAnimationController = parts->stops;
    // The background and the palm lie over the reels: they let the screen's touches through.
    auto background = GameObject::Create("BonusGameBackground", parts->canvas);
    ui::Stretch(background);
    auto backgroundImage = background->AddComponent<platform::Image>();
    backgroundImage->SetSprite("Slots/RoviraveVovurera/background");
    backgroundImage->SetRaycastTarget(false);
    ui->bonusGameBackgroundAnimator = background->AddComponent<platform::Animator>();
    auto palm = GameObject::Create("Palm", parts->screen);
    ui::Stretch(palm);
    auto palmImage = palm->AddComponent<platform::Image>();
    palmImage->SetSprite("Slots/RoviraveVovurera/palm_decoration");
    palmImage->SetRaycastTarget(false);
    ui->palmAnimCanvasGroup = palm->AddComponent<platform::CanvasGroup>();
    BuildFreeSpinSlots(parts->screen);
    ui->bonusGameAudioClip = platform::MakeClip("roviravevovurera_bonus_music");
    ui->stickySymbolSound = platform::MakeClip("roviravevovurera_sticky");

    auto transition = parts->screen->AddComponent<KvSlotDefaultScreenTransition>();
    // An existing canvas group is reused, and one is added only if the screen has none.
    transition->machineCanvasGroup = parts->screen->GetComponent<platform::CanvasGroup>();
    if (!transition->machineCanvasGroup) transition->machineCanvasGroup = parts->screen->AddComponent<platform::CanvasGroup>();
    // Equal to the UI's PalmFadeDuration, so the palm and the screen fade together. TransitionWait
    // in the UI also counts on this value.
    transition->transitionDuration = 0.5f;
    ui->defaultScreenTransition = transition;

    // The free-spins provider becomes the bonus game's draw. It is passed as a raw pointer, so the
    // assets keep ownership and must live as long as the controller, whose constructor throws when
    // the provider is missing.
    auto controller = std::make_unique<RoviraveVovureraSlotController>(
        SlotMachineSceneBuilder::Services(*parts, *ui), assets.freeSpinsProvider.get(),
        platform::Engine::Current().Service<platform::Random>());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    transition->boardVisibilityController = parts->scene->Board.visibility;
}

void RegisterRoviraveVovureraScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kRoviraveVovureraSceneName))
        scenes.Register(kRoviraveVovureraSceneName, BuildRoviraveVovureraScene);
}

}  // namespace game
