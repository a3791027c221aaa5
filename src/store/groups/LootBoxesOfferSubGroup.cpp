/*
 * Connects loot-box data to the store's views: the updater turns each published inventory into a
 * row of counters, and a product tile opens the window of the box it sells. Both end in
 * WindowsSpawner::OpenLootBox with a box id.
 */
#include "store/groups/LootBoxesOfferSubGroup.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/services/Log.h"
#include "store/state/LootBoxesInventoryDataSource.h"
#include "ui/windows/WindowsSpawner.h"

namespace game {

using namespace platform;

void StoreUIExtensions::UpdateLootboxesResources(UserResourcesController& row,
                                                 const std::vector<StoreStateUserLootBoxes>& boxes,
                                                 const RewardTypeIconResources& icons) {
    std::vector<UserResource> counters;
    // Walking the store's list, not the player's, fixes the order and drops other boxes: owning 3,
    // 7 and 55 gives a row of 55, then 3.
    for (const auto id : kStoreBoxIds) {
        const auto owned = std::find_if(boxes.begin(), boxes.end(),
                                        [id](const StoreStateUserLootBoxes& box) { return box.boxId == id; });
        if (owned == boxes.end() || owned->count <= 0) continue;
        Sprite icon;
        // A missing icon is logged and the box still gets its counter, with an empty sprite, so
        // one bad id does not lose the row.
        try {
            icon = icons.GetIconForType(RewardType::LOOT_BOX, id);
        } catch (const std::exception& error) {
            Log::Error(std::string("No icon for the loot box ") + std::to_string(id) + ": " + error.what());
        }
        counters.push_back({icon, std::to_string(owned->count), id});
    }
    row.UpdateResources(counters, [](const UserResource& box) { WindowsSpawner::OpenLootBox(box.resourceId); });
}

void StoreLootBoxProductView::Start() {
    if (!openButton) return;
    openButton->onClick()
        .Subscribe([self = RefAs<StoreLootBoxProductView>()](Unit) {
            if (self) self->Open();
        })
        .AddTo(*this);
}

void StoreLootBoxProductView::Bind(const StoreStateProduct& product, bool isAvailable,
                                   const std::optional<Sprite>& itemBackground) {
    // Kept before the view is checked, because Open needs the product even when there is no view.
    _product = product;
    if (!productView) return;
    productView->Bind(product, isAvailable, std::nullopt);
    if (itemBackground) productView->SetBackground(*itemBackground);
}

void StoreLootBoxProductView::Open() {
    if (!_product || !_product->reward || _product->reward->components.empty()) return;
    const auto& first = _product->reward->components.front();
    // For a loot-box reward the modifier holds the box id; without one the tap does nothing.
    if (first.modifier) WindowsSpawner::OpenLootBox(*first.modifier);
}

void StoreLootboxesUserResourcesUpdater::Start() {
    // Checked once: if something is missing at this point, the row is never subscribed.
    if (!LootBoxesInventoryDataSource::instanceExists() || !resController || !rewardIconResources) return;
    LootBoxesInventoryDataSource::instance()
        ->BoxesInventoryObservable()
        .Subscribe([self = RefAs<StoreLootboxesUserResourcesUpdater>()](const std::vector<StoreStateUserLootBoxes>& boxes) {
            if (self && self->resController && self->rewardIconResources)
                StoreUIExtensions::UpdateLootboxesResources(*self->resController, boxes, *self->rewardIconResources);
        })
        .AddTo(*this);
}

}  // namespace game
