/*
 * Fills the pieces of a store group: tile backgrounds, resource counters, title and product tiles.
 * The list's Bind template asks the style for a background and calls BindItem per product, then
 * applies title and style. The tier counter is shared by the tiles of a list, so the order of the
 * products decides their tiers.
 */
#include "store/views/StoreOfferSubGroup.h"

#include "foundation/ui/UIUtils.h"

namespace game {

using namespace platform;

// With three pictures, index 1 gives the second and index 7 the last. The empty check comes first
// because back() on an empty list is undefined.
Sprite StoreOfferStyle::GetProductBackground(std::size_t index) const {
    if (!backgroundByIndex || productBackgroundsByIndex.empty()) return productBackgrounds;
    if (index < productBackgroundsByIndex.size()) return productBackgroundsByIndex[index];
    return productBackgroundsByIndex.back();
}

void UserResourcesItem::Bind(const UserResource& resource, UserResourceClick onResourceClick) {
    if (iconImage) iconImage->SetSprite(resource.icon);
    if (text) text->SetText(resource.value);
    if (!button) return;
    // Items are reused, so Set replaces the earlier subscription; otherwise a tap would also
    // report the resource shown before. The resource is captured by value, so the action does not
    // depend on the caller's list.
    _click.Set(button->onClick().Subscribe([resource, onResourceClick = std::move(onResourceClick)](Unit) {
        if (onResourceClick) onResourceClick(resource);
    }));
}

void UserResourcesController::UpdateResources(const std::vector<UserResource>& resources,
                                              UserResourceClick onResourceClick) {
    const auto parent = container ? container : Ref<GameObject>(gameObject().shared_from_this());
    UIUtils::UpdateListWithReusedItems(&resources, itemTemplate, _items, parent,
                                       [&onResourceClick](UserResourcesItem& item, const UserResource& resource, int) {
                                           item.Bind(resource, onResourceClick);
                                       });
}

void StoreOfferSubGroupBase::ApplyTitleAndStyle(const std::string& title, const StoreOfferStyle& offerStyle) {
    if (titleText) {
        titleText->SetText(title);
        titleText->SetColorGradient(offerStyle.titleGradient);
    }
    if (backgroundImage) backgroundImage->SetSprite(offerStyle.groupBackground);
}

bool IsCurrencyProduct(const StoreStateProduct& product) {
    const auto components = ComponentsByTypeNumber(product.reward);
    return !components.empty() &&
           (components.front().type == RewardType::COINS || components.front().type == RewardType::TOKENS);
}

// Coins, a sticker pack, then tokens get tier 0, none and 1: other products do not use up a tier.
void DefaultStoreOfferSubGroup::BindItem(StoreProductView& view, const StoreStateProduct& product,
                                         const Sprite& background) {
    if (IsCurrencyProduct(product)) {
        view.Bind(product, true, productTierIndex);
        ++productTierIndex;
    } else {
        view.Bind(product, true, std::nullopt);
    }
    view.SetBackground(background);
}

}  // namespace game
