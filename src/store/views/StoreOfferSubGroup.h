// The product list of a store group and its pieces: the style a kind of offer gives its list (group
// background, title colours, tile backgrounds), the row of resource counters above a list (owned
// packs, boxes, coupons), the generic list that binds one item view per item and the default list of
// product tiles, whose coin and token tiles get growing tiers. Scene components; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/rx/Disposable.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Image.h"
#include "platform/toolkit/Text.h"
#include "server/rest/StoreRecords.h"
#include "store/views/StoreProductView.h"

namespace game {

struct StoreOfferStyle {
    platform::Sprite groupBackground;
    platform::VertexGradient titleGradient;
    bool backgroundByIndex = false;
    platform::Sprite productBackgrounds;
    std::vector<platform::Sprite> productBackgroundsByIndex;

    // The one tile background, or the list's picture at the index (its last past the end; the one
    // background when the list is empty).
    platform::Sprite GetProductBackground(std::size_t index) const;
};

// One counter: what it shows and the id it stands for (a pack or box id).
struct UserResource {
    platform::Sprite icon;
    std::string value;
    std::int64_t resourceId = 0;
};

using UserResourceClick = std::function<void(const UserResource&)>;

class UserResourcesItem : public platform::Component {
public:
    // Editor values.
    platform::Ref<platform::Image> iconImage;
    platform::Ref<platform::Text> text;
    platform::Ref<platform::Button> button;

    // Shows the resource; a tap hands it to onResourceClick (the earlier binding's action goes).
    void Bind(const UserResource& resource, UserResourceClick onResourceClick);

protected:
    void OnDestroy() override { _click.Dispose(); }

private:
    platform::SerialDisposable _click;
};

class UserResourcesController : public platform::Component {
public:
    // Editor values.
    platform::Template<UserResourcesItem> itemTemplate;
    // Where the items go; the controller's own object when not set.
    platform::Ref<platform::GameObject> container;

    // One shown item per resource, reused from earlier calls; surplus items are hidden.
    void UpdateResources(const std::vector<UserResource>& resources, UserResourceClick onResourceClick = {});
    const std::vector<platform::Ref<UserResourcesItem>>& Items() const { return _items; }

private:
    std::vector<platform::Ref<UserResourcesItem>> _items;
};

// What every product list holds, whatever its item type.
class StoreOfferSubGroupBase : public platform::Component {
public:
    // Editor values.
    platform::Ref<game::UserResourcesController> userResourcesController;
    platform::Ref<platform::GameObject> productsContainer;
    platform::Ref<platform::Text> titleText;
    platform::Ref<platform::Image> backgroundImage;

    const platform::Ref<game::UserResourcesController>& UserResourcesController() const {
        return userResourcesController;
    }

protected:
    void ApplyTitleAndStyle(const std::string& title, const StoreOfferStyle& offerStyle);
};

// A list of one item view per item: backgrounds by index from the style, then the title and the
// group background, then PostBind.
template <class TView, class TItem>
class StoreOfferSubGroup : public StoreOfferSubGroupBase {
public:
    void Bind(const std::vector<TItem>& items, const std::string& title, const StoreOfferStyle& offerStyle) {
        const auto& itemTemplate = ItemTemplate();
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto background = offerStyle.GetProductBackground(i);
            auto view = itemTemplate.Instantiate(productsContainer);
            _views.push_back(view);
            BindItem(*view, items[i], background);
        }
        ApplyTitleAndStyle(title, offerStyle);
        PostBind();
    }
    const std::vector<platform::Ref<TView>>& ItemViews() const { return _views; }

protected:
    // After every item is bound.
    virtual void PostBind() = 0;
    virtual void BindItem(TView& view, const TItem& item, const platform::Sprite& background) = 0;
    virtual const platform::Template<TView>& ItemTemplate() const = 0;

private:
    std::vector<platform::Ref<TView>> _views;
};

// The default list of product tiles: the first coin or token product has tier 0, the next tier 1,
// and so on; other products have none.
class DefaultStoreOfferSubGroup : public StoreOfferSubGroup<StoreProductView, StoreStateProduct> {
public:
    // Editor values.
    platform::Template<StoreProductView> itemTemplate;

protected:
    void PostBind() override {}
    void BindItem(StoreProductView& view, const StoreStateProduct& product, const platform::Sprite& background) override;
    const platform::Template<StoreProductView>& ItemTemplate() const override { return itemTemplate; }

private:
    std::int32_t productTierIndex = 0;
};

// The first component by kind number is coins or tokens.
bool IsCurrencyProduct(const StoreStateProduct& product);

}  // namespace game
