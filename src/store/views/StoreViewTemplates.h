// The store's building blocks as this layer builds them in code: the price-and-purchase button, the
// product tile, the reward container, the counter row and the default product list. Every screen that
// sells store products places these; its own template may change the editor values afterwards.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/toolkit/Geometry.h"
#include "store/views/StoreOfferSubGroup.h"
#include "store/views/StorePriceButton.h"
#include "store/views/StoreProductView.h"
#include "store/views/StorePurchaseButton.h"
#include "ui/windows/UiBuilders.h"

namespace game {

struct StorePriceAndPurchase {
    platform::Ref<StorePriceButton> price;
    platform::Ref<StorePurchaseButton> purchase;
};

// One button object: its picture, the tap (StorePurchaseButton), the price text and currency picture
// (StorePriceButton) and the grey-out.
StorePriceAndPurchase BuildStorePriceButton(const platform::Ref<platform::GameObject>& parent, platform::Vector2 size,
                                            platform::Vector2 offset, const std::string& name = "PurchaseButton");
// The 300 x 420 product tile.
platform::Template<StoreProductView> StoreProductViewTemplate();
// A reward container laid out in a row, of the given size.
platform::Ref<StoreSpecialOfferRewardContainer> BuildStoreRewardContainer(const platform::Ref<platform::GameObject>& parent,
                                                                         platform::Vector2 size, platform::Vector2 offset);
platform::Template<UserResourcesItem> UserResourcesItemTemplate();
// A counter row of the given size.
platform::Ref<UserResourcesController> BuildUserResourcesRow(const platform::Ref<platform::GameObject>& parent,
                                                            platform::Vector2 size, platform::Vector2 offset);
// The title, background, counter row and products container every product list has.
void BuildStoreOfferSubGroupFrame(StoreOfferSubGroupBase& group, const platform::Ref<platform::GameObject>& root);
// A 900 x 760 product list of the given kind, with its frame.
template <class TGroup>
platform::Ref<TGroup> BuildStoreOfferSubGroup(const std::string& name, const platform::Ref<platform::GameObject>& parent) {
    auto o = platform::GameObject::Create(name, parent);
    ui::Centred(o, {900, 760});
    auto group = o->AddComponent<TGroup>();
    BuildStoreOfferSubGroupFrame(*group, o);
    return group;
}
platform::Template<DefaultStoreOfferSubGroup> DefaultStoreOfferSubGroupTemplate();

}  // namespace game
