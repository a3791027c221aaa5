/*
 * Assembles the machine's scene by hand, so references an editor would fill in are assigned here
 * one by one. BuildVarnholdScene takes the common frame from SlotMachineSceneBuilder, adds the
 * machine's UI to it, creates the controller against that UI, and hands both to Finish. The duel
 * overlay is not built with the scene: the UI gets a template wrapping BuildOverlay, which runs
 * for an instance and uses the small helpers for its pictures, lights and multiplier displays. The
 * symbol size in the settings drives the overlay's measurements too, so frame and overlay stay in
 * proportion.
 */
#include "slots/machines/Varnhold/ui/VarnholdScene.h"

#include <memory>
#include <string>

#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/RectTransform.h"
#include "slots/machines/Varnhold/VarnholdSlotController.h"
#include "slots/machines/Varnhold/ui/VarnholdSlotUi.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// Sets the height of the overlay panel: 3 rows of 180 make 540. The row count passed to Init comes
// from the round's draw instead, so this has to agree with the reels in the machine's file.
constexpr std::int32_t kRows = 3;

// Adds the machine's sprite folder itself, so callers pass the bare sprite name. Raycasts are off
// so that a picture lying over the reels does not take clicks meant for what is beneath it.
Ref<platform::Image> Picture(const Ref<GameObject>& parent, const std::string& name, const std::string& sprite) {
    auto object = GameObject::Create(name, parent);
    ui::Stretch(object);
    auto image = object->AddComponent<platform::Image>();
    image->SetSprite("Slots/Varnhold/" + sprite);
    image->SetRaycastTarget(false);
    return image;
}

// The flashing component joins the image's own object and swings its alpha between 0.6 and 1. It
// starts from the maximum, so a flash begins from the fully lit picture rather than with a jump.
Ref<FlashingAnimation> Light(const Ref<platform::Image>& image) {
    auto flashing = image->gameObject().ref()->AddComponent<FlashingAnimation>();
    flashing->image = image;
    flashing->minAlphaValue = 0.6f;
    flashing->maxAlphaValue = 1.0f;
    flashing->animationStartsFromValue = FlashingAnimStartAlphaValue::MAX;
    return flashing;
}

Ref<StringToImagesConverter> MultiplierDisplay(const Ref<GameObject>& parent, const std::string& name,
                                               platform::Vector2 offset) {
    auto object = GameObject::Create(name, parent);
    ui::Centred(object, {150, 60}, offset);
    auto converter = object->AddComponent<StringToImagesConverter>();
    // One picture for each character a multiplier text can contain: 'x' maps to digit_x and '7' to
    // digit_7, so "x12" is put together from three pictures. A character outside this set has no
    // entry here.
    for (const char c : std::string("x0123456789"))
        converter->charactersConfiguration.push_back({static_cast<char16_t>(c), std::string("Slots/Varnhold/digit_") + c});
    converter->SetAutomaticallyCalculateWidthByCharactersAspectRatio(true);
    return converter;
}

// Builds one overlay with its references filled in. Winner, multipliers and mask placement differ
// per duel and are left to Init.
Ref<SlotVarnholdPvPSymbolExpandAnimation> BuildOverlay(const Ref<GameObject>& parent, platform::Vector2 symbolSize) {
    const float height = symbolSize.y * static_cast<float>(kRows);
    auto object = GameObject::Create("PvPSymbolExpandAnimation", parent);
    auto root = object->AddComponent<platform::RectTransform>();
    // Hangs from the reels' top edge, one reel wide; its x is set over the PvP reel.
    root->SetAnchors({0, 1}, {0, 1});
    // With the pivot in the middle of the top edge, the x position is the panel's centre line.
    // ShowPvpExpansions relies on this when it copies a symbol view's x; the starting value of
    // half a width (100 of 200) merely covers the first reel.
    root->SetPivot({0.5f, 1.0f});
    root->SetSizeDelta({symbolSize.x, height});
    root->SetAnchoredPosition({symbolSize.x / 2, 0});
    object->AddComponent<platform::CanvasGroup>();
    auto scroll = GameObject::Create("ScrollContainer", object);
    auto scrollRect = ui::Stretch(scroll);
    auto mask = GameObject::Create("ScrollMask", scroll);
    auto maskRect = mask->AddComponent<platform::RectTransform>();
    // The position is measured from the middle of the container's top edge to the mask's own
    // centre. No size is given here, because the mask's place depends on the row of the duel's
    // symbol. The pictures and multiplier displays below are children of the mask, not of the
    // panel.
    maskRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    maskRect->SetPivot({0.5f, 0.5f});
    auto overlay = object->AddComponent<SlotVarnholdPvPSymbolExpandAnimation>();
    overlay->root = root;
    overlay->scrollContainer = scrollRect;
    overlay->scrollMask = maskRect;
    overlay->winningBackground = Picture(mask, "WinningBackground", "winner_top");
    // These two need the full sprite path, as they do not pass through Picture.
    overlay->topWinnerBackground = "Slots/Varnhold/winner_top";
    overlay->bottomWinnerBackground = "Slots/Varnhold/winner_bottom";
    overlay->overlay = Picture(mask, "Overlay", "overlay");
    overlay->scrollTop = Picture(mask, "ScrollTop", "scroll_top");
    overlay->scrollBottom = Picture(mask, "ScrollBottom", "scroll_bottom");
    overlay->topMovableCharacterObject = Picture(mask, "TopMovableCharacter", "top_character_attack")->gameObject().ref();
    overlay->topCharacterObject = Picture(mask, "TopCharacter", "top_character")->gameObject().ref();
    overlay->bottomMovableCharacterObject =
        Picture(mask, "BottomMovableCharacter", "bottom_character_attack")->gameObject().ref();
    overlay->bottomCharacterObject = Picture(mask, "BottomCharacter", "bottom_character")->gameObject().ref();
    // A quarter of the height above and below the middle centres each display in its half: 540 / 4
    // gives +135 and -135. The plain and additional displays of a side share one spot, so they
    // cover each other if both are shown.
    overlay->topMultiplier = MultiplierDisplay(mask, "TopMultiplier", {0, height / 4});
    overlay->additionalTopMultiplier = MultiplierDisplay(mask, "AdditionalTopMultiplier", {0, height / 4});
    overlay->bottomMultiplier = MultiplierDisplay(mask, "BottomMultiplier", {0, -height / 4});
    overlay->additionalBottomMultiplier = MultiplierDisplay(mask, "AdditionalBottomMultiplier", {0, -height / 4});
    overlay->scrollTopFlashingAnim = Light(overlay->scrollTop);
    overlay->scrollBottomFlashingAnim = Light(overlay->scrollBottom);
    overlay->overlayFlashingAnim = Light(overlay->overlay);
    overlay->symbolExpandSound = platform::MakeClip("varnhold_pvp_expand");
    overlay->topCharacterAttackSound = platform::MakeClip("varnhold_top_attack");
    overlay->bottomCharacterAttackSound = platform::MakeClip("varnhold_bottom_attack");
    overlay->multiplierSound = platform::MakeClip("varnhold_multiplier");
    return overlay;
}

}  // namespace

void BuildVarnholdScene() {
    SlotMachineSceneSettings settings{kVarnholdSceneName, kVarnholdConfigFile, MachineConfigKind::Of<VarnholdConfiguration>(),
                                      VarnholdConfiguration::FreeSpinsProvider};
    settings.symbolSize = {200, 180};
    const auto size = settings.symbolSize;
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without a frame there is nothing to attach to, so the build stops before adding any object
    // of its own.
    if (!parts) return;
    auto ui = parts->uiObject->AddComponent<VarnholdSlotUi>();
    ui->reelsAnimationController = parts->stops;
    ui->pvpSymbolExpandAnimContainer = SlotMachineSceneBuilder::OverReelsLayer(*parts, "PvPSymbolExpandAnimations");
    // The size is captured by value because the template calls the lambda when a round needs an
    // overlay, long after this function's locals are gone.
    ui->pvpSymbolExpandAnimation =
        platform::Template<SlotVarnholdPvPSymbolExpandAnimation>::Of<SlotVarnholdPvPSymbolExpandAnimation>(
            [size](const Ref<GameObject>& parent) { return BuildOverlay(parent, size); });
    ui->highlightSound = platform::MakeClip("varnhold_highlight");
    ui->partnerButton = ui::MakeButton("PartnerButton", parts->screen, {240, 100}, {540, 330},
                                       ui::Key("VARNHOLD_PARTNER"));
    // The services are made from the UI, so it must exist first. The free-spins provider is passed
    // as a bare pointer and must stay alive for as long as the controller uses it.
    auto controller = std::make_unique<VarnholdSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                               parts->Assets().freeSpinsProvider.get(),
                                                               platform::Engine::Current().Service<platform::Random>());
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
}

// Hands over only the builder function; no object is created here. The check makes a repeated call
// harmless.
void RegisterVarnholdScene(platform::SceneManager& scenes) {
    if (!scenes.IsRegistered(kVarnholdSceneName)) scenes.Register(kVarnholdSceneName, BuildVarnholdScene);
}

}  // namespace game
