// The loot-box group: one box tile per product with the button that opens the box's window, and the
// row of owned boxes (only the store's boxes, in the store's order), which the updater keeps current
// as boxes are opened or obtained. Scene components; main thread only.
#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/toolkit/Button.h"
#include "server/rest/StoreRecords.h"
#include "store/views/StoreOfferSubGroup.h"
#include "store/views/StoreProductView.h"
#include "ui/rewards/RewardTypeIconResources.h"

namespace game {

struct StoreUIExtensions {
    // The boxes the store counts, in the order it shows them.
    static constexpr std::int64_t kStoreBoxIds[] = {55, 9, 3, 4, 5, 6};

    // Fills the row with the owned store boxes whose count is above 0, each with its icon, count and
    // id; a tap opens that box's window.
    static void UpdateLootboxesResources(UserResourcesController& row, const std::vector<StoreStateUserLootBoxes>& boxes,
                                         const RewardTypeIconResources& icons);
};

class StoreLootBoxProductView : public platform::Component {
public:
    // Editor values.
    platform::Ref<StoreProductView> productView;
    platform::Ref<platform::Button> openButton;

    void Bind(const StoreStateProduct& product, bool isAvailable, const std::optional<platform::Sprite>& itemBackground);

protected:
    void Start() override;

private:
    void Open();

    std::optional<StoreStateProduct> _product;
};

class LootBoxesOfferSubGroup : public StoreOfferSubGroup<StoreLootBoxProductView, StoreStateProduct> {
public:
    // Editor values.
    platform::Template<StoreLootBoxProductView> itemTemplate;

protected:
    void PostBind() override {}
    void BindItem(StoreLootBoxProductView& view, const StoreStateProduct& product,
                  const platform::Sprite& background) override {
        view.Bind(product, true, background);
    }
    const platform::Template<StoreLootBoxProductView>& ItemTemplate() const override { return itemTemplate; }
};

// Keeps a counter row of owned boxes current from when it starts: every list the loot-box inventory
// publishes refills the row.
class StoreLootboxesUserResourcesUpdater : public platform::Component {
public:
    // Editor values.
    platform::Ref<UserResourcesController> resController;
    std::shared_ptr<const RewardTypeIconResources> rewardIconResources;

protected:
    void Start() override;
};

}  // namespace game
