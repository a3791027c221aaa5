/*
 * Builds the album's pack row, opening page, promotion and probabilities windows, rewards panel
 * and poster as object trees in code. The template functions wrap a factory that, given a parent,
 * creates the objects, adds the controller and fills its fields. The Build functions work at once
 * on the objects in StickersAlbumParts and connect the controllers to one another and to the data
 * providers. BuildStickersPacks makes the managers first, then fills the opening page, then builds
 * the row of packs that refers to them. Badges and overlays start hidden for the controllers to
 * reveal.
 */
#include "stickers/packs/StickersPackTemplates.h"

#include "platform/engine/GameObject.h"
#include "platform/toolkit/CanvasGroup.h"
#include "platform/toolkit/Effects.h"
#include "platform/toolkit/LayoutGroup.h"
#include "platform/toolkit/RectMask2D.h"
#include "platform/toolkit/ShineEffect.h"
#include "stickers/rewards/StickersRewardsController.h"
#include "ui/windows/UiBuilders.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;
using ui::Centred;
using ui::Label;
using ui::MakeButton;
using ui::Stretch;

namespace {

// Makes a decorative image as a child of the parent. With no sprite given the image is left
// without one, for a controller to set later, as StickersPackController::Bind does with the pack
// icon.
Ref<Image> Picture(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset = {},
                   const Sprite& sprite = {}) {
    auto o = GameObject::Create(name, parent);
    Centred(o, size, offset);
    auto image = o->AddComponent<Image>();
    // Pictures lie on top of buttons, for example the icon on a pack button, so they must not take
    // the pointer; otherwise a tap on the icon would not reach the button.
    image->SetRaycastTarget(false);
    if (!sprite.empty()) image->SetSprite(sprite);
    return image;
}

// One look per rarity for the rows of the probabilities window. The first colour of each entry
// equals the colour for the same rarity in StickerTileTemplate, so a change to a rarity's colour
// has to be made in both places.
std::vector<StickersProbabilityView::SpriteByRarityConfig> RarityLooks() {
    return {
        {"Stickers/rarity_bronze", StickerRarity::BRONZE, Color{0.80f, 0.50f, 0.20f, 1}, Color{0.45f, 0.25f, 0.10f, 1}},
        {"Stickers/rarity_silver", StickerRarity::SILVER, Color{0.75f, 0.75f, 0.80f, 1}, Color{0.35f, 0.35f, 0.40f, 1}},
        {"Stickers/rarity_gold", StickerRarity::GOLD, Color{1, 0.84f, 0, 1}, Color{0.55f, 0.45f, 0, 1}},
        {"Stickers/rarity_epic", StickerRarity::EPIC, Color{0.64f, 0.21f, 0.93f, 1}, Color{0.30f, 0.10f, 0.45f, 1}},
    };
}

// One view for a pack on sale. The button's own object carries the controller, so the whole 300 by
// 140 area is the tap target, and the icon, count, badge and information button are its children.
Template<StickersPackController> PackViewTemplate() {
    return Template<StickersPackController>::Of<StickersPackController>([](const Ref<GameObject>& parent) {
        Ref<Text> label;
        // MakeButton hands back its text through the last argument. The text starts empty because
        // Bind writes either the open label or the store price into it.
        auto button = MakeButton("StickersPack", parent, {300, 140}, {}, "", &label);
        auto& o = button->gameObject();
        auto view = o.AddComponent<StickersPackController>();
        view->button = button;
        view->purchaseButtonText = label;
        // The background is the button's own image, not a child, so the tier's background sprite
        // replaces the button's picture.
        view->backgroundImage = button->GetComponent<Image>();
        view->iconImage = Picture("Icon", o.ref(), {90, 90}, {-100, 10});
        view->stickersCountText = Label("StickersCount", o.ref(), {80, 50}, {-100, -45});
        auto badge = GameObject::Create("OwnedBadge", o.ref());
        // The badge sits at the top right corner and hangs over it slightly: its centre is at x
        // 130 and it is 60 wide, so it ends at 160 while the button ends at 150.
        Centred(badge, {60, 60}, {130, 55});
        badge->AddComponent<Image>()->SetSprite("badge_dot");
        view->packsCountText = Label("Count", badge, {60, 60}, {});
        // Hidden until ShowOwned gets a count above zero, so an unbound view shows no empty badge.
        badge->SetActive(false);
        view->packsCountIndicator = badge;
        view->probabilitiesButton = MakeButton("ProbabilitiesButton", o.ref(), {60, 60}, {130, -50}, "i");
        // The position in this list is the tier, so the order matters. TierLook gives tiers past
        // the end the last entry, so a new tier shows the third look until an entry is added here.
        view->tierConfigurations = {
            {"Stickers/pack_icon_0", "Stickers/pack_background_0", Color{0.80f, 0.50f, 0.20f, 1}},
            {"Stickers/pack_icon_1", "Stickers/pack_background_1", Color{0.75f, 0.75f, 0.80f, 1}},
            {"Stickers/pack_icon_2", "Stickers/pack_background_2", Color{1, 0.84f, 0, 1}},
        };
        return view;
    });
}

// One sticker on the opening page: an ordinary album tile with a duplicate badge over its lower
// edge, plus the sounds and particles for the reveal.
Template<PackOpeningSticker> RevealedStickerTemplate() {
    return Template<PackOpeningSticker>::Of<PackOpeningSticker>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("RevealedSticker", parent);
        Centred(o, {220, 320});
        auto view = o->AddComponent<PackOpeningSticker>();
        view->stickerItem = StickerTileTemplate().Instantiate(o);
        // The tile and the badge get separate canvas groups, so the opacity of one can change
        // without touching the other. A single group on the outer object would fade both together.
        view->stickerGroup = view->stickerItem->gameObject().AddComponent<CanvasGroup>();
        auto badge = GameObject::Create("DuplicateBadge", o);
        Centred(badge, {220, 60}, {0, -140});
        view->duplicateGroup = badge->AddComponent<CanvasGroup>();
        view->duplicateText = Label("Text", badge, {220, 60}, {});
        badge->SetActive(false);
        view->duplicateBadge = badge;
        view->duplicateParticles = o->AddComponent<ParticleSystem>();
        view->newStickerSound = MakeClip("sticker_new");
        view->duplicateSound = MakeClip("sticker_duplicate");
        return view;
    });
}

// Fills the opening page and hands its pieces to the two managers, which must already exist. The
// order of creation matters on the page, since later children lie over earlier ones: the pack, the
// flash, the stickers, the tap area and last the speed switch.
void BuildOpeningPage(const StickersAlbumParts& parts, StickersPackOpeningUIManager& opening,
                      StickersPackOpeningResultsUIManager& results) {
    const auto& page = parts.openingPage;
    auto packObject = GameObject::Create("Pack", page);
    Centred(packObject, {600, 700});
    auto animation = packObject->AddComponent<PackOpeningAnimation>();
    animation->packLightSpreadImage = Picture("LightSpread", packObject, {600, 600});
    animation->packLight1Image = Picture("Light1", packObject, {500, 500});
    animation->packLight2Image = Picture("Light2", packObject, {500, 500});
    animation->packImage = Picture("PackPicture", packObject, {360, 520});
    animation->packInsideLightImage = Picture("InsideLight", packObject, {300, 300});
    // The flash is a child of the page, not of the pack, so it covers the full 1920 by 1080 area
    // and does not move or scale with the pack object.
    animation->fullColorImage = Picture("Flash", page, {1920, 1080});
    for (const auto* name : {"Sparks", "Stars"}) {
        auto system = GameObject::Create(name, packObject);
        Centred(system, {600, 700});
        animation->particles.push_back(system->AddComponent<ParticleSystem>());
    }
    animation->openingSound = MakeClip("sticker_pack_opening");
    animation->freePackConfig = {"Stickers/pack_free", Color{0.40f, 0.90f, 0.50f, 1}};
    // Indexed by tier like the list in PackViewTemplate, with the same three colours, so that a
    // pack keeps its colour from the row to the opening. The free pack has its own entry above
    // instead of a tier.
    animation->packConfigsByTier = {{"Stickers/pack_tier_0", Color{0.80f, 0.50f, 0.20f, 1}},
                                    {"Stickers/pack_tier_1", Color{0.75f, 0.75f, 0.80f, 1}},
                                    {"Stickers/pack_tier_2", Color{1, 0.84f, 0, 1}}};
    opening.packOpeningAnimation = animation;

    auto stickers = GameObject::Create("RevealedStickers", page);
    Centred(stickers, {1000, 340});
    stickers->AddComponent<HorizontalLayoutGroup>();
    results.resultsLayoutGroup = stickers;
    // The results manager gets the template rather than finished stickers, because the number of
    // revealed stickers is known only once a pack is opened.
    results.stickerTemplate = RevealedStickerTemplate();
    results.dataManager = parts.data;

    // The tap area over the pack and the stickers; only the speed switch lies above it.
    Ref<Text> prompt;
    auto tapArea = MakeButton("RevealButton", page, {1920, 1080}, {}, "", &prompt);
    results.button = tapArea;
    prompt->gameObject().SetName("Prompt");
    // The prompt is the tap area's own text, so it would otherwise sit in the middle of the page
    // over the stickers. Moved to y -420 with a height of 80, it spans -460 to -380, near the
    // bottom edge at -540.
    if (auto rect = prompt->rectTransform()) {
        rect->SetSizeDelta({1200, 80});
        rect->SetAnchoredPosition({0, -420});
    }
    results.waitForUserInputText = prompt;
    // Only the text is hidden here; the tap area around it stays active.
    prompt->gameObject().SetActive(false);


    // Created after the tap area so that it lies above it and receives its own taps. If it were
    // created earlier, the full-page button would cover it.
    auto toggleButton = MakeButton("AccelerateSwitch", page, {180, 70}, {820, -460}, ui::Key("ACCELERATE"));
    auto toggle = toggleButton->gameObject().AddComponent<Switch>();
    toggle->button = toggleButton;
    opening.openingAnimationAccelerateToggle = toggle;
}

}  // namespace

// The album tile, also used inside RevealedStickerTemplate and three times in the promotion
// window. The object itself carries the frame image, the shine and the controller, while the
// picture, silhouette, name and particles are children.
Template<StickerListItem> StickerTileTemplate() {
    return Template<StickerListItem>::Of<StickerListItem>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("StickerTile", parent);
        Centred(o, {200, 260});
        auto tile = o->AddComponent<StickerListItem>();
        tile->backgroundImage = o->AddComponent<Image>();
        auto picture = GameObject::Create("Picture", o);
        Centred(picture, {180, 180}, {0, 20});
        tile->stickerImage = picture->AddComponent<Image>();
        // The silhouette has the same size and offset as the picture and is created after it, so
        // when shown it covers the picture exactly. Keep the two rectangles equal, or the outline
        // will no longer match the sticker.
        auto silhouette = GameObject::Create("Silhouette", o);
        Centred(silhouette, {180, 180}, {0, 20});
        tile->stickerOutlineImage = silhouette->AddComponent<Image>();
        tile->stickerOutlineImage->SetColor(Color{0, 0, 0, 1});
        tile->stickerOutline = silhouette->AddComponent<Outline>();
        tile->stickerNameText = Label("Name", o, {190, 50}, {0, -105});
        tile->shineEffect = o->AddComponent<ShineEffect>();
        auto particles = GameObject::Create("Particles", o);
        Centred(particles, {200, 260});
        tile->particles = particles;
        // Each entry names its rarity, and only gold and epic set the first flag, only epic the
        // second. A new rarity needs an entry here as well as in RarityLooks.
        tile->raritySettings = {
            {StickerRarity::BRONZE, "Stickers/frame_bronze", Color{0.80f, 0.50f, 0.20f, 1}, false, false},
            {StickerRarity::SILVER, "Stickers/frame_silver", Color{0.75f, 0.75f, 0.80f, 1}, false, false},
            {StickerRarity::GOLD, "Stickers/frame_gold", Color{1, 0.84f, 0, 1}, true, false},
            {StickerRarity::EPIC, "Stickers/frame_epic", Color{0.64f, 0.21f, 0.93f, 1}, true, true},
        };
        return tile;
    });
}

// The probabilities window: a shaded root, a centred panel with a title, a close button and a
// list, and a loading overlay. The rows are not made here; the window gets a template for them.
Template<StickersProbabilityInfoWindow> StickersProbabilityInfoWindowTemplate() {
    return Template<StickersProbabilityInfoWindow>::Of<StickersProbabilityInfoWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("StickersProbabilityInfoWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = Centred(panel, {900, 700});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<StickersProbabilityInfoWindow>();
        window->contentWindow = panelRect;
        Label("Title", panel, {700, 80}, {0, 290}, ui::Key("PROBABILITIES"));
        window->closeButton = MakeButton("CloseButton", panel, {90, 90}, {400, 290}, "X");
        auto list = GameObject::Create("Probabilities", panel);
        // The list is 520 high and a row 110, so the four rarities take 440 and leave 80 for gaps.
        // A fifth row would need 550 and no longer fit.
        Centred(list, {800, 520}, {0, -40});
        list->AddComponent<VerticalLayoutGroup>();
        window->probabilitiesContainer = list;
        // A nested factory that runs once per row, with the row's parent as its argument. It
        // captures nothing, so it can outlive the call that built the window.
        window->rowTemplate = Template<StickersProbabilityView>::Of<StickersProbabilityView>([](const Ref<GameObject>& rowParent) {
            auto row = GameObject::Create("ProbabilityRow", rowParent);
            Centred(row, {760, 110});
            auto view = row->AddComponent<StickersProbabilityView>();
            view->backgroundImage = row->AddComponent<Image>();
            view->image = Picture("Rarity", row, {90, 90}, {-300, 0});
            view->rarityText = Label("RarityName", row, {300, 80}, {-80, 0});
            view->valueBackgroundImage = Picture("ValueBackground", row, {200, 90}, {250, 0});
            view->percentageChanceText = Label("Chance", row, {200, 80}, {250, 0});
            view->configuration = RarityLooks();
            return view;
        });
        // A child of the root made after the panel, so when shown it dims and covers the whole
        // window, including the close button. It starts hidden.
        auto overlay = GameObject::Create("LoadingOverlay", root);
        Stretch(overlay);
        overlay->AddComponent<Image>()->SetColor({0, 0, 0, 0.5f});
        Label("Loading", overlay, {600, 80}, {}, ui::Key("LOADING"));
        overlay->SetActive(false);
        window->loadingScreen = overlay;
        // Done last, when the fields above are set, so activation does not meet a half-filled
        // window.
        root->SetActive(true);
        return window;
    });
}

// The promotion window: description, number of stickers, three sample stickers and a buy button
// with a price. The texts are created blank; StickersPackAdsManager holds this template as its
// windowTemplate.
Template<StickersAdWindow> StickersAdWindowTemplate() {
    return Template<StickersAdWindow>::Of<StickersAdWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("StickersAdWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = Centred(panel, {1300, 820});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<StickersAdWindow>();
        window->contentWindow = panelRect;
        window->closeButton = MakeButton("CloseButton", panel, {90, 90}, {600, 360}, "X");
        window->descriptionText = Label("Description", panel, {1100, 100}, {0, 300});
        window->stickersInPackText = Label("StickersInPack", panel, {500, 70}, {0, 220});
        const float xs[] = {-350, 0, 350};
        // Pointers to the window's three separate fields let one loop fill them. The entries pair
        // with xs by index, so firstSticker is the left one at -350 and thirdSticker the right one
        // at 350.
        Ref<StickerListItem>* slots[] = {&window->firstSticker, &window->secondSticker, &window->thirdSticker};
        for (int k = 0; k < 3; ++k) {
            auto slot = GameObject::Create("SampleSticker" + std::to_string(k + 1), panel);
            // A slot of 220 by 280 leaves a margin of 10 on each side of the 200 by 260 tile. With
            // 350 between centres, neighbouring slots are 130 apart.
            Centred(slot, {220, 280}, {xs[k], 0});
            *slots[k] = StickerTileTemplate().Instantiate(slot);
        }
        Ref<Text> price;
        window->startPurchaseButton = MakeButton("BuyPackButton", panel, {360, 110}, {0, -320}, "", &price);
        window->priceText = price;
        root->SetActive(true);
        return window;
    });
}

// The spawner's field is typed by the interface, so a wrapping factory builds the concrete window
// and returns it as that interface. OpenProbabilities in StickersPacks.cpp casts it back to
// StickersProbabilityInfoWindow to pass the pack in.
void InstallStickersWindows(WindowsSpawner& spawner) {
    spawner.stickersProbabilityInfoWindow = Template<IStickersProbabilityInfoWindow>::Of<StickersProbabilityInfoWindow>(
        [](const Ref<GameObject>& parent) { return StickersProbabilityInfoWindowTemplate().Instantiate(parent); });
}

// Needs managers, openingPage and navigation with its packsContainer to be set, since they are
// dereferenced without a check. Call it once per album, as each call adds another set of managers
// and another row.
void BuildStickersPacks(const StickersAlbumParts& parts) {
    const auto& managers = parts.managers;
    auto purchases = managers->AddComponent<StickersPurchaseUIManager>();
    purchases->packDataProvider = parts.packs;
    // The results manager lives on the opening page, the others on the managers object. It is
    // created before the opening manager's fields are filled because that manager refers to it.
    auto results = parts.openingPage->AddComponent<StickersPackOpeningResultsUIManager>();
    auto opening = managers->AddComponent<StickersPackOpeningUIManager>();
    opening->openingDataProvider = parts.opening;
    opening->stickersUIManager = parts.ui;
    opening->resultsUIManager = results;
    opening->transitionManager = parts.pages;
    opening->topPanel = parts.topPanel;
    opening->bottomPanel = parts.bottomPanel;
    auto ads = managers->AddComponent<StickersPackAdsManager>();
    ads->purchaseUIManager = purchases;
    ads->packDataProvider = parts.packs;
    ads->stickersUIManager = parts.ui;
    ads->windowTemplate = StickersAdWindowTemplate();
    ads->adByPackId = StickersPackAdsManager::LoadShippedAds();
    // The opening manager and the promotion manager are linked after both exist. The promotion
    // manager in turn holds the purchase manager, which is why that one is created first.
    opening->packAdsManager = ads;
    BuildOpeningPage(parts, *opening, *results);

    // The row: the free pack first, then one view per pack for sale.
    const auto& row = parts.navigation->packsContainer;
    Ref<Text> action;
    // The free pack's centre is at -500 and it is 300 wide, so it ends at -350. The container for
    // packs on sale is 1000 wide around 200 and starts at -300, which leaves 50 between them.
    auto freeButton = MakeButton("FreePack", row, {300, 140}, {-500, 0}, "", &action);
    auto& freeObject = freeButton->gameObject();
    auto free = freeObject.AddComponent<FreeStickersPackController>();
    free->button = freeButton;
    free->actionText = action;
    free->packDataProvider = parts.packs;
    free->openingUIManager = opening;
    free->backgroundEffect = freeObject.AddComponent<GreyscaleEffect>();
    free->probabilitiesButton = MakeButton("ProbabilitiesButton", freeObject.ref(), {60, 60}, {130, -50}, "i");
    // The price has its own object so that UpdateUI can hide it when a free pack is already owned,
    // while the button around it stays visible.
    auto priceObject = GameObject::Create("Price", freeObject.ref());
    Centred(priceObject, {240, 50}, {0, -45});
    auto price = priceObject->AddComponent<StorePriceButton>();
    price->priceText = Label("Text", priceObject, {240, 50}, {});
    free->priceButton = price;
    auto badge = GameObject::Create("ActivityBadge", freeObject.ref());
    Centred(badge, {60, 60}, {130, 55});
    badge->AddComponent<Image>()->SetSprite("badge_dot");
    free->activityBadgeText = Label("Count", badge, {60, 60}, {});
    badge->SetActive(false);
    free->activityBadge = badge;

    auto packs = GameObject::Create("PacksForSale", row);
    Centred(packs, {1000, 140}, {200, 0});
    packs->AddComponent<HorizontalLayoutGroup>();
    // Added once purchases and opening exist, because the manager passes both on to each view it
    // binds. Its Start does nothing without packDataProvider, so the fields must be set before
    // Start runs.
    auto manager = packs->AddComponent<StickersPacksManager>();
    manager->packDataProvider = parts.packs;
    manager->purchaseUIManager = purchases;
    manager->openingUIManager = opening;
    manager->layoutGroup = packs;
    manager->packTemplate = PackViewTemplate();
}

// Fills the rewards panel with two displays, one for a single reward part and one for the total
// with its collect button, plus a message for a reward already collected.
void BuildStickersRewardsPanel(const StickersAlbumParts& parts) {
    const auto& panel = parts.rewardsPanel;
    auto rewards = panel->AddComponent<StickersRewardsController>();
    rewards->stickersNavigationManager = parts.navigation;
    rewards->stickersUIManager = parts.ui;
    rewards->rewardsDataProvider = parts.rewards;
    rewards->coinsSound = MakeClip("coins_collect");

    // The parts and the total share the same space: the part title spans y 35 to 85 and the total
    // 15 to 65. They would overlap if both had text at the same time.
    auto parts_ = GameObject::Create("RewardParts", panel);
    Centred(parts_, {380, 180}, {0, 0});
    // One canvas group on the container lets the title, coins and skin of a part fade as a unit.
    parts_->AddComponent<CanvasGroup>();
    rewards->rewardContainer = parts_;
    rewards->rewardTitleText = Label("PartTitle", parts_, {380, 50}, {0, 60});
    rewards->rewardText = Label("PartCoins", parts_, {380, 50}, {0, 10});
    auto partSkin = GameObject::Create("PartSkin", parts_);
    Centred(partSkin, {100, 100}, {0, -60});
    rewards->avatarRewardContainer = partSkin;
    auto partAvatar = GameObject::Create("Avatar", partSkin);
    Centred(partAvatar, {100, 100});
    rewards->avatarView = partAvatar;
    rewards->avatarImage = partAvatar->AddComponent<Image>();
    rewards->skinImage = Picture("Skin", partSkin, {100, 100});
    // Not every reward brings a skin, so both skin containers start hidden, here and for the total
    // below.
    partSkin->SetActive(false);

    Ref<Text> total;
    rewards->redeemButton = MakeButton("CollectRewardButton", panel, {300, 90}, {0, -100}, ui::Key("COLLECT"));
    rewards->finalCoinsRewardText = total = Label("RewardTotal", panel, {380, 50}, {0, 40});
    auto finalSkin = GameObject::Create("RewardSkin", panel);
    Centred(finalSkin, {100, 100}, {0, -20});
    rewards->finalAvatarRewardContainer = finalSkin;
    auto finalAvatar = GameObject::Create("Avatar", finalSkin);
    Centred(finalAvatar, {100, 100});
    rewards->finalAvatarView = finalAvatar;
    rewards->finalAvatarRewardImage = finalAvatar->AddComponent<Image>();
    rewards->finalSkinImage = Picture("Skin", finalSkin, {100, 100});
    finalSkin->SetActive(false);
    // The collect button starts hidden, as does the collected message below. They overlap, the
    // button reaching up to y -55 and the message down to -100, so they are meant for different
    // states.
    rewards->redeemButton->gameObject().SetActive(false);

    auto collected = GameObject::Create("CollectedPanel", panel);
    Centred(collected, {380, 80}, {0, -60});
    Label("Text", collected, {380, 80}, {}, ui::Key("STICKERS_REWARD_COLLECTED"));
    collected->SetActive(false);
    rewards->collectedPanel = collected;
}

// Unlike the pack row, the poster takes nothing from a data provider: its six stickers are listed
// here, created at once and also recorded in the controller's season.
void BuildStickersPoster(const StickersAlbumParts& parts) {
    // The Ocean collection of the running season as a poster: its stickers in a fixed layout.
    auto posterObject = GameObject::Create("Poster", parts.posterPage);
    Centred(posterObject, {1600, 800}, {0, -40});
    auto mask = posterObject->AddComponent<RectMask2D>();
    auto soft = posterObject->AddComponent<StickersPosterSoftMask>();
    soft->mask = mask;
    soft->padding = 24;
    auto poster = posterObject->AddComponent<StickersPosterController>();
    // The same number is used for the collection added to the season at the end of this function,
    // so change both together.
    poster->collectionId = 51;
    poster->season.id = 5;
    poster->stickersContainer = posterObject;
    poster->stickerTemplate = Template<StickersPosterSticker>::Of<StickersPosterSticker>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("PosterSticker", parent);
        Centred(o, {220, 220});
        auto sticker = o->AddComponent<StickersPosterSticker>();
        sticker->stickerBackgroundImage = o->AddComponent<Image>();
        sticker->stickerImage = Picture("Picture", o, {200, 200});
        return sticker;
    });
    Label("PosterTitle", posterObject, {800, 70}, {0, 360}, "Ocean");
    // A sticker's id, its caption and its offset from the middle of the poster.
    struct Placed {
        std::int64_t id;
        const char* name;
        Vector2 at;
    };
    const Placed layout[] = {{5101, "Shell", {-600, 150}}, {5102, "Starfish", {-300, -150}}, {5103, "Dolphin", {0, 180}},
                             {5104, "Octopus", {300, -150}}, {5105, "Whale", {600, 150}}, {5106, "Kraken", {0, -200}}};
    std::vector<Sticker> stickers;
    // Each pass adds to stickerItems and to the season's stickers in the same order, so equal
    // indexes mean the same sticker. Keep both additions together.
    for (const auto& placed : layout) {
        auto sticker = poster->stickerTemplate.Instantiate(posterObject);
        if (auto rect = sticker->gameObject().GetComponent<RectTransform>()) rect->SetAnchoredPosition(placed.at);
        // The picture's path comes from the id, so 5101 gives Stickers/sticker_5101, and a new
        // entry needs a sprite with a matching name.
        const Sprite picture = "Stickers/sticker_" + std::to_string(placed.id);
        sticker->Bind(placed.id, picture);
        Label("Name", sticker->gameObject().ref(), {220, 40}, {0, -125}, placed.name);
        poster->stickerItems.push_back(sticker);
        stickers.emplace_back(placed.id, StickerRarity::BRONZE, picture, placed.name);
    }
    poster->season.collections.emplace_back(51, std::move(stickers));
}

}  // namespace game
