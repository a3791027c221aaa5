/*
 * Builds the machine's object tree in code and wires it to its UI, animator and controller. The
 * builder's Begin supplies the loaded assets and base objects, the decorations and views are then
 * attached to the screen or root, and Finish receives the UI and controller at the end. Positions
 * are derived from the symbol size and the reel count, measured from the parent's centre. The
 * previews take their order and names from the configuration's bonus weights, which the UI later
 * uses to find them.
 */
#include "slots/machines/BookOfX/ZevaReRivadavad/ui/ZevaReRivadavadScene.h"

#include <memory>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/BookOfX/ZevaReRivadavad/ZevaReRivadavadSlotController.h"
#include "slots/machines/BookOfX/ZevaReRivadavad/ui/ZevaReRivadavadSlotUI.h"
#include "slots/machines/BookOfX/ui/BookOfXScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

constexpr const char* Prefix = "ZevaReRivadavad";

// Makes a centred image from the machine's own sprite folder, so "steam" loads
// "Slots/ZevaReRivadavad/steam". Raycasts are off so that decoration does not take input meant for
// the controls.
Ref<platform::Image> Picture(const Ref<GameObject>& parent, const std::string& name, const std::string& sprite,
                             platform::Vector2 size, platform::Vector2 offset) {
    auto object = GameObject::Create(name, parent);
    ui::Centred(object, size, offset);
    auto image = object->AddComponent<platform::Image>();
    image->SetSprite(std::string("Slots/") + Prefix + "/" + sprite);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

void BuildZevaReRivadavadScene() {
    SlotMachineSceneSettings settings{kZevaReRivadavadSceneName, kZevaReRivadavadConfigFile,
                                      MachineConfigKind::Of<ZevaReRivadavadConfiguration>(),
                                      BookOfXConfiguration::FreeSpinsProvider};
    settings.symbolSize = {200, 140};
    const auto size = settings.symbolSize;
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without parts there are no assets to read, so the scene is left unbuilt.
    if (!parts) return;
    // The cast is unchecked and relies on the configuration kind given in the settings above.
    const auto& config = static_cast<const ZevaReRivadavadConfiguration&>(*parts->Assets().data.config);
    auto ui = parts->uiObject->AddComponent<ZevaReRivadavadSlotUI>();
    BuildBookOfXParts(*parts, *ui, Prefix);

    const float reelsWidth = size.x * static_cast<float>(config.ReelsCount());
    const float rowsHeight = size.y * ZevaReRivadavadConfiguration::Rows;
    auto animator = parts->screen->AddComponent<SlotZevaReRivadavadAnimator>();
    auto backgroundParent = GameObject::Create("BackgroundParent", parts->root);
    animator->backgroundParent = ui::Centred(backgroundParent, {1920, 1080});
    // First among its siblings, the background is drawn behind the rest of the root's children.
    backgroundParent->SetAsFirstSibling();
    // The picture is twice the parent's height of 1080. Centred 540 above the middle it spans -540
    // to 1620, so its lower half fills the view at first and the upper half is left for sliding.
    animator->backgroundRT = Picture(backgroundParent, "SlidingBackground", "background_slide", {1920, 2160}, {0, 540})
                                 ->GetComponent<platform::RectTransform>();
    animator->slotMachineAnimator = parts->root->AddComponent<platform::Animator>();
    // With rows 140 high the five rows span 700, so this curtain is centred at 280 and covers 210
    // to 350, exactly row 0. The lower one mirrors it at -280 over row 4.
    animator->upperRowCurtain =
        Picture(parts->screen, "UpperRowCurtain", "curtain_top", {reelsWidth, size.y}, {0, rowsHeight / 2 - size.y / 2})
            ->GetComponent<platform::RectTransform>();
    animator->lowerRowCurtain =
        Picture(parts->screen, "LowerRowCurtain", "curtain_bottom", {reelsWidth, size.y}, {0, -rowsHeight / 2 + size.y / 2})
            ->GetComponent<platform::RectTransform>();
    auto steam = Picture(parts->root, "Steam", "steam", {reelsWidth, 200}, {0, rowsHeight / 2 + 60});
    // Steam starts hidden; the animator gets the object so it can reach it.
    steam->gameObject().SetActive(false);
    animator->steamParticleSystemObject = steam->gameObject().ref();
    animator->rowMovementSound = platform::MakeClip("zevarerivadavad_rows");
    ui->slotAnimator = animator;

    for (std::int32_t reel = 0; reel < config.ReelsCount(); ++reel) {
        auto object = GameObject::Create("ReelFrame" + std::to_string(reel + 1), parts->screen);
        // Centres the frames around zero: five reels 200 wide give -400, -200, 0, 200 and 400.
        const float x = (static_cast<float>(reel) - static_cast<float>(config.ReelsCount() - 1) / 2) * size.x;
        ui::Centred(object, {size.x, rowsHeight}, {x, 0});
        auto view = object->AddComponent<ZevaReRivadavadSlotReelDrawView>();
        view->threeSizeFrame = Picture(object, "ThreeRows", "frame_3", {size.x, size.y * 3}, {0, 0})->gameObject().ref();
        // Four rows are 560 high, and lowering the centre by half a row makes the frame span -350
        // to 210, which is rows 1 to 4. The frames for three and five rows are symmetric and need
        // no offset.
        view->fourSizeFrame = Picture(object, "FourRows", "frame_4", {size.x, size.y * 4}, {0, -size.y / 2})->gameObject().ref();
        view->fiveSizeFrame = Picture(object, "FiveRows", "frame_5", {size.x, size.y * 5}, {0, 0})->gameObject().ref();
        // Only the three-row frame shows at first, matching the rows in play on a paid spin.
        view->fourSizeFrame->SetActive(false);
        view->fiveSizeFrame->SetActive(false);
        view->framesAnimator = object->AddComponent<platform::Animator>();
        ui->reelDrawViews.push_back(view);
    }

    auto previews = GameObject::Create("BonusSymbolPreviews", parts->screen);
    ui::Centred(previews, {reelsWidth, 100}, {0, rowsHeight / 2 + 70});
    const auto& weights = config.BonusDrawWeights();
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // Previews are 100 apart and centred as a group, so four of them stand at -150, -50, 50
        // and 150. The index is converted to float first because unsigned subtraction would wrap.
        const float x = (static_cast<float>(i) - static_cast<float>(weights.size() - 1) / 2) * 100;
        auto object = GameObject::Create("Preview" + weights[i].name, previews);
        ui::Centred(object, {90, 90}, {x, 0});
        auto preview = object->AddComponent<SlotZevaReRivadavadPreviewSymbol>();
        preview->symbolPreviewImage = object->AddComponent<platform::Image>();
        preview->symbolPreviewImage->SetSprite(weights[i].symbol->image);
        // Each preview starts darkened and is lit when its symbol becomes a bonus symbol.
        preview->symbolPreviewImage->SetColor(preview->darkenColor);
        // HighlightBonusGameSymbolsPreview compares this name with the symbol's MatchingName, so
        // both must come from the same source.
        preview->matchingNameAlias = std::string(weights[i].symbol->MatchingName());
        ui->previewBonusSymbols.push_back(preview);
    }

    auto counter = GameObject::Create("LinesCounter", parts->screen);
    ui::Centred(counter, {220, 120}, {-reelsWidth / 2 - 140, 0});
    ui::Label("Title", counter, {220, 50}, {0, 30}, ui::Key("ZEVARERIVADAVAD_LINES"));
    // The label starts empty; SetLinesAmount writes the number.
    ui->linesAmountTexts.push_back(ui::Label("LinesAmount", counter, {220, 60}, {0, -30}, ""));

    auto fade = parts->screen->AddComponent<KvSlotDefaultScreenTransition>();
    // The canvas group is copied from the UI here, so it must be assigned before this point.
    fade->machineCanvasGroup = ui->slotMachineCanvasGroup;
    fade->transitionDuration = 1;
    ui->defaultScreenTransition = fade;

    // The controller keeps pointers to the free-spin provider and the engine's random service, so
    // both must outlive it.
    auto controller = std::make_unique<ZevaReRivadavadSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                                      parts->Assets().freeSpinsProvider.get(),
                                                                      platform::Engine::Current().Service<platform::Random>());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    fade->boardVisibilityController = parts->scene->Board.visibility;
}

void RegisterZevaReRivadavadScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kZevaReRivadavadSceneName)) scenes.Register(kZevaReRivadavadSceneName, BuildZevaReRivadavadScene);
}

}  // namespace game
