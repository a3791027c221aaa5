/*
 * Builds the machine's screen objects in code and wires them to the UI and the slot controller.
 * RegisterRivaDeraScene hands BuildRivaDeraScene to the scene manager; that function begins the
 * common frame, builds the gift screen, then the multiplier badge and wild-reel pictures, and
 * passes the controller to Finish. The gift screen comes first because it is the step guarded
 * against bad input. The helpers return references that the UI component stores, so the parts find
 * each other through fields and not by object name.
 */
#include "slots/machines/RivaDera/ui/RivaDeraScene.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/i18n/I18n.h"
#include "platform/engine/Engine.h"
#include "platform/services/Log.h"
#include "platform/services/Random.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/ParticleSystem.h"
#include "slots/machines/RivaDera/RivaDeraSlotController.h"
#include "slots/machines/RivaDera/ui/RivaDeraSlotUI.h"
#include "slots/machines/common/SlotMachineScene.h"
#include "ui/dialogs/DialogsSpawner.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using platform::GameObject;
using platform::Ref;

namespace {

// Prefix of the picture names: with "multiplier" it gives "Slots/RivaDera/multiplier".
constexpr const char* kPictures = "Slots/RivaDera/";

// Hands back two things: the badge as the result and its number label through value, which the
// caller binds to the UI's multiplierText.
Ref<KVSlotMultiplierIndicator> MultiplierBadge(const Ref<GameObject>& screen, Ref<platform::Text>& value) {
    auto object = GameObject::Create("FreeSpinsMultiplier", screen);
    auto rect = ui::Centred(object, {200, 140}, {360, 330});
    auto badge = object->AddComponent<KVSlotMultiplierIndicator>();
    badge->multiplierImage = object->AddComponent<platform::Image>();
    badge->multiplierImage->SetSprite(std::string(kPictures) + "multiplier");
    value = ui::Label("FreeSpinsMultiplierValue", object, {200, 140}, {}, "x1");
    badge->canvasGroup = object->AddComponent<platform::CanvasGroup>();
    badge->lineHitAnimation = object->AddComponent<KvSlotRewardMultiplierLineHitAnimation>();
    // The hit animation works on the whole badge, picture and number together, because the label
    // is a child of this rectangle.
    badge->lineHitAnimation->animationObject = rect;
    badge->particles = GameObject::Create("FreeSpinsMultiplierParticles", object)->AddComponent<platform::ParticleSystem>();
    // Switched off only after it is fully put together.
    object->SetActive(false);
    return badge;
}

// Over reel r (from the second on), a picture of a wild reel with its own opacity group, hidden.
std::vector<Ref<platform::CanvasGroup>> WildReelPictures(const SlotMachineSceneParts& parts, const BaseSlotConfig& config,
                                                         platform::Vector2 symbol) {
    auto layer = SlotMachineSceneBuilder::OverReelsLayer(parts, "WildReels");
    std::vector<Ref<platform::CanvasGroup>> pictures;
    // Starts at index 1, so the list is shifted by one against the reels: pictures[0] belongs to
    // reel index 1. Object and picture names count from 1, which makes that one "WildReel2" and
    // "wild_reel_2".
    for (std::int32_t reel = 1; reel < config.ReelsCount(); ++reel) {
        auto object = GameObject::Create("WildReel" + std::to_string(reel + 1), layer->gameObject().ref());
        // Each reel gives its own row count, so reels of different heights get pictures of
        // matching height.
        const auto rows = static_cast<float>(config.ReelsSizes()[static_cast<std::size_t>(reel)]);
        auto rect = object->AddComponent<platform::RectTransform>();
        rect->SetSizeDelta({symbol.x, symbol.y * rows});
        // The middle of the reel, measured right and down from the layer's origin: with symbols of
        // 200 by 180 and 3 rows, reel index 1 lies at x = 300, y = -270.
        rect->SetAnchoredPosition({symbol.x * (static_cast<float>(reel) + 0.5f), -symbol.y * rows / 2});
        auto image = object->AddComponent<platform::Image>();
        image->SetSprite(std::string(kPictures) + "wild_reel_" + std::to_string(reel + 1));
        // The picture covers the reel even at opacity 0, so it must not catch taps.
        image->SetRaycastTarget(false);
        // Places the title 40 below the picture's upper edge: for a height of 540 that is 270 - 40
        // = 230 above its middle.
        ui::Label("WildReelTitle", object, {symbol.x, 60}, {0, symbol.y * rows / 2 - 40}, ui::Key("RIVADERA_WILD_REEL"));
        auto group = object->AddComponent<platform::CanvasGroup>();
        group->SetAlpha(0);
        pictures.push_back(group);
    }
    return pictures;
}

// Each set lists ribbon, lid and middle, in the order of GiftColor's fields. There must be at
// least as many sets as gifts asked for in BuildRivaDeraScene, now five of each, or the screen's
// builder throws.
std::vector<GiftColor> GiftColours() {
    return {
        {{0.9f, 0.8f, 0.2f, 1}, {0.8f, 0.1f, 0.1f, 1}, {0.9f, 0.2f, 0.2f, 1}},
        {{0.9f, 0.9f, 0.9f, 1}, {0.1f, 0.5f, 0.2f, 1}, {0.2f, 0.7f, 0.3f, 1}},
        {{0.8f, 0.1f, 0.1f, 1}, {0.2f, 0.3f, 0.8f, 1}, {0.3f, 0.4f, 0.9f, 1}},
        {{0.2f, 0.6f, 0.9f, 1}, {0.9f, 0.9f, 0.9f, 1}, {0.95f, 0.95f, 0.95f, 1}},
        {{0.9f, 0.3f, 0.6f, 1}, {0.6f, 0.2f, 0.7f, 1}, {0.7f, 0.3f, 0.8f, 1}},
    };
}

}  // namespace

Ref<RivaDeraSlotBonusGame> BuildRivaDeraGiftScreen(const Ref<GameObject>& parent, std::size_t giftsCount,
                                                   std::vector<GiftColor> colours) {
    // Both checks come before the first object is created, so a refused call leaves nothing under
    // parent.
    if (giftsCount < static_cast<std::size_t>(RivaDeraSlotBonusGame::MaxOpenedGifts))
        throw std::invalid_argument("the gift pick needs at least 3 gifts, not " + std::to_string(giftsCount));
    if (colours.size() < giftsCount)
        throw std::invalid_argument("the gift pick needs a colour set for each of its " + std::to_string(giftsCount) +
                                    " gifts, not " + std::to_string(colours.size()));
    auto root = GameObject::Create("RivaDeraBonusGame", parent);
    // Inactive from the start, so the screen is not shown while its gifts are being added.
    root->SetActive(false);
    ui::Stretch(root);
    // A dark blue cover at 0.9 opacity, which leaves the machine faintly visible behind the gifts.
    root->AddComponent<platform::Image>()->SetColor({0.05f, 0.1f, 0.25f, 0.9f});
    auto screen = root->AddComponent<RivaDeraSlotBonusGame>();
    screen->bonusGameCanvasGroup = root->AddComponent<platform::CanvasGroup>();
    screen->giftColorVariants = std::move(colours);
    ui::Label("Title", root, {1000, 80}, {0, 420}, ui::Key("RIVADERA_PICK_GIFTS"));
    for (const char* sound : {"rivadera_gift_land_1", "rivadera_gift_land_2", "rivadera_gift_land_3"})
        screen->giftFallingSounds.push_back(platform::MakeClip(sound));
    for (std::size_t i = 0; i < giftsCount; ++i) {
        auto object = GameObject::Create("Gift" + std::to_string(i + 1), root);
        // Spreads the gifts 300 apart around the centre: five stand at -600, -300, 0, 300 and 600,
        // four at -450, -150, 150 and 450.
        const float x = (static_cast<float>(i) - static_cast<float>(giftsCount - 1) / 2) * 300;
        ui::Centred(object, {240, 260}, {x, -40});
        auto gift = object->AddComponent<RivaDeraBonusGameGift>();
        // Button, middle picture and opacity group share the gift's own object, where the gift's
        // Start would look for the button and the group if they were not set here.
        gift->openButton = object->AddComponent<platform::Button>();
        gift->giftMid = object->AddComponent<platform::Image>();
        gift->giftCanvasGroup = object->AddComponent<platform::CanvasGroup>();
        // Hidden until the gift's fall fades it in.
        gift->giftCanvasGroup->SetAlpha(0);
        // The gift picks one of these pictures at random when it starts and again on each reset.
        for (const char* variant : {"gift_stripes", "gift_dots", "gift_stars"})
            gift->giftVariants.push_back(std::string(kPictures) + variant);
        auto lid = GameObject::Create("Lid", object);
        ui::Centred(lid, {260, 70}, {0, 110});
        gift->giftLid = lid->AddComponent<platform::Image>();
        // Lid, ribbon and reward lie over the middle picture and ignore taps, so that a tap there
        // reaches the button's own object.
        gift->giftLid->SetRaycastTarget(false);
        auto ribbon = GameObject::Create("Ribbon", object);
        ui::Centred(ribbon, {50, 260});
        gift->giftRibbon = ribbon->AddComponent<platform::Image>();
        gift->giftRibbon->SetRaycastTarget(false);
        // Created without text; the gift sets the translated caption when it starts and the
        // prize's text when it opens.
        gift->label = ui::Label("Label", object, {240, 50}, {0, -150});
        auto reward = GameObject::Create("Reward", object);
        ui::Centred(reward, {160, 160});
        gift->rewardImage = reward->AddComponent<platform::Image>();
        gift->rewardImage->SetRaycastTarget(false);
        gift->rewardCanvasGroup = reward->AddComponent<platform::CanvasGroup>();
        // The prize stays invisible in the box until the opening routine fades it in.
        gift->rewardCanvasGroup->SetAlpha(0);
        gift->snowParticles = GameObject::Create("Snow", object)->AddComponent<platform::ParticleSystem>();
        gift->openSound = platform::MakeClip("rivadera_gift_open");
        screen->gifts.push_back(gift);
    }
    return screen;
}

void BuildRivaDeraScene() {
    SlotMachineSceneSettings settings{kRivaDeraSceneName, kRivaDeraConfigFile, MachineConfigKind::Of<RivaDeraConfiguration>(),
                                      RivaDeraConfiguration::FreeSpinsProvider};
    auto parts = SlotMachineSceneBuilder::Begin(settings);
    // Without parts there is nothing to attach to, so the build ends here.
    if (!parts) return;
    // The cast relies on the settings above, which ask for a RivaDeraConfiguration; change both
    // together.
    const auto& config = static_cast<const RivaDeraConfiguration&>(*parts->Assets().data.config);
    Ref<RivaDeraSlotBonusGame> gifts;
    // On failure the log gets the exact reason and the player a general message. The root begun
    // above is destroyed, so no half-built machine stays behind.
    try {
        gifts = BuildRivaDeraGiftScreen(parts->canvas, 5, GiftColours());
    } catch (const std::exception& error) {
        platform::Log::Error(std::string("The RivaDera machine cannot be built: ") + error.what());
        DialogsSpawner::ShowCriticalError(I18n::Get("ERROR_OCCURRED"));
        GameObject::Destroy(parts->root);
        return;
    }
    auto ui = parts->uiObject->AddComponent<RivaDeraSlotUI>();
    // Points at the configuration held by the assets, which must live as long as the UI uses it.
    ui->configuration = &config;
    ui->reelsAnimationController = parts->stops;
    ui->multiplierIndicator = MultiplierBadge(parts->screen, ui->multiplierText);
    ui->wildReelImages = WildReelPictures(*parts, config, settings.symbolSize);
    auto fade = parts->screen->AddComponent<KvSlotDefaultScreenTransition>();
    fade->machineCanvasGroup = parts->screen->GetComponent<platform::CanvasGroup>();
    // Uses the screen's opacity group if it has one and adds one otherwise, so the transition has
    // a group to fade.
    if (!fade->machineCanvasGroup) fade->machineCanvasGroup = parts->screen->AddComponent<platform::CanvasGroup>();
    fade->transitionDuration = 1;
    // The gift screen and the machine share this one transition.
    gifts->defaultScreenTransition = fade;
    ui->bonusGame = gifts;

    // The controller gets the free-spin provider as a plain pointer, while the assets keep
    // ownership. The services are made from the UI component, so it has to exist by now.
    auto controller = std::make_unique<RivaDeraSlotController>(SlotMachineSceneBuilder::Services(*parts, *ui),
                                                               parts->Assets().freeSpinsProvider.get(),
                                                               platform::Engine::Current().Service<platform::Random>());
    // Ownership of the controller passes on here; the local pointer is empty afterwards.
    SlotMachineSceneBuilder::Finish(*parts, ui, std::move(controller));
    // Read after Finish has run, so keep this line below that call.
    fade->boardVisibilityController = parts->scene->Board.visibility;
}

void RegisterRivaDeraScene(platform::SceneManager& scenes) {
    // Makes repeated calls harmless: a second one finds the name taken and changes nothing.
    if (!scenes.IsRegistered(kRivaDeraSceneName)) scenes.Register(kRivaDeraSceneName, BuildRivaDeraScene);
}

}  // namespace game
