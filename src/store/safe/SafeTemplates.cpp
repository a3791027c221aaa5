/*
 * Builds the safe's views as object trees in code and hands their parts to the scripts that drive
 * them. BuildSafeView makes the picture used by the header button, the safe window and the store
 * group, so a change there shows in all three. The window and group templates wrap a function that
 * builds nothing until it is called with a parent. Each one creates its objects, fills the
 * script's Refs and switches the root on last, since the scripts read those Refs when they start.
 */
#include "store/safe/SafeTemplates.h"

#include <memory>

#include "foundation/i18n/I18n.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Animator.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/ParticleSystem.h"
#include "store/safe/SafeDialogWindow.h"
#include "store/safe/SafeOfferSubGroup.h"
#include "store/views/StoreViewTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

namespace {

// Built on the first call and shared by every safe, which works because it is const. The names
// "Open" and "Close" must match the triggers that SafeView sets, or the door stops moving.
std::shared_ptr<const RuntimeAnimatorController> DoorController() {
    static const auto controller = std::make_shared<const RuntimeAnimatorController>(RuntimeAnimatorController{
        {{"Closed", 0}, {"Open", 0.5f}, {"Close", 0.5f}},
        {{"Closed", "Closed"}, {"Open", "Open"}, {"Close", "Close"}}});
    return controller;
}

Ref<GameObject> Particles(const std::string& name, const Ref<GameObject>& parent) {
    auto o = GameObject::Create(name, parent);
    ui::Stretch(o);
    o->AddComponent<UiParticle>(true);
    // Starts hidden; SafeView::UpdateSafeState switches on the object for the band the fill falls
    // in.
    o->SetActive(false);
    return o;
}

Ref<Image> ProgressBar(const Ref<GameObject>& parent, Vector2 size, Vector2 offset) {
    auto bar = GameObject::Create("FillProgress", parent);
    ui::Centred(bar, size, offset);
    auto image = bar->AddComponent<Image>();
    // The filled type makes the fill amount decide how much of the bar is drawn. It starts at 0
    // and gets its value from ShowSafeFillAndProduct.
    image->SetType(ImageType::Filled);
    image->SetRaycastTarget(false);
    image->SetFillAmount(0);
    return image;
}

// Returns the button without a click handler; the window or group that owns it subscribes in its
// own Start.
Ref<KvButton> InfoButton(const Ref<GameObject>& parent, Vector2 offset) {
    auto o = GameObject::Create("InfoButton", parent);
    ui::Centred(o, {70, 70}, offset);
    o->AddComponent<Image>();
    auto button = o->AddComponent<KvButton>();
    ui::Label("Label", o, {70, 70}, {}, "i");
    return button;
}

}  // namespace

// The safe starts out empty, with its particles and badge hidden. This agrees with SafeView's
// initial fields (fill 0, not full, not open), so the first UpdateSafeState finds picture and
// fields in step.
Ref<SafeView> BuildSafeView(const Ref<GameObject>& parent, Vector2 size, Vector2 offset) {
    auto o = GameObject::Create("Safe", parent);
    ui::Centred(o, size, offset);
    auto view = o->AddComponent<SafeView>();
    view->safeAnimator = o->AddComponent<Animator>(DoorController());
    auto contents = GameObject::Create("Contents", o);
    ui::Stretch(contents);
    view->safeContentImage = contents->AddComponent<Image>();
    view->safeContentImage->SetRaycastTarget(false);
    // UpdateSafeState picks its picture from these six fields, so all of them must be set before
    // the first record arrives.
    view->safeFilledZero = SafeSprites::FilledZero;
    view->safeFilledOne = SafeSprites::FilledOne;
    view->safeFilledTwentyFive = SafeSprites::FilledTwentyFive;
    view->safeFilledFifty = SafeSprites::FilledFifty;
    view->safeFilledSeventyFive = SafeSprites::FilledSeventyFive;
    view->safeFilledFull = SafeSprites::FilledFull;
    view->safeContentImage->SetSprite(view->safeFilledZero);
    view->coinsParticlesLow = Particles("CoinsLow", o);
    view->coinsParticlesMedium = Particles("CoinsMedium", o);
    view->coinsParticlesHigh = Particles("CoinsHigh", o);
    view->coinsParticlesSuperHigh = Particles("CoinsSuperHigh", o);
    auto badge = GameObject::Create("FullBadge", o);
    // The badge scales with the safe: for a size of 300 by 300 it is 180 by 90, moved by -105 on
    // the y axis.
    view->safeFullBadge = ui::Centred(badge, {size.x * 0.6f, size.y * 0.3f}, {0, -size.y * 0.35f});
    auto badgeImage = badge->AddComponent<Image>();
    badgeImage->SetSprite(SafeSprites::FullBadge);
    // The badge and the contents ignore raycasts, so in the header a tap on them reaches the safe
    // button they lie on.
    badgeImage->SetRaycastTarget(false);
    badge->SetActive(false);
    return view;
}

Ref<SafeController> BuildSafeButton(const Ref<GameObject>& parent, Vector2 size, Vector2 offset) {
    auto o = GameObject::Create("SafeButton", parent);
    ui::Centred(o, size, offset);
    o->AddComponent<Image>();
    auto controller = o->AddComponent<SafeController>();
    controller->button = o->AddComponent<KvButton>();
    // The picture has the same size as the button and no offset, so it covers the button exactly.
    controller->headerSafeBehaviour = BuildSafeView(o, size, {});
    auto particles = o->AddComponent<KvSlotDirectionalParticles>();
    // Makes one coin of the fly-in, 48 by 48. It ignores raycasts, so a coin in flight doesn't
    // catch a tap.
    particles->itemTemplate = Template<Image>::Of<Image>([](const Ref<GameObject>& itemParent) {
        auto item = GameObject::Create("Coin", itemParent);
        item->AddComponent<RectTransform>()->SetSizeDelta({48, 48});
        auto image = item->AddComponent<Image>();
        image->SetRaycastTarget(false);
        return image;
    });
    particles->particleSprites = {SafeSprites::Coin};
    controller->safeDirectionalParticles = particles;
    return controller;
}

Template<SafeDialogWindow> SafeDialogWindowTemplate() {
    return Template<SafeDialogWindow>::Of<SafeDialogWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("SafeDialogWindow", parent);
        ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {1000, 760});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<SafeDialogWindow>();
        window->contentWindow = panelRect;
        // Everything that needs the safe's record goes under this object, which the window hides
        // until Show runs. The panel and the close button stay outside it.
        auto content = GameObject::Create("Content", panel);
        ui::Stretch(content);
        window->window = content;
        ui::Label("Title", content, {700, 80}, {0, 320}, ui::Key("SAFE"));
        window->safeView = BuildSafeView(content, {300, 300}, {-260, 60});
        window->storedCoinsText = ui::Label("StoredCoins", content, {440, 80}, {200, 170});
        window->storedCoinsTextSecondary = ui::Label("StoredCoinsSecondary", content, {440, 60}, {200, 100});
        // Hidden until Show has read the notation setting, which decides whether this text is
        // seen.
        window->storedCoinsTextSecondary->gameObject().SetActive(false);
        window->maxStoredCoinsText = ui::Label("MaxStoredCoins", content, {440, 60}, {200, 30});
        window->fillProgressBar = ProgressBar(content, {440, 40}, {200, -40});
        window->fillPercentageText = ui::Label("FillPercentage", content, {440, 60}, {200, -100});
        const auto buy = BuildStorePriceButton(content, {400, 110}, {0, -260}, "BuyButton");
        window->priceButton = buy.price;
        window->purchaseButton = buy.purchase;
        // This is the purchase view's own button, so making it not interactable also stops the
        // purchase it would start.
        window->buyButton = buy.purchase->button;
        window->infoButton = InfoButton(content, {440, 320});
        // A child of the panel, not of the content, so the player can leave while the safe is
        // loading or after loading has failed.
        auto close = ui::MakeButton("CloseButton", panel, {80, 80}, {460, 340}, "X");
        close->onClick()
            .Subscribe([self = window](Unit) {
                if (self) self->CloseWindow();
            })
            .AddTo(*window);
        // Switched on only now because Awake reads the content object and Start reads the info
        // button.
        root->SetActive(true);
        return window;
    });
}

Template<SafeInfoWindow> SafeInfoWindowTemplate() {
    return Template<SafeInfoWindow>::Of<SafeInfoWindow>([](const Ref<GameObject>& parent) {
        auto root = ui::WindowObject("SafeInfoWindow", parent);
        auto shade = ui::Shade(root, {0, 0, 0, 0.6f});
        auto panel = GameObject::Create("Panel", root);
        auto panelRect = ui::Centred(panel, {900, 560});
        panel->AddComponent<Image>();
        auto window = root->AddComponent<SafeInfoWindow>();
        window->contentWindow = panelRect;
        // Turns the dark area behind the panel into a button, which SafeInfoWindow::Start wires to
        // close the window. The safe window's shade gets no such button.
        window->background = shade->gameObject().AddComponent<Button>();
        ui::Label("Title", panel, {800, 80}, {0, 210}, ui::Key("SAFE_INFO_TITLE"));
        ui::Label("Message", panel, {800, 300}, {0, 10}, ui::Key("SAFE_INFO_MESSAGE"));
        window->closeButton = ui::MakeButton("CloseButton", panel, {300, 90}, {0, -210}, "X");
        root->SetActive(true);
        return window;
    });
}

Template<SafeOfferSubGroup> SafeOfferSubGroupTemplate() {
    return Template<SafeOfferSubGroup>::Of<SafeOfferSubGroup>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("SafeOfferSubGroup", parent);
        // Kept inactive while it is built, so that Start doesn't run before infoButton and the
        // other Refs are set.
        o->SetActive(false);
        ui::Centred(o, {600, 760});
        o->AddComponent<Image>();
        auto group = o->AddComponent<SafeOfferSubGroup>();
        group->safe = BuildSafeView(o, {320, 320}, {0, 150});
        group->storedCoinsText = ui::Label("StoredCoins", o, {500, 70}, {0, -50});
        group->maxStoredCoinsText = ui::Label("MaxStoredCoins", o, {500, 50}, {0, -110});
        group->fillProgressBar = ProgressBar(o, {460, 36}, {0, -165});
        group->fillPercentageText = ui::Label("FillPercentage", o, {500, 50}, {0, -215});
        const auto buy = BuildStorePriceButton(o, {360, 100}, {0, -305}, "BuyButton");
        group->priceButton = buy.price;
        group->purchaseButton = buy.purchase;
        group->buyButton = buy.purchase->button;
        // The group is 600 by 760 and the button 70 wide, so its outer edges lie at 285 and 365,
        // just inside the group's 300 and 380.
        group->infoButton = InfoButton(o, {250, 330});
        o->SetActive(true);
        return group;
    });
}

StoreSafeOfferSubGroupBuilder SafeOfferSubGroupBuilder() {
    return [](const Ref<GameObject>& parent, const StoreStateSafeOffer& offer) {
        // Bind follows directly on creation and may run before the group's Start; the flag it sets
        // lets OpenWhenLoaded go on.
        if (auto group = SafeOfferSubGroupTemplate().Instantiate(parent)) group->Bind(offer);
    };
}

}  // namespace game
