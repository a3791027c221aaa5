/*
 * Builds the store's interface objects in code: each builder creates an object, sizes it, adds
 * components and writes references to its parts into the fields of the view it returns or fills.
 * Larger builders are put together from smaller ones, so the product tile contains the price
 * button and a product list contains the counter row. The template functions wrap such a builder
 * in a function of the parent. The view classes find their parts only through these fields, so a
 * part added here works once its field is assigned.
 */
#include "store/views/StoreViewTemplates.h"

#include <string>

#include "platform/toolkit/LayoutGroup.h"
#include "store/purchase/StoreWindowParts.h"
#include "ui/buttons/KvButton.h"
#include "ui/rewards/RewardsTemplates.h"
#include "ui/windows/UiBuilders.h"

namespace game {

using namespace platform;

namespace {

// Both lists are filled in step, so one index names the same tier in each: index 3 is
// "Store/coins_tier_3" and "Store/tokens_tier_3". The valid indices are 0 to 5.
CurrencyByTierData StoreCurrencyTiers() {
    CurrencyByTierData tiers;
    for (int tier = 0; tier < 6; ++tier) {
        tiers.coinsSpritesByTier.push_back("Store/coins_tier_" + std::to_string(tier));
        tiers.tokensSpritesByTier.push_back("Store/tokens_tier_" + std::to_string(tier));
    }
    return tiers;
}

// Returns the object rather than its image, so that a caller can parent a label to it and switch
// picture and label on or off together.
Ref<GameObject> Marker(const std::string& name, const Ref<GameObject>& parent, Vector2 size, Vector2 offset,
                       const std::string& sprite) {
    auto o = GameObject::Create(name, parent);
    ui::Centred(o, size, offset);
    o->AddComponent<Image>()->SetSprite(sprite);
    return o;
}

}  // namespace

StorePriceAndPurchase BuildStorePriceButton(const Ref<GameObject>& parent, Vector2 size, Vector2 offset,
                                            const std::string& name) {
    auto o = GameObject::Create(name, parent);
    ui::Centred(o, size, offset);
    o->AddComponent<Image>()->SetSprite("Store/price_button");
    auto button = o->AddComponent<KvButton>();
    auto grey = o->AddComponent<GreyscaleEffect>();
    // Starts switched off, so a new button keeps its colours until the effect is enabled; the
    // price button receives it below as buttonGreyScaleEffect.
    grey->SetEnabled(false);
    auto purchase = o->AddComponent<StorePurchaseButton>();
    // StorePurchaseButton::Start subscribes to this reference once, so it has to be set while
    // building; assigning another button after Start moves no tap.
    purchase->button = button;
    auto price = o->AddComponent<StorePriceButton>();
    auto icon = GameObject::Create("PriceIcon", o);
    // Sizes follow the button's height. For 260 x 90 the icon is 54 square and centred at x = -130
    // + 40.5 = -89.5, so it covers -116.5 to -62.5.
    ui::Centred(icon, {size.y * 0.6f, size.y * 0.6f}, {-size.x / 2 + size.y * 0.45f, 0});
    price->priceTypeImage = icon->AddComponent<Image>();
    // The label takes the width less one height and shifts right to clear the icon: at 260 x 90 it
    // is 170 wide around x = 27, from -58 to 112.
    price->priceText = ui::Label("Price", o, {size.x - size.y, size.y}, {size.y * 0.3f, 0});
    price->buttonGreyScaleEffect = grey;
    price->coinsIcon = StoreSprites::Coins;
    price->tokensIcon = StoreSprites::Tokens;
    price->adIcon = StoreSprites::Advert;
    return {price, purchase};
}

Template<StoreProductView> StoreProductViewTemplate() {
    return Template<StoreProductView>::Of<StoreProductView>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("StoreProduct", parent);
        ui::Centred(o, {300, 420});
        auto view = o->AddComponent<StoreProductView>();
        view->backgroundImage = o->AddComponent<Image>();
        auto main = GameObject::Create("Reward", o);
        ui::Centred(main, {200, 240}, {0, 60});
        view->rewardComponentObject = RewardViewTemplate().Instantiate(main);
        // The second reward overlaps the upper right of the main one: it covers x 30 to 150, and
        // 150 is the edge of the 300 wide tile, while the main reward covers x -100 to 100.
        auto extra = GameObject::Create("AdditionalReward", o);
        ui::Centred(extra, {120, 140}, {90, 120});
        view->additionalRewardComponentObject = RewardViewTemplate().Instantiate(extra);
        view->baseQuantityText = ui::Label("BaseQuantity", o, {260, 40}, {0, -80});
        view->promoSizeObject = Marker("Promotion", o, {110, 60}, {-95, 180}, "Store/promotion");
        // A child of the promotion marker, so hiding the marker hides the percentage too; the
        // ribbon and its text work the same way.
        view->promoSizeText = ui::Label("Percent", view->promoSizeObject, {110, 60}, {});
        view->attributeObject = Marker("Ribbon", o, {200, 50}, {50, 190}, "Store/ribbon");
        view->attributeText = ui::Label("RibbonText", view->attributeObject, {200, 50}, {});
        view->infoButton = ui::MakeButton("InfoButton", o, {50, 50}, {125, 185}, "i");
        view->activityBadge = Marker("FreeBadge", o, {50, 50}, {-125, -140}, "Store/free_badge");
        auto buttons = BuildStorePriceButton(o, {260, 90}, {0, -160});
        view->priceButton = buttons.price;
        view->purchaseButton = buttons.purchase;
        view->currencyByTierSprites = StoreCurrencyTiers();
        // The optional parts start hidden, so a tile that is never told to show one displays no
        // empty marker or blank label.
        view->promoSizeObject->SetActive(false);
        view->attributeObject->SetActive(false);
        view->infoButton->gameObject().SetActive(false);
        view->activityBadge->SetActive(false);
        view->baseQuantityText->gameObject().SetActive(false);
        return view;
    });
}

Ref<StoreSpecialOfferRewardContainer> BuildStoreRewardContainer(const Ref<GameObject>& parent, Vector2 size,
                                                               Vector2 offset) {
    auto o = GameObject::Create("RewardContainer", parent);
    ui::Centred(o, size, offset);
    o->AddComponent<HorizontalLayoutGroup>();
    auto container = o->AddComponent<StoreSpecialOfferRewardContainer>();
    // The container gets the template itself, whereas the product tile above gets rewards already
    // instantiated from it.
    container->rewardComponentObject = RewardViewTemplate();
    // The container's own object is the parent for its rewards, which puts them under the
    // horizontal layout group added above.
    container->rewardContainer = o;
    container->itemBackgroundOverride = "Store/reward_background";
    return container;
}

Template<UserResourcesItem> UserResourcesItemTemplate() {
    return Template<UserResourcesItem>::Of<UserResourcesItem>([](const Ref<GameObject>& parent) {
        auto o = GameObject::Create("UserResource", parent);
        ui::Centred(o, {160, 60});
        o->AddComponent<Image>()->SetSprite("Store/resource_background");
        auto item = o->AddComponent<UserResourcesItem>();
        // The button sits on the same object as the background, not on the icon or the label.
        // Within the 160 width the icon covers x -75 to -25 and the count -20 to 80.
        item->button = o->AddComponent<KvButton>();
        auto icon = GameObject::Create("Icon", o);
        ui::Centred(icon, {50, 50}, {-50, 0});
        item->iconImage = icon->AddComponent<Image>();
        item->text = ui::Label("Count", o, {100, 60}, {30, 0});
        return item;
    });
}

Ref<UserResourcesController> BuildUserResourcesRow(const Ref<GameObject>& parent, Vector2 size, Vector2 offset) {
    auto o = GameObject::Create("UserResources", parent);
    ui::Centred(o, size, offset);
    o->AddComponent<HorizontalLayoutGroup>();
    auto row = o->AddComponent<UserResourcesController>();
    row->itemTemplate = UserResourcesItemTemplate();
    // Items belong under the object that carries the layout group; under another parent they would
    // not be lined up.
    row->container = o;
    return row;
}

// Expects root to be the object the group component sits on, as BuildStoreOfferSubGroup passes it.
// In a 760 high list the title covers y 290 to 370, the counter row 230 to 290 and the products
// -270 to 190. The 460 high products area leaves 20 above and below a 420 high tile.
void BuildStoreOfferSubGroupFrame(StoreOfferSubGroupBase& group, const Ref<GameObject>& root) {
    group.backgroundImage = root->AddComponent<Image>();
    group.titleText = ui::Label("Title", root, {900, 80}, {0, 330});
    group.userResourcesController = BuildUserResourcesRow(root, {900, 60}, {0, 260});
    auto products = GameObject::Create("Products", root);
    ui::Centred(products, {900, 460}, {0, -40});
    products->AddComponent<HorizontalLayoutGroup>();
    group.productsContainer = products;
}

Template<DefaultStoreOfferSubGroup> DefaultStoreOfferSubGroupTemplate() {
    return Template<DefaultStoreOfferSubGroup>::Of<DefaultStoreOfferSubGroup>([](const Ref<GameObject>& parent) {
        auto group = BuildStoreOfferSubGroup<DefaultStoreOfferSubGroup>("StoreOfferSubGroup", parent);
        // The shared frame sets no item template, so each kind of list chooses its own tile here.
        group->itemTemplate = StoreProductViewTemplate();
        return group;
    });
}

}  // namespace game
