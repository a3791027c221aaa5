/*
 * Builds the store's groups as object trees in code and wires each component's references to the
 * children made for it. Each template wraps a builder that receives the parent, and the builder's
 * result is the component that callers then bind. StoreOfferGroupTemplate gathers the others: it
 * hands its group the sub-group templates and the styles, and StoreOfferGroup::Initialize later
 * picks the one that suits the offer. Texts, prices and products are mostly filled in by those
 * later Bind calls, not here.
 */
#include "store/groups/StoreGroupTemplates.h"

#include <string>

#include "foundation/i18n/I18n.h"
#include "platform/engine/GameObject.h"
#include "platform/toolkit/LayoutGroup.h"
#include "store/safe/SafeOfferSubGroup.h"
#include "store/views/StoreViewTemplates.h"
#include "ui/buttons/KvButton.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

namespace {

// Derives the sprite paths from the kind, so the art must follow this naming. Style("coins", true)
// gives Store/group_coins, Store/tile_coins and the six indexed tiles Store/tile_coins_0 to
// Store/tile_coins_5; without byIndex the indexed list stays empty.
StoreOfferStyle Style(const std::string& kind, bool byIndex = false) {
    StoreOfferStyle style;
    style.groupBackground = "Store/group_" + kind;
    style.productBackgrounds = "Store/tile_" + kind;
    style.backgroundByIndex = byIndex;
    if (byIndex)
        for (int i = 0; i < 6; ++i) style.productBackgroundsByIndex.push_back("Store/tile_" + kind + "_" + std::to_string(i));
    return style;
}

// A vertical gradient: both upper corners share one colour and both lower corners the other.
VertexGradient Gradient(Color top, Color bottom) { return {top, top, bottom, bottom}; }

// Builds one 420 x 560 offer card with the rewards in its upper part and the price button near the
// bottom. The price and purchase components come from the same builder call, so they belong to one
// button.
Ref<SpecialOfferProductView> SpecialProduct(const std::string& name, const Ref<GameObject>& parent, Vector2 offset) {
    auto o = GameObject::Create(name, parent);
    ui::Centred(o, {420, 560}, offset);
    o->AddComponent<Image>()->SetSprite("Store/special_offer");
    auto view = o->AddComponent<SpecialOfferProductView>();
    view->rewardContainer = BuildStoreRewardContainer(o, {400, 260}, {0, 80});
    auto buttons = BuildStorePriceButton(o, {300, 90}, {0, -200}, name + "Button");
    view->priceButton = buttons.price;
    view->purchaseButton = buttons.purchase;
    return view;
}

}  // namespace

Template<StoreSpecialOfferSubGroup> StoreSpecialOfferSubGroupTemplate() {
    return Template<StoreSpecialOfferSubGroup>::Of<StoreSpecialOfferSubGroup>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("SpecialOffers", parent);
        // The cards are 420 wide and centred at -220 and 220, which leaves a gap of 20 between
        // them (-10 to 10). Their top edge lies at -60 + 280 = 220, and the header, 120 high and
        // centred at 300, starts at 240, above the special offer's card.
        ui::Centred(o, {900, 760});
        auto group = o->AddComponent<StoreSpecialOfferSubGroup>();
        group->welcomePackView = SpecialProduct("WelcomePack", o, {-220, -60});
        group->specialOfferProductView = SpecialProduct("SpecialOffer", o, {220, -60});
        auto header = GameObject::Create("SpecialOfferHeader", o);
        ui::Centred(header, {440, 120}, {220, 300});
        auto view = header->AddComponent<StoreSpecialOfferView>();
        view->canvasGroup = header->AddComponent<CanvasGroup>();
        view->animator = header->AddComponent<Animator>();
        view->specialOfferTitle = ui::Label("Title", header, {440, 60}, {0, 30});
        auto particles = GameObject::Create("Particles", header);
        ui::Stretch(particles);
        view->particles = particles->AddComponent<ParticleSystem>(true);
        view->unavailableText = ui::Label("Unavailable", header, {440, 60}, {0, -30}, ui::Key("UNAVAILABLE"));
        // The header switches whole button objects on and off, so it takes the game objects and
        // not the purchase components. Both cards must already be built here, because their
        // buttons are dereferenced without a check.
        view->purchaseButton = Ref<GameObject>(group->welcomePackView->purchaseButton->gameObject().shared_from_this());
        view->purchaseButton2 = Ref<GameObject>(group->specialOfferProductView->purchaseButton->gameObject().shared_from_this());
        // StoreSpecialOfferView::Bind chooses between these two by isPremiumOffer.
        view->basicTextGradient = Gradient({1, 0.9f, 0.5f, 1}, {1, 0.6f, 0.1f, 1});
        view->premiumTextGradient = Gradient({0.9f, 0.6f, 1, 1}, {0.5f, 0.2f, 0.9f, 1});
        group->specialOfferTitle = view;
        return group;
    });
}

Template<StoreDailyOfferSubGroup> StoreDailyOfferSubGroupTemplate() {
    return Template<StoreDailyOfferSubGroup>::Of<StoreDailyOfferSubGroup>([](const Ref<GameObject>& parent) {
        auto group = BuildStoreOfferSubGroup<StoreDailyOfferSubGroup>("DailyDeals", parent);
        // gameObject() gives a reference, while the builders below need an owning Ref as parent;
        // shared_from_this supplies one that shares ownership with the existing object.
        const auto o = Ref<GameObject>(group->gameObject().shared_from_this());
        group->itemTemplate = StoreProductViewTemplate();
        group->adResetButton = ui::MakeButton("DailyDealsResetButton", o, {300, 80}, {0, -330}, ui::Key("STORE_RESET_DAILY_DEALS"));
        // Hidden from the start, so the button cannot be tapped before PostBind has looked at the
        // store state.
        group->adResetButton->gameObject().SetActive(false);
        return group;
    });
}

Template<QuestPassOfferSubGroup> QuestPassOfferSubGroupTemplate() {
    return Template<QuestPassOfferSubGroup>::Of<QuestPassOfferSubGroup>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("QuestPasses", parent);
        ui::Centred(o, {900, 760});
        auto group = o->AddComponent<QuestPassOfferSubGroup>();
        group->premiumRewardContainer = BuildStoreRewardContainer(o, {420, 300}, {-220, 80});
        auto premium = BuildStorePriceButton(o, {300, 90}, {-220, -200}, "QuestPassPremiumButton");
        group->premiumPriceButton = premium.price;
        group->premiumPurchaseButton = premium.purchase;
        group->ultimateRewardContainer = BuildStoreRewardContainer(o, {420, 300}, {220, 80});
        auto ultimate = BuildStorePriceButton(o, {300, 90}, {220, -200}, "QuestPassUltimateButton");
        group->ultimatePriceButton = ultimate.price;
        group->ultimatePurchaseButton = ultimate.purchase;
        // Both pass buttons report QUEST_PASS as the invoker of the purchase instead of their
        // default. The loop copies the references, not the buttons, so the settings reach the
        // components stored in the group.
        for (const auto& button : {premium.purchase, ultimate.purchase}) {
            button->overrideInvoker = true;
            button->invokerOverride = PurchaseInvoker::QUEST_PASS;
        }
        return group;
    });
}

Template<StoreLootBoxProductView> StoreLootBoxProductViewTemplate() {
    return Template<StoreLootBoxProductView>::Of<StoreLootBoxProductView>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("StoreLootBox", parent);
        ui::Centred(o, {300, 520});
        auto view = o->AddComponent<StoreLootBoxProductView>();
        // The ordinary product view is instantiated at once as a child, so the box tile reuses it
        // and only adds the open button.
        view->productView = StoreProductViewTemplate().Instantiate(o);
        view->openButton = ui::MakeButton("OpenBoxButton", o, {260, 70}, {0, -220}, ui::Key("OPEN"));
        return view;
    });
}

Template<LootBoxesOfferSubGroup> LootBoxesOfferSubGroupTemplate() {
    return Template<LootBoxesOfferSubGroup>::Of<LootBoxesOfferSubGroup>([](const Ref<GameObject>& parent) {
        auto group = BuildStoreOfferSubGroup<LootBoxesOfferSubGroup>("LootBoxes", parent);
        const auto o = Ref<GameObject>(group->gameObject().shared_from_this());
        group->itemTemplate = StoreLootBoxProductViewTemplate();
        auto updater = o->AddComponent<StoreLootboxesUserResourcesUpdater>();
        // The updater gets the group's own counter controller, so this must follow the call that
        // builds the group. Replacing the group's reference later would not change the one held
        // here.
        updater->resController = group->userResourcesController;
        updater->rewardIconResources = DefaultRewardIcons();
        return group;
    });
}

Template<StoreOfferGroup> StoreOfferGroupTemplate() {
    return Template<StoreOfferGroup>::Of<StoreOfferGroup>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("StoreOfferGroup", parent);
        ui::Centred(o, {900, 860});
        auto group = o->AddComponent<StoreOfferGroup>();
        auto strip = GameObject::Create("GroupTitle", o);
        // The strip is 80 high and centred at 390, so it spans 350 to 430 and ends flush with the
        // top of the 860 high group.
        ui::Centred(strip, {900, 80}, {0, 390});
        auto title = strip->AddComponent<StoreOfferGroupTitle>();
        title->titleText = ui::Label("Text", strip, {900, 80}, {});
        auto decoration = [&strip](const std::string& name, float x) {
            auto d = GameObject::Create(name, strip);
            // The ornaments start with no width and are invisible until SetTitleText gives them a
            // length; that method keeps the height of 8 set here.
            auto rect = ui::Centred(d, {0, 8}, {x, 0});
            d->AddComponent<Image>()->SetSprite("Store/title_ornament");
            return rect;
        };
        title->topDecoration = decoration("TopDecoration", -300);
        title->bottomDecoration = decoration("BottomDecoration", 300);
        group->groupTitle = title;
        // Only templates are stored here. None of these sub-groups exists until Initialize
        // instantiates the one for its offer.
        group->defaultOfferSubGroupTemplate = DefaultStoreOfferSubGroupTemplate();
        group->dailyOfferSubGroupTemplate = StoreDailyOfferSubGroupTemplate();
        group->rewardIconResources = DefaultRewardIcons();
        group->questPassOfferSubGroupTemplate = QuestPassOfferSubGroupTemplate();
        group->specialOffersSubGroupTemplate = StoreSpecialOfferSubGroupTemplate();
        group->lootBoxesOfferSubGroupTemplate = LootBoxesOfferSubGroupTemplate();
        group->safeOfferSubGroupTemplate = SafeOfferSubGroupBuilder();
        group->defaultOfferStyle = Style("default");
        // Tokens and coins are the two kinds with a separate tile picture per index. Their style
        // fields are optional, and Initialize would use the default style if they were left unset.
        group->tokensOfferStyle = Style("tokens", true);
        group->coinsOfferStyle = Style("coins", true);
        group->timeAdCouponsOfferStyle = Style("time_coupons");
        group->singleUseAdCouponsOfferStyle = Style("coupons");
        group->lootboxesOfferStyle = Style("loot_boxes");
        // Every style gets the same white to gold title gradient. The loop must come after the
        // assignments above: it dereferences the two optional styles, and a later call to Style
        // would replace the gradient. It works on pointers so that the group's own fields are
        // changed.
        for (auto* style : {&group->defaultOfferStyle, &*group->tokensOfferStyle, &*group->coinsOfferStyle,
                            &group->timeAdCouponsOfferStyle, &group->singleUseAdCouponsOfferStyle,
                            &group->lootboxesOfferStyle})
            style->titleGradient = Gradient({1, 1, 1, 1}, {1, 0.85f, 0.4f, 1});
        return group;
    });
}

}  // namespace game
