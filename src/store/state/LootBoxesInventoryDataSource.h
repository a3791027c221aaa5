// The loot boxes the player owns, by box id, as the store state and reward answers last said. Until
// the loot boxes' own feature lands this is all of it: the counts and their stream, published after
// each change (no value on subscription). A single-instance component; main thread only.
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

    platform::Observable<std::vector<StoreStateUserLootBoxes>> BoxesInventoryObservable() const {
        return inventory_.AsObservable();
    }
    const std::vector<StoreStateUserLootBoxes>& Boxes() const { return boxes_; }

private:
    std::vector<StoreStateUserLootBoxes> boxes_;
    platform::Subject<std::vector<StoreStateUserLootBoxes>> inventory_;
};

}  // namespace game
