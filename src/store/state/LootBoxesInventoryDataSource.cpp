/*
 * Keeps one list of owned box counts and publishes the whole list after each write.
 */
#include "store/state/LootBoxesInventoryDataSource.h"

#include <algorithm>

namespace game {

void LootBoxesInventoryDataSource::UpdateAllBoxesCount(const std::vector<StoreStateUserLootBoxes>& boxes) {
    boxes_ = boxes;
    inventory_.OnNext(boxes_);
}

void LootBoxesInventoryDataSource::UpdateBoxCount(std::int64_t boxId, std::int64_t count) {
    auto box = std::find_if(boxes_.begin(), boxes_.end(), [boxId](const auto& b) { return b.boxId == boxId; });
    if (box == boxes_.end())
        boxes_.push_back({boxId, count});
    else
        box->count = count;
    inventory_.OnNext(boxes_);
}

}  // namespace game
