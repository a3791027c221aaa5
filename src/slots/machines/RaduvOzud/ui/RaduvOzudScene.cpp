/*
 * Assembles the machine's scene in code: symbol view templates, the UI component and the
 * controller are made here and hung on the parts that the common builder prepares. The order
 * matters, since the controller's services are made from the UI and Finish takes both. The views'
 * animator clips are built here too, with the names and lengths that the view code looks up.
 */
#include "slots/machines/RaduvOzud/ui/RaduvOzudScene.h"

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/RaduvOzud/RaduvOzudSlotController.h"
#include "slots/machines/RaduvOzud/ui/RaduvOzudSlotUI.h"
#include "slots/machines/common/CascadeViews.h"
#include "slots/machines/common/SlotMachineScene.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// Used for both the controller's "Destroy" clip and the view's own clip, so the wait that
// DestroyWithAnimation returns matches the clip in the animator.
constexpr float kDestroyTime = 0.4f;

// A symbol view whose image sits on a content rectangle that scales, with a destroy clip.
template <class View>
Ref<View> MakeView(const Ref<GameObject>& parent, platform::Vector2 size, const char* name) {
    const auto [object, contentRect] = MakeCascadeSymbolViewObject(parent, size, name);
    auto clips = std::make_shared<platform::RuntimeAnimatorController>();
    // The names are a contract: DestroyWithAnimation finds "Destroy" by the name of
    // destroyAnimationClip, and ResetContent triggers "Idle". Renaming the clip in one place would
    // make the destroy length 0.
    clips->animationClips = {{"Destroy", kDestroyTime}, {"Idle", 0}};
    clips->states = {{"Idle", "Idle"}, {"Destroy", "Destroy"}};
    auto view = object->template AddComponent<View>();
    // The image goes on the content rectangle, not on the view's root, so that scaling
    // symbolContent scales the picture while the root keeps its own scale.
    view->symbolImage = contentRect->gameObject().AddComponent<platform::Image>();
    view->symbolContent = contentRect;
    view->animator = object->AddComponent<platform::Animator>(clips);
    view->destroyAnimationClip = platform::AnimationClip{"Destroy", kDestroyTime};
    return view;
}

}  // namespace

void BuildRaduvOzudScene() {
    SlotMachineSceneSettings settings{kRaduvOzudSceneName, kRaduvOzudConfigFile, MachineConfigKind::Of<RaduvOzudConfiguration>(),
                                      RaduvOzudConfiguration::FreeSpinsProvider};
    // Set before Begin, which builds the parts from these settings.
    settings.fallingReels = true;
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    if (!parts) return;
    const auto size = settings.symbolSize;
    parts->wiring->symbolView = platform::Template<KVSlotSymbolView>::Of<RaduvOzudDestroyableSymbolView>(
        [size](const Ref<GameObject>& parent) { return MakeView<RaduvOzudDestroyableSymbolView>(parent, size, "Symbol"); });
    auto ui = parts->uiObject->AddComponent<RaduvOzudSlotUI>();
    // Awake passes the UI to this stop sequence, so it has to be in place before the UI wakes.
    ui->reelsAnimationController = parts->fallingStops;
    ui->bonusGameBackgroundSound = platform::MakeClip("raduvozud_free_spins_music");
    // Where the container lies here does not matter yet: the UI moves it over the fixed cell when
    // free spins start.
    auto container = GameObject::Create("FreeSpinsWilds", parts->screen);
    ui->freeSpinsWildContainer = container->AddComponent<platform::RectTransform>();
    // The size is captured by value because wilds are instantiated during free spins, long after
    // this function's locals are gone.
    ui->wildSymbolView = platform::Template<RaduvOzudWildSymbolView>::Of<RaduvOzudWildSymbolView>([size](const Ref<GameObject>& parent) {
        auto view = MakeView<RaduvOzudWildSymbolView>(parent, size, "FreeSpinsWild");
        // On the view's root, so the opacity covers the content below it. DoFadeAnim would only
        // scale without it.
        view->canvasGroup = view->gameObject().template AddComponent<platform::CanvasGroup>();
        view->moveSound = platform::MakeClip("raduvozud_wild_move");
        return view;
    });
    // The free-spin provider is handed over as a plain pointer and stays owned by the assets. The
    // controller's constructor throws if it is null.
    auto controller = std::make_unique<RaduvOzudSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                                parts->Assets().freeSpinsProvider.get(),
                                                                platform::Engine::Current().Service<platform::Random>());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

void RegisterRaduvOzudScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kRaduvOzudSceneName)) scenes.Register(kRaduvOzudSceneName, BuildRaduvOzudScene);
}

}  // namespace game
