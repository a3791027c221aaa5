// The loot boxes the player owns, by box id, as the store state, the box answers and the reward
// answers last said: the last value written per id wins, a whole store state replaces every count.
// The stream republishes every count after each change and on RefreshBoxCount; it has no value on
// subscription, so a view that needs the counts at once asks for a republication. Not stored on the
// device. A single-instance component; main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/Singleton.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "server/rest/StoreRecords.h"

namespace game {

class LootBoxesInventoryDataSource : public Singleton<LootBoxesInventoryDataSource> {
public:
    // Replaces every owned count with the given records.
    void UpdateAllBoxesCount(const std::vector<StoreStateUserLootBoxes>& boxes);
    // Sets the owned count of one box (added when new).
    void UpdateBoxCount(std::int64_t boxId, std::int64_t count);
    // Publishes the counts again.
    void RefreshBoxCount() { inventory_.OnNext(boxes_); }

    platform::Observable<std::vector<StoreStateUserLootBoxes>> BoxesInventoryObservable() const {
        return inventory_.AsObservable();
    }
    const std::vector<StoreStateUserLootBoxes>& Boxes() const { return boxes_; }

private:
    std::vector<StoreStateUserLootBoxes> boxes_;
    platform::Subject<std::vector<StoreStateUserLootBoxes>> inventory_;
};

}  // namespace game
