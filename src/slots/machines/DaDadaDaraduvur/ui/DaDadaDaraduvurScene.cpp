/*
 * Builds the machine's scene in code: the wild's view, the scenery of both game modes, the sticky
 * wild layer, the respin crystals and the controller. The common scene builder supplies the base
 * parts, this code hangs the machine's objects on them and stores them in the UI component, and
 * the builder then finishes the scene with UI and controller. The UI must exist before the
 * controller, whose services are made from it.
 */
#include "slots/machines/DaDadaDaraduvur/ui/DaDadaDaraduvurScene.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "platform/toolkit/Text.h"
#include "slots/machines/DaDadaDaraduvur/DaDadaDaraduvurSlotController.h"
#include "slots/machines/DaDadaDaraduvur/ui/DaDadaDaraduvurSlotUI.h"
#include "slots/machines/DaDadaDaraduvur/ui/NoMoreChrismtasWildSymbolView.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "slots/presentation/symbols/SymbolViewTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

constexpr float kSwitchEffectLength = 1.5f;

// The line wild's view: its picture over a background an overlay shows, and the multiplier badge.
Ref<NoMoreChrismtasWildSymbolView> BuildWildView(const Ref<GameObject>& parent, platform::Vector2 symbolSize) {
    auto object = GameObject::Create("Symbol", parent);
    auto rect = object->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta(symbolSize);
    // The pivot is at the middle of the top edge, so the view is positioned by its top and not by
    // its centre.
    rect->SetPivot({0.5f, 1.0f});
    auto background = GameObject::Create("Background", object);
    ui::Stretch(background);
    background->AddComponent<platform::Image>()->SetSprite("Slots/DaDadaDaraduvur/sticky_background");
    // Background and badge start hidden, so a wild shows just its picture until the view turns
    // them on.
    background->SetActive(false);
    auto picture = GameObject::Create("Picture", object);
    ui::Stretch(picture);
    auto image = picture->AddComponent<platform::Image>();
    auto badge = GameObject::Create("Multiplier", object);
    // For a symbol 160 high the offset is -80 + 30 = -50. The badge, 50 high, then ends 5 above
    // the symbol's lower edge.
    ui::Centred(badge, {90, 50}, {0, -symbolSize.y / 2 + 30});
    badge->AddComponent<platform::Image>()->SetSprite("Slots/DaDadaDaraduvur/badge");
    auto text = ui::Label("MultiplierText", badge, {90, 50}, {0, 0});
    badge->SetActive(false);
    auto view = object->AddComponent<NoMoreChrismtasWildSymbolView>();
    view->symbolImage = image;
    view->multiplierContainer = badge;
    view->multiplierText = text;
    view->symbolBackground = background;
    view->stickySound = platform::MakeClip("dadadadaraduvur_sticky_wild");
    return view;
}

// A full-screen picture over the reels: it lets the screen's touches through.
Ref<GameObject> Scenery(const Ref<GameObject>& screen, const std::string& name, bool active) {
    auto object = GameObject::Create(name, screen);
    ui::Stretch(object);
    auto image = object->AddComponent<platform::Image>();
    // The name is both the object's name and the picture's file name, so renaming a piece of
    // scenery needs a picture of the new name.
    image->SetSprite("Slots/DaDadaDaraduvur/" + name);
    image->SetRaycastTarget(false);
    object->SetActive(active);
    return object;
}

platform::Template<KvSlotEffect> SwitchEffect() {
    return platform::Template<KvSlotEffect>::Of<KvSlotEffect>([](const Ref<GameObject>& parent) {
        auto object = GameObject::Create("BonusGameSwitchEffect", parent);
        ui::Stretch(object);
        object->AddComponent<platform::Image>()->SetSprite("Slots/DaDadaDaraduvur/switch_effect");
        auto effect = object->AddComponent<KvSlotEffect>();
        // The length is given by the constant and not read from an animator, as none is added to
        // this object.
        effect->getTimeFromAnimator = false;
        effect->customAnimationTime = kSwitchEffectLength;
        return effect;
    });
}

}  // namespace

void BuildDaDadaDaraduvurScene() {
    SlotMachineSceneSettings settings{kDaDadaDaraduvurSceneName, kDaDadaDaraduvurConfigFile,
                                      MachineConfigKind::Of<DaDadaDaraduvurConfiguration>(),
                                      DaDadaDaraduvurConfiguration::FreeSpinsProvider};
    settings.symbolSize = {200, 160};
    const auto size = settings.symbolSize;
    // The size is captured by value because the registered template stays in use after this
    // function has returned.
    SymbolViewTemplates::Current().Register(
        NoMoreChrismtasWildSymbolView::TemplateName,
        platform::Template<KVSlotSymbolView>::Of<NoMoreChrismtasWildSymbolView>(
            [size](const Ref<GameObject>& parent) { return BuildWildView(parent, size); }));
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without parts there is nothing to build on, so the scene is left here. The wild's template
    // stays registered.
    if (!parts) return;
    auto ui = parts->uiObject->AddComponent<DaDadaDaraduvurSlotUI>();
    ui->reelsAnimationController = parts->stops;
    // The three normal pieces start visible and the three bonus pieces hidden, so the scene opens
    // in the normal game.
    ui->normalGameBackground = Scenery(parts->screen, "normal_background", true);
    ui->normalGameFrameBackground = Scenery(parts->screen, "normal_frame_background", true);
    ui->normalGameFrame = Scenery(parts->screen, "normal_frame", true);
    ui->bonusGameBackground = Scenery(parts->screen, "bonus_background", false);
    ui->bonusGameFrameBackground = Scenery(parts->screen, "bonus_frame_background", false);
    ui->bonusGameFrame = Scenery(parts->screen, "bonus_frame", false);
    // The overlays' origin is the centre of the reels: half the grid right of and below its top-left.
    auto corner = SlotMachineSceneBuilder::OverReelsLayer(*parts, "StickyLayer");
    auto centre = ui::Centred(GameObject::Create("StickyWilds", corner->gameObject().ref()), {0, 0});
    centre->SetAnchors({0, 1}, {0, 1});
    // With symbols of 200 × 160 this is (500, -320), half of a 1000 × 640 grid. It follows the
    // symbol size and grid constants, so the overlays stay aligned when those change.
    centre->SetAnchoredPosition({size.x * DaDadaDaraduvurConfiguration::Reels / 2,
                                 -size.y * DaDadaDaraduvurConfiguration::Rows / 2});
    ui->stickyLayer = centre;
    // The same builder as for the wilds on the reels, so a sticky overlay has the same layout as
    // the symbol it covers.
    ui->wildTemplate = platform::Template<NoMoreChrismtasWildSymbolView>::Of<NoMoreChrismtasWildSymbolView>(
        [size](const Ref<GameObject>& parent) { return BuildWildView(parent, size); });
    ui->bonusGameForeground = Scenery(parts->screen, "bonus_foreground", false);
    auto crystals = GameObject::Create("RespinCrystals", parts->screen);
    // The row's centre lies 320 + 70 = 390 above the middle. Being 100 high, it starts 20 above
    // the top of the reels.
    ui::Centred(crystals, {330, 100}, {0, size.y * DaDadaDaraduvurConfiguration::Rows / 2 + 70});
    // One crystal for each of the controller's 3 respins. The number is written out here, so it
    // has to change together with Respins.
    for (int i = 0; i < 3; ++i) {
        auto crystal = GameObject::Create("Crystal" + std::to_string(i), crystals);
        // The centres are at -110, 0 and 110, which leaves gaps of 20 between crystals 90 wide.
        auto rect = ui::Centred(crystal, {90, 90}, {-110.0f + 110.0f * static_cast<float>(i), 0});
        crystal->AddComponent<platform::Image>()->SetSprite("Slots/DaDadaDaraduvur/crystal");
        ui->freeSpinsCrystals.push_back(rect);
    }
    ui->bonusGameSwitchEffect = SwitchEffect();
    ui->bonusGameSoundtrack = platform::MakeClip("dadadadaraduvur_bonus_music");
    // The respin provider is passed as a plain pointer and the random source by reference. The
    // controller owns neither, so both must outlive it.
    auto controller = std::make_unique<DaDadaDaraduvurSlotController>(
        SlotMachineSceneBuilder::Services(*parts, *ui), parts->Assets().freeSpinsProvider.get(),
        platform::Engine::Current().Service<platform::Random>());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

// A repeated call does nothing, as the name is registered only if it is not yet known.
void RegisterDaDadaDaraduvurScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kDaDadaDaraduvurSceneName))
        scenes.Register(kDaDadaDaraduvurSceneName, BuildDaDadaDaraduvurScene);
}

}  // namespace game
